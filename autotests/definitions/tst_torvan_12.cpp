#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <set>

#include "definition_facts.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

namespace {

constexpr int BankRows = 70;

// A row's answers as an unordered set, exactly as stored: unlike the shared answerSet, blanks count.
QStringList storedAnswerSet(int row)
{
    QStringList set{text(row, Answer1), text(row, Answer2), text(row, Answer3)};
    set.sort();
    return set;
}

}  // namespace

// The compiled torvan_12 definition keeps its screen texts, pictures, layout and blocks, and every
// bank row keeps the form it was written in: blanks, quotation marks, lengths and answer sets.
class TstTorvan12 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: five blanks, two before V and XIII, none at the end")
            << str(d.CourseTitle) << u"     История Средних веков  V -  XIII вв"_s;
        QTest::newRow("TestTitle: one line in double quotation marks")
            << str(d.TestTitle) << u"Тест: \"Древний Мир (повторение). Введение в Историю средних веков\""_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Лента времени"_s;
        QTest::newRow("ResultsCaption: four blanks") << str(d.ResultsCaption) << u"    Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Страница рукописной книги XIII век"_s;
        QTest::newRow("program title") << str(ProgramTitle()) << u"torvan_12"_s;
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
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<int>("expectedHeight");
        const TestDefinition& d = Definition();
        auto add = [](const char* name, const Image& image, int w, int h) {
            QTest::newRow(name) << image.width << image.height << (image.format == ImageFormat::Jpeg) << w << h;
        };
        add("StartPicture: the time line strip", d.StartPicture, 453, 99);
        add("ResultsPicture", d.ResultsPicture, 139, 198);
        add("QuestionScreenPicture: the cover without a number", d.QuestionScreenPicture, 128, 163);
    }

    void pictures()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, jpeg);
        QFETCH(int, expectedWidth);
        QFETCH(int, expectedHeight);
        QCOMPARE(width, expectedWidth);
        QCOMPARE(height, expectedHeight);
        QVERIFY(jpeg);
    }

    void gradeAt13() { QCOMPARE(Definition().GradeAt13, 8); }

    void layout()
    {
        using enum Screen;
        using enum LayoutProperty;
        struct Expected {
            Screen screen;
            const char* control;
            LayoutProperty property;
            int twips;       // for places and sizes
            double points;   // for fonts
            bool bold;
        };
        const Expected expected[] = {
            {Form1, "Form1", Width, 8565, 0, false},     {Form1, "Form1", Height, 5715, 0, false},
            {Form1, "Command2", Left, 2640, 0, false},   {Form1, "Command2", Top, 5160, 0, false},
            {Form1, "Label4", Left, 2625, 0, false},     {Form1, "Label4", Top, 5130, 0, false},
            {Form1, "Image1", Left, 840, 0, false},      {Form1, "Image1", Top, 3480, 0, false},
            {Form1, "Image1", Width, 6795, 0, false},    {Form1, "Image1", Height, 1485, 0, false},
            {Form1, "Label1", Left, 480, 0, false},      {Form1, "Label1", Width, 7335, 0, false},
            {Form1, "Label1", Height, 615, 0, false},    {Form1, "Label2", Left, 4680, 0, false},
            {Form1, "Label2", Top, 840, 0, false},       {Form1, "Label3", Top, 1440, 0, false},
            {Form1, "Label3", Width, 8055, 0, false},    {Form1, "Label3", Height, 1695, 0, false},
            {Form2, "Form2", Height, 7215, 0, false},    {Form2, "Command2", Font, 0, 9.75, true},
            {Form2, "Label33", Left, 120, 0, false},     {Form2, "Label33", Width, 4335, 0, false},
            {Form3, "Form3", Width, 7770, 0, false},     {Form3, "Command1", Left, 240, 0, false},
            {Form3, "Command2", Left, 3840, 0, false},   {Form3, "Label11", Left, 3840, 0, false},
            {Form3, "Image1", Left, 4320, 0, false},     {Form3, "Image1", Width, 2085, 0, false},
            {Form3, "Image1", Height, 2970, 0, false},   {Form4, "Command1", Font, 0, 12, false},
            {Form4, "Label1", Font, 0, 9.75, false},     {Form4, "Label2", Font, 0, 9.75, false},
            {Form4, "Label3", Font, 0, 9.75, false},
        };
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[i];
            const QByteArray at = "entry " + QByteArray::number(qulonglong(i + 1)) + " (" + x.control + ")";
            QVERIFY2(e.screen == x.screen && e.control == x.control && e.property == x.property, at);
            if (e.property == Font) {
                QVERIFY2(e.font.face == "MS Sans Serif", at);
                QVERIFY2(e.font.points == x.points && e.font.bold == x.bold, at);
            } else {
                QVERIFY2(e.twips == x.twips, at);
            }
        }
    }

    void blocksPartitionTheBank()
    {
        const std::array<std::pair<int, int>, TasksPerRun> expected{{
            {0, 6}, {7, 15}, {16, 23}, {24, 26}, {27, 29}, {30, 32}, {33, 35}, {36, 41},
            {42, 45}, {46, 49}, {50, 53}, {54, 56}, {57, 63}, {64, 66}, {67, 69},
        }};
        const TestDefinition& d = Definition();
        QCOMPARE(int(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < TasksPerRun; ++b) {
            const QByteArray at = "block " + QByteArray::number(b + 1);
            QVERIFY2(d.Blocks[b].FirstIndex == expected[b].first, at);
            QVERIFY2(d.Blocks[b].LastIndex == expected[b].second, at);
        }
    }

    // The question screen shows only its own picture throughout a run.
    void noSectionPictures() { QVERIFY(Definition().SectionPictures.empty()); }

    void leadingBlanks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("question");  // the question text, else the three answers
        QTest::addColumn<int>("blanks");
        QTest::newRow("questions 0-9") << 0 << 9 << true << 3;
        QTest::newRow("answers 0-9") << 0 << 9 << false << 3;
        QTest::newRow("questions 10-27") << 10 << 27 << true << 2;
        QTest::newRow("questions 28-40") << 28 << 40 << true << 1;
        QTest::newRow("question 41") << 41 << 41 << true << 2;
        QTest::newRow("question 42") << 42 << 42 << true << 1;
        QTest::newRow("questions 43-69") << 43 << 69 << true << 2;
        QTest::newRow("answers 10-69") << 10 << 69 << false << 2;
    }

    void leadingBlanks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, question);
        QFETCH(int, blanks);
        const QList<int> fields = question ? QList<int>{QuestionText} : QList<int>{Answer1, Answer2, Answer3};
        for (int row = first; row <= last; ++row)
            for (int field : fields)
                QVERIFY2(blanksBefore(text(row, field)) == blanks, fieldPlace(row, field));
    }

    // Exactly these texts end with one blank; every other text ends with a visible character.
    void trailingBlanks()
    {
        std::set<std::pair<int, int>> expected{{14, Answer2}, {63, Answer3}};
        for (int row : {1, 2, 7, 18, 36, 38, 44, 45, 48, 49, 50, 55, 56, 61, 62, 63, 64, 65, 66, 67, 68})
            expected.insert({row, QuestionText});
        QCOMPARE(expected.size(), std::size_t(23));
        for (int row = 0; row < BankRows; ++row)
            for (int field = QuestionText; field <= Answer3; ++field)
                QVERIFY2(blanksAfter(text(row, field)) == (expected.count({row, field}) ? 1 : 0),
                         fieldPlace(row, field));
    }

    // Quotation marks are doubled apostrophes, only in these questions; no text holds a double
    // quotation mark, a lone apostrophe or a line break.
    void quotationMarks()
    {
        const std::set<int> quoting{0, 22, 27, 28, 29, 31, 32, 69};
        for (int row = 0; row < BankRows; ++row) {
            for (int field = QuestionText; field <= Answer3; ++field) {
                const QString t = text(row, field);
                const bool expected = field == QuestionText && quoting.count(row);
                QVERIFY2(t.contains(u"''"_s) == expected, fieldPlace(row, field));
                QVERIFY2(!QString(t).remove(u"''"_s).contains(u'\''), fieldPlace(row, field));
                QVERIFY2(!t.contains(u'"') && !t.contains(u'\r') && !t.contains(u'\n'), fieldPlace(row, field));
            }
        }
    }

    // Lengths count characters, blanks included; the extremes are reached.
    void lengths_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::newRow("questions") << true << 8 << 327;
        QTest::newRow("answers") << false << 4 << 73;
    }

    void lengths()
    {
        QFETCH(bool, question);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        const QList<int> fields = question ? QList<int>{QuestionText} : QList<int>{Answer1, Answer2, Answer3};
        qsizetype minSeen = 1000, maxSeen = 0;
        for (int row = 0; row < BankRows; ++row) {
            for (int field : fields) {
                const qsizetype n = text(row, field).size();
                QVERIFY2(n >= shortest && n <= longest, fieldPlace(row, field));
                minSeen = std::min(minSeen, n);
                maxSeen = std::max(maxSeen, n);
            }
        }
        QCOMPARE(minSeen, qsizetype(shortest));
        QCOMPARE(maxSeen, qsizetype(longest));
    }

    void sampleRow()
    {
        QCOMPARE(text(3, QuestionText), u"   Год окончания VI века -"_s);
        QCOMPARE(text(3, Answer1), u"   600"_s);
        QCOMPARE(text(3, Answer2), u"   599"_s);
        QCOMPARE(text(3, Answer3), u"   601"_s);
    }

    // Every text is present, no row repeats an answer and no question occurs twice.
    void rowsAreComplete()
    {
        QStringList questions;
        for (int row = 0; row < BankRows; ++row) {
            for (int field = QuestionText; field <= Answer3; ++field)
                QVERIFY2(!text(row, field).trimmed().isEmpty(), fieldPlace(row, field));
            QVERIFY2(storedAnswerSet(row).removeDuplicates() == 0, fieldPlace(row, Answer1));
            const QString q = text(row, QuestionText).trimmed();
            QVERIFY2(!questions.contains(q), fieldPlace(row, QuestionText));
            questions << q;
        }
    }

    // Rows 54 and 65 to 69 offer the three periods of the Middle Ages, each with a different
    // correct one somewhere; no other two rows share their set of answers.
    void answerSets()
    {
        const QList<int> periodRows{54, 65, 66, 67, 68, 69};
        const QStringList periods = storedAnswerSet(54);
        QSet<QString> correct;
        for (int row : periodRows) {
            QVERIFY2(storedAnswerSet(row) == periods, fieldPlace(row, Answer1));
            correct.insert(text(row, Answer1));
        }
        QCOMPARE(correct.size(), 3);
        for (int a = 0; a < BankRows; ++a)
            for (int b = a + 1; b < BankRows; ++b)
                if (!(periodRows.contains(a) && periodRows.contains(b)))
                    QVERIFY2(storedAnswerSet(a) != storedAnswerSet(b), rowPair(a, b));
    }

    // About a quarter of the questions are direct questions; the rest are sentences the answer completes.
    void directQuestions()
    {
        int direct = 0;
        for (int row = 0; row < BankRows; ++row) {
            if (text(row, QuestionText).trimmed().endsWith(u'?'))
                ++direct;
        }
        QVERIFY2(direct >= 14 && direct <= 21, QByteArray::number(direct));
    }
};

QTEST_APPLESS_MAIN(TstTorvan12)
#include "tst_torvan_12.moc"
