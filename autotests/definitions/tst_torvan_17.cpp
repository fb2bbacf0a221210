#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "definition_facts.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

namespace {

constexpr int BankRows = 73;

}  // namespace

// The compiled torvan_17 definition keeps its screen texts, pictures, layout, blocks and section
// pictures, and every bank row keeps the form it was written in, so that an edit that breaks one
// fails here.
class TstTorvan17 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: four blanks, two before V and before XIII")
            << str(d.CourseTitle) << u"    История Средних веков  V -  XIII вв"_s;
        QTest::newRow("TestTitle: two lines, a blank before the break")
            << str(d.TestTitle)
            << u"Тест: \"Раздел II. Славяне в Раннем и Высоком средневековье\". \r\nЧасть 2"_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Свита (свитка) с ожерльем и плащ корзно"_s;
        QTest::newRow("ResultsCaption: ten blanks")
            << str(d.ResultsCaption) << QString(10, u' ') + u"Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Александр Невский"_s;
        QTest::newRow("program title") << str(ProgramTitle()) << u"torvan_17"_s;
        const QString tips[] = {
            u"§ 20. Политическая раздробленность Древней Руси"_s,
            u"§ 21. Борьба Руси с внешними врагами"_s,
            u"§ 22. Культура Древней Руси"_s,
        };
        for (std::size_t k = 0; k < std::size(tips); ++k)
            QTest::addRow("section picture %d, Tip", int(k + 1))
                << (k < d.SectionPictures.size() ? str(d.SectionPictures[k].Tip) : QString()) << tips[k];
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
        addPictureRow("StartPicture: a prince in Old Rus dress", d.StartPicture, 130, 216);
        addPictureRow("ResultsPicture: a prince in helmet and mail", d.ResultsPicture, 158, 187);
        addPictureRow("QuestionScreenPicture: the cover marked 19", d.QuestionScreenPicture, 104, 134);
        for (std::size_t k = 0; k < d.SectionPictures.size(); ++k)
            addPictureRow("section picture " + QByteArray::number(qulonglong(k + 1)), d.SectionPictures[k].Picture,
                          104, 134);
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
        const Expected expected[] = {
            {Form1, "Image1", Left, 4920},    {Form1, "Image1", Width, 1950},   {Form2, "Form2", Height, 7080},
            {Form2, "Picture1", Width, 1575}, {Form2, "Picture1", Height, 2055}, {Form2, "Picture2", Width, 1575},
            {Form2, "Picture2", Height, 2055}, {Form2, "Picture3", Width, 1575}, {Form2, "Picture3", Height, 2055},
            {Form2, "Text1", Left, 1680},     {Form2, "Text1", Width, 9135},    {Form2, "Label33", Left, 120},
            {Form2, "Label33", Width, 4335},  {Form3, "Image1", Left, 4440},    {Form3, "Image1", Top, 720},
            {Form3, "Image1", Width, 2370},   {Form3, "Image1", Height, 2805},
        };
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[i];
            const QByteArray where = "entry " + QByteArray::number(qulonglong(i + 1)) + " (" + x.control + ")";
            QVERIFY2(e.screen == x.screen && e.control == x.control && e.property == x.property, where);
            QVERIFY2(e.twips == x.twips, where);
        }
    }

    void blocks()
    {
        const std::pair<int, int> expected[TasksPerRun] = {
            {0, 3},   {4, 9},   {10, 15}, {16, 19}, {20, 23}, {24, 28}, {29, 31}, {32, 35},
            {36, 38}, {39, 44}, {45, 47}, {48, 50}, {51, 57}, {58, 63}, {64, 72},
        };
        const TestDefinition& d = Definition();
        QCOMPARE(int(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < TasksPerRun; ++b) {
            const QByteArray where = "block " + QByteArray::number(b + 1);
            QVERIFY2(d.Blocks[b].FirstIndex == expected[b].first, where);
            QVERIFY2(d.Blocks[b].LastIndex == expected[b].second, where);
        }
    }

    // Three pictures over blocks 4-7, 8-11 and 12-15; rows 0 to 15 (the first three tasks) have none.
    void sectionPictureRanges()
    {
        const std::pair<int, int> expected[] = {{16, 31}, {32, 47}, {48, 72}};
        const TestDefinition& d = Definition();
        QCOMPARE(d.SectionPictures.size(), std::size(expected));
        for (std::size_t k = 0; k < std::size(expected); ++k) {
            const SectionPicture& p = d.SectionPictures[k];
            const QByteArray where = "section picture " + QByteArray::number(qulonglong(k + 1));
            QVERIFY2(p.FirstIndex == expected[k].first && p.LastIndex == expected[k].second, where);
            QVERIFY2(startsBlock(p.FirstIndex) && endsBlock(p.LastIndex), where);
        }
    }

    void leadingBlanks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("answer1");
        QTest::addColumn<int>("answer2");
        QTest::addColumn<int>("answer3");
        const int ranges[][6] = {
            {0, 9, 3, 3, 3, 3},   {10, 27, 2, 2, 2, 2}, {28, 40, 1, 2, 2, 2}, {41, 41, 2, 2, 2, 2},
            {42, 42, 1, 2, 2, 2}, {43, 62, 2, 2, 2, 2}, {63, 63, 2, 3, 2, 3}, {64, 72, 2, 2, 2, 2},
        };
        for (const auto& r : ranges)
            QTest::addRow("rows %d to %d", r[0], r[1]) << r[0] << r[1] << r[2] << r[3] << r[4] << r[5];
    }

    void leadingBlanks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, question);
        QFETCH(int, answer1);
        QFETCH(int, answer2);
        QFETCH(int, answer3);
        const int blanks[] = {question, answer1, answer2, answer3};
        for (int row = first; row <= last; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksBefore(text(row, k)) == blanks[k], place(row, k));
    }

    // Exactly these thirty texts end with one blank; every other text ends with a visible character.
    void trailingBlanks()
    {
        std::set<std::pair<int, int>> trailing{{45, 1}, {51, 1}, {51, 2}, {51, 3}};
        for (int row : {18, 21, 22, 26, 27, 28, 29, 32, 37, 38, 41, 42, 43, 45, 46, 48, 49, 50, 51, 53, 54, 55, 57, 58,
                        60, 61})
            trailing.insert({row, 0});
        QCOMPARE(trailing.size(), std::size_t(30));
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (trailing.count({row, k}) ? 1 : 0), place(row, k));
    }

    // A quotation mark is two apostrophes, in these twelve rows only; no text holds a double
    // quotation mark, a lone apostrophe or a line break.
    void quotationMarks()
    {
        const QSet<int> quoting{9, 10, 11, 13, 17, 27, 47, 53, 55, 56, 57, 59};
        for (int row = 0; row < BankRows; ++row) {
            bool quotes = false;
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                quotes = quotes || s.contains(u"''"_s);
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), place(row, k));
                QVERIFY2(!s.contains(u'"') && !s.contains(u'\r') && !s.contains(u'\n'), place(row, k));
            }
            QVERIFY2(quotes == quoting.contains(row), place(row, 0));
        }
    }

    // Questions 52 to 394 characters, answers 4 to 67, leading blanks included; both bounds are reached.
    void lengths() { checkLengths(52, 394, 4, 67); }

    // Six rows ask directly; every other question is an unfinished statement.
    void directQuestions()
    {
        const QSet<int> direct{4, 6, 8, 34, 35, 39};
        for (int row = 0; row < BankRows; ++row) {
            const QString q = text(row, 0);
            if (direct.contains(row))
                QVERIFY2(q.endsWith(u'?'), place(row, 0));
            else
                QVERIFY2(!q.contains(u'?'), place(row, 0));
        }
    }

    void sampleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("row 34: one blank before the question")
            << 34
            << QStringList{u" Сколько лет вела Русь напряженную борьбу с кочевниками-печенегами?"_s,
                           u"  Почти полтора столетия"_s, u"  Сто лет"_s, u"  Пятьдесят лет"_s};
        QTest::newRow("row 58: the question ends with a blank")
            << 58
            << QStringList{u"  В Древней Руси основным материалом для строительства "_s, u"  служило дерево"_s,
                           u"  служил строительный камень"_s, u"  служила глина"_s};
    }

    void sampleRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(row, k), texts[k]);
    }

    // No empty text, three different answers in a row, no question twice and no two rows with
    // the same three answers.
    void answersAndQuestions()
    {
        QSet<QString> questions;
        QHash<QStringList, int> sets;
        for (int row = 0; row < BankRows; ++row) {
            for (int k = 0; k < 4; ++k)
                QVERIFY2(!text(row, k).trimmed().isEmpty(), place(row, k));
            const QString question = text(row, 0).trimmed();
            QVERIFY2(!questions.contains(question), place(row, 0));
            questions.insert(question);
            const QStringList set = answerSet(row);
            QVERIFY2(set[0] != set[1] && set[1] != set[2], place(row, 1));
            QVERIFY2(!sets.contains(set), repeatsRow(row, sets.value(set)));
            sets.insert(set, row);
        }
    }
};

QTEST_APPLESS_MAIN(TstTorvan17)
#include "tst_torvan_17.moc"
