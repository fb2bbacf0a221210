#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <map>
#include <utility>

#include "definition_facts.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

namespace {

constexpr int BankRows = 105;

}  // namespace

// The compiled torvan_13 definition keeps its screen texts, pictures, layout and block
// division, and every row of its bank keeps the form it was written in.
class TstTorvan13 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: sixty blanks, no trailing blank")
            << str(d.CourseTitle) << QString(60, u' ') + u"История Средних веков  V -  XIII вв"_s;
        QTest::newRow("TestTitle: two line breaks, the second at the end")
            << str(d.TestTitle)
            << u"Тест: \"Раздел I. ЗАПАДНАЯ ЕВРОПА И ВИЗАНТИЯ. \r\nТема 1. РАННЕЕ СРЕДНЕВЕКОВЬЕ (V—IX вв.)\r\n"_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Константинополь"_s;
        QTest::newRow("ResultsCaption: five blanks") << str(d.ResultsCaption) << u"     Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip")
            << str(d.ResultsPictureTip) << u"Собор Святой Софии иногда называют «восьмым чудом света»"_s;
    }

    void screenTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<int>("expectedHeight");
        QTest::addColumn<bool>("jpeg");
        const TestDefinition& d = Definition();
        auto add = [](const char* name, const Image& image, int w, int h) {
            QTest::newRow(name) << image.width << image.height << w << h << (image.format == ImageFormat::Jpeg);
        };
        add("StartPicture", d.StartPicture, 321, 189);
        add("ResultsPicture", d.ResultsPicture, 277, 208);
        add("QuestionScreenPicture: the unnumbered cover", d.QuestionScreenPicture, 128, 163);
    }

    void pictures()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, expectedWidth);
        QFETCH(int, expectedHeight);
        QFETCH(bool, jpeg);
        QCOMPARE(width, expectedWidth);
        QCOMPARE(height, expectedHeight);
        QVERIFY(jpeg);
    }

    void gradeAt13() { QCOMPARE(Definition().GradeAt13, 8); }

    void layout()
    {
        struct Expected {
            Screen screen;
            const char* control;
            LayoutProperty property;
            int twips;
        };
        using enum Screen;
        using enum LayoutProperty;
        // Font entries carry their value apart; twips is unused for them.
        const Expected expected[] = {
            {Form1, "Form1", Width, 8520},    {Form1, "Form1", Height, 6645},   {Form1, "Command2", Left, 2760},
            {Form1, "Command2", Top, 6120},   {Form1, "Command2", Font, 0},     {Form1, "Label4", Left, 2745},
            {Form1, "Label4", Top, 6090},     {Form1, "Image1", Left, 1800},    {Form1, "Image1", Top, 2880},
            {Form1, "Image1", Width, 4815},   {Form1, "Image1", Height, 2835},  {Form1, "Label1", Left, 840},
            {Form1, "Label1", Top, 240},      {Form1, "Label1", Width, 7335},   {Form1, "Label1", Height, 615},
            {Form1, "Label2", Left, 4680},    {Form1, "Label2", Top, 840},      {Form1, "Label3", Top, 1200},
            {Form1, "Label3", Width, 8055},   {Form1, "Label3", Height, 1575},  {Form2, "Form2", Height, 6945},
            {Form2, "Command2", Top, 6480},   {Form2, "Label33", Left, 120},    {Form2, "Label33", Width, 4095},
            {Form3, "Form3", Width, 8160},    {Form3, "Image1", Left, 3720},    {Form3, "Image1", Width, 4155},
            {Form3, "Image1", Height, 3120},  {Form4, "Label1", Left, 240},
        };
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[i];
            const QByteArray where = "entry " + QByteArray::number(qulonglong(i + 1));
            QVERIFY2(e.screen == x.screen && e.control == x.control && e.property == x.property, where);
            if (e.property == Font) {
                QVERIFY2(e.font.face == "MS Sans Serif" && e.font.points == 9.75 && e.font.bold, where);
            } else {
                QVERIFY2(e.twips == x.twips, where);
            }
        }
    }

    void blocksAndSectionPictures()
    {
        const std::pair<int, int> expected[] = {{0, 8},   {9, 15},  {16, 25}, {26, 34}, {35, 44},
                                                {45, 50}, {51, 54}, {55, 59}, {60, 62}, {63, 75},
                                                {76, 78}, {79, 84}, {85, 89}, {90, 95}, {96, 104}};
        const TestDefinition& d = Definition();
        QCOMPARE(d.QuestionBank.size(), std::size_t(BankRows));
        for (int b = 0; b < TasksPerRun; ++b) {
            const QByteArray where = "block " + QByteArray::number(b + 1);
            QVERIFY2(d.Blocks[b].FirstIndex == expected[b].first, where);
            QVERIFY2(d.Blocks[b].LastIndex == expected[b].second, where);
        }
        // The question screen shows its own picture only, all run long.
        QVERIFY(d.SectionPictures.empty());
    }

    void leadingBlanks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("questionMin");
        QTest::addColumn<int>("questionMax");
        QTest::addColumn<int>("firstAnswer");
        QTest::addColumn<int>("otherAnswers");
        QTest::newRow("rows 0-9: three everywhere") << 0 << 9 << 3 << 3 << 3 << 3;
        QTest::newRow("rows 10-48") << 10 << 48 << 1 << 2 << 2 << 2;
        QTest::newRow("row 49: three before the first answer") << 49 << 49 << 1 << 2 << 3 << 2;
        QTest::newRow("rows 50-99") << 50 << 99 << 1 << 2 << 2 << 2;
        QTest::newRow("row 100: four before the question") << 100 << 100 << 4 << 4 << 1 << 1;
        QTest::newRow("row 101") << 101 << 101 << 1 << 1 << 1 << 1;
        QTest::newRow("row 102: four before the question") << 102 << 102 << 4 << 4 << 1 << 1;
        QTest::newRow("rows 103-104") << 103 << 104 << 1 << 1 << 1 << 1;
    }

    void leadingBlanks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, questionMin);
        QFETCH(int, questionMax);
        QFETCH(int, firstAnswer);
        QFETCH(int, otherAnswers);
        for (int row = first; row <= last; ++row) {
            const QByteArray where = "row " + QByteArray::number(row);
            const int q = blanksBefore(text(row, 0));
            QVERIFY2(q >= questionMin && q <= questionMax, where + ", question");
            QVERIFY2(blanksBefore(text(row, 1)) == firstAnswer, where + ", Answer1");
            QVERIFY2(blanksBefore(text(row, 2)) == otherAnswers, where + ", Answer2");
            QVERIFY2(blanksBefore(text(row, 3)) == otherAnswers, where + ", Answer3");
        }
    }

    void trailingBlanks()
    {
        // (row, text) -> blanks at its end; every other text ends without one.
        const std::map<std::pair<int, int>, int> expected{
            {{19, 0}, 1}, {{29, 0}, 1}, {{63, 0}, 1}, {{74, 0}, 1}, {{79, 2}, 2}, {{79, 3}, 2}, {{92, 3}, 1}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k) {
                const auto it = expected.find({row, k});
                const int want = it == expected.end() ? 0 : it->second;
                QVERIFY2(blanksAfter(text(row, k)) == want,
                         "row " + QByteArray::number(row) + ", text " + QByteArray::number(k));
            }
    }

    void apostropheRows()
    {
        const QSet<int> quoting{28, 50, 59, 64, 65, 66, 78, 82, 94, 100, 104};
        for (int row = 0; row < BankRows; ++row) {
            const QByteArray where = "row " + QByteArray::number(row);
            bool doubled = false;
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                doubled = doubled || s.contains(u"''"_s);
                // A quotation mark is always the pair of apostrophes, never one alone nor a double one.
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), where);
                QVERIFY2(!s.contains(u'"'), where);
            }
            QVERIFY2(doubled == quoting.contains(row), where);
        }
    }

    void lengths()
    {
        qsizetype shortestQuestion = 1000, longestQuestion = 0, shortestAnswer = 1000, longestAnswer = 0;
        for (int row = 0; row < BankRows; ++row) {
            shortestQuestion = std::min(shortestQuestion, text(row, 0).size());
            longestQuestion = std::max(longestQuestion, text(row, 0).size());
            for (int k = 1; k < 4; ++k) {
                shortestAnswer = std::min(shortestAnswer, text(row, k).size());
                longestAnswer = std::max(longestAnswer, text(row, k).size());
            }
        }
        QCOMPARE(shortestQuestion, qsizetype(37));
        QCOMPARE(longestQuestion, qsizetype(380));
        QCOMPARE(shortestAnswer, qsizetype(4));
        QCOMPARE(longestAnswer, qsizetype(66));
    }

    void sampleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("row 1") << 1
                               << QStringList{u"   В каком веке полчища гуннов хлынули в Европу?"_s, u"   В IV в."_s,
                                              u"   В XV в. до н.э."_s, u"   В XIII в. до н.э."_s};
        QTest::newRow("row 58") << 58
                                << QStringList{u"  Ряд последовательно правящих монархов из одного и того же рода -"_s,
                                               u"  династия"_s, u"  монархия"_s, u"  сатрапия"_s};
    }

    void sampleRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(row, k), texts[k]);
    }

    void rowsComplete()
    {
        QSet<QString> questions;
        for (int row = 0; row < BankRows; ++row) {
            const QByteArray where = "row " + QByteArray::number(row);
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                QVERIFY2(!s.trimmed().isEmpty(), where);
                QVERIFY2(!s.contains(u'\r') && !s.contains(u'\n'), where);
            }
            const QStringList answers = answerSet(row);
            QVERIFY2(answers[0] != answers[1] && answers[1] != answers[2], where + ": two equal answers");
            QVERIFY2(!questions.contains(text(row, 0)), where + ": question asked twice");
            questions.insert(text(row, 0));
        }
    }

    void answerSets()
    {
        // 12 and 13: one set, each row with its own correct answer.
        QCOMPARE(answerSet(12), answerSet(13));
        QVERIFY(text(12, 1) != text(13, 1));
        // 35 and 36: one set, the same correct answer, the wrong ones swapped.
        QCOMPARE(text(35, 1), text(36, 1));
        QCOMPARE(text(35, 2), text(36, 3));
        QCOMPARE(text(35, 3), text(36, 2));
        // Both pairs lie inside one block, so a run asks at most one of each.
        for (const auto& [a, b] : {std::pair{12, 13}, std::pair{35, 36}}) {
            QCOMPARE(blockOf(a), blockOf(b));
        }
        // No other two rows share their answers.
        for (int a = 0; a < BankRows; ++a)
            for (int b = a + 1; b < BankRows; ++b) {
                if ((a == 12 && b == 13) || (a == 35 && b == 36))
                    continue;
                QVERIFY2(answerSet(a) != answerSet(b), rowPair(a, b));
            }
    }
};

QTEST_APPLESS_MAIN(TstTorvan13)
#include "tst_torvan_13.moc"
