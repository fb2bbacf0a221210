#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "definition_facts.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

namespace {

constexpr int BankRows = 55;

}  // namespace

// The compiled torvan_14 definition keeps its screen texts, pictures, layout and blocks, and every
// bank row keeps the form it was written in: blanks, quotation marks, lengths and answer sets.
class TstTorvan14 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: six blanks, two before V and XIII, none at the end")
            << str(d.CourseTitle) << u"      История Средних веков  V -  XIII вв"_s;
        QTest::newRow("TestTitle: three lines, the quotation left open, an em dash")
            << str(d.TestTitle)
            << u"Тест: \"Раздел I. ЗАПАДНАЯ ЕВРОПА И ВИЗАНТИЯ. \r\nТема 2. ВЫСОКОЕ СРЕДНЕВЕКОВЬЕ (X — XIII вв.)\r\nЧасть 1"_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Развалины замка Каносса"_s;
        QTest::newRow("ResultsCaption: one blank") << str(d.ResultsCaption) << u" Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Инквизиция"_s;
        QTest::newRow("program title") << str(ProgramTitle()) << u"torvan_14"_s;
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
        add("StartPicture: the castle ruins", d.StartPicture, 267, 200);
        add("ResultsPicture: the Inquisition", d.ResultsPicture, 276, 181);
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

    // Only places and sizes depart here; fonts and colours are the common ones.
    void layout()
    {
        using enum Screen;
        using enum LayoutProperty;
        struct Expected {
            Screen screen;
            const char* control;
            LayoutProperty property;
            int twips;
        };
        const Expected expected[] = {
            {Form1, "Form1", Width, 8520},    {Form1, "Form1", Height, 6090},   {Form1, "Command2", Left, 2760},
            {Form1, "Label4", Left, 2745},    {Form1, "Image1", Left, 4320},    {Form1, "Image1", Top, 2160},
            {Form1, "Image1", Width, 4005},   {Form1, "Image1", Height, 3000},  {Form1, "Label1", Left, 840},
            {Form1, "Label1", Width, 7335},   {Form1, "Label2", Left, 4800},    {Form1, "Label3", Top, 1800},
            {Form2, "Form2", Height, 7185},   {Form2, "Command2", Left, 4440},  {Form2, "Label33", Left, 120},
            {Form2, "Label33", Width, 4215},  {Form3, "Form3", Width, 8160},    {Form3, "Image1", Left, 3720},
            {Form3, "Image1", Top, 840},      {Form3, "Image1", Width, 4140},   {Form3, "Image1", Height, 2715},
        };
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[i];
            const QByteArray at = "entry " + QByteArray::number(qulonglong(i + 1)) + " (" + x.control + ")";
            QVERIFY2(e.screen == x.screen && e.control == x.control && e.property == x.property, at);
            QVERIFY2(e.twips == x.twips, at);
        }
    }

    void blocksPartitionTheBank()
    {
        const std::array<std::pair<int, int>, TasksPerRun> expected{{
            {0, 4}, {5, 8}, {9, 11}, {12, 14}, {15, 17}, {18, 22}, {23, 26}, {27, 28},
            {29, 31}, {32, 35}, {36, 39}, {40, 43}, {44, 48}, {49, 51}, {52, 54},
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
        QTest::newRow("questions 43-54") << 43 << 54 << true << 2;
        QTest::newRow("answers 10-54") << 10 << 54 << false << 2;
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

    // Eight answers end with blanks; every question and every other answer ends with a visible character.
    void trailingBlanks()
    {
        const std::map<std::pair<int, int>, int> expected{
            {{10, Answer1}, 2}, {{11, Answer1}, 2},
            {{29, Answer1}, 1}, {{29, Answer2}, 1}, {{29, Answer3}, 1},
            {{40, Answer1}, 2}, {{40, Answer2}, 2}, {{40, Answer3}, 2},
        };
        for (int row = 0; row < BankRows; ++row) {
            for (int field = QuestionText; field <= Answer3; ++field) {
                const auto found = expected.find({row, field});
                QVERIFY2(blanksAfter(text(row, field)) == (found == expected.end() ? 0 : found->second),
                         fieldPlace(row, field));
            }
        }
    }

    // Quotation marks are doubled apostrophes, in the question of row 48 only; no text holds a double
    // quotation mark, a lone apostrophe or a line break.
    void quotationMarks()
    {
        for (int row = 0; row < BankRows; ++row) {
            for (int field = QuestionText; field <= Answer3; ++field) {
                const QString t = text(row, field);
                const bool expected = field == QuestionText && row == 48;
                QVERIFY2(t.contains(u"''"_s) == expected, fieldPlace(row, field));
                QVERIFY2(!QString(t).remove(u"''"_s).contains(u'\''), fieldPlace(row, field));
                QVERIFY2(!t.contains(u'"') && !t.contains(u'\r') && !t.contains(u'\n'), fieldPlace(row, field));
            }
        }
    }

    // The answers of row 48 continue the quotation in its question as a spoken line.
    void row48AnswersOpenWithADash()
    {
        for (int field = Answer1; field <= Answer3; ++field)
            QVERIFY2(text(48, field).startsWith(u"  - "_s), fieldPlace(48, field));
    }

    // Lengths count characters, blanks included; the extremes are reached.
    void lengths_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::newRow("questions") << true << 33 << 380;
        QTest::newRow("answers") << false << 6 << 43;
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
        QCOMPARE(text(3, QuestionText),
                 u"   В начале Высокого средневековья Германские племена англов и саксов создали государство"_s);
        QCOMPARE(text(3, Answer1), u"   Англия"_s);
        QCOMPARE(text(3, Answer2), u"   Саксония"_s);
        QCOMPARE(text(3, Answer3), u"   Британия"_s);
    }

    // Every text is present, no row repeats an answer and no question occurs twice.
    void rowsAreComplete()
    {
        QStringList questions;
        for (int row = 0; row < BankRows; ++row) {
            for (int field = QuestionText; field <= Answer3; ++field)
                QVERIFY2(!text(row, field).trimmed().isEmpty(), fieldPlace(row, field));
            QVERIFY2(answerSet(row).removeDuplicates() == 0, fieldPlace(row, Answer1));
            const QString q = text(row, QuestionText).trimmed();
            QVERIFY2(!questions.contains(q), fieldPlace(row, QuestionText));
            questions << q;
        }
    }

    // Rows 4 and 26 offer the same three answers with the same correct one; no other two rows share
    // their set of answers.
    void answerSets()
    {
        QCOMPARE(answerSet(26), answerSet(4));
        QCOMPARE(text(26, Answer1).trimmed(), text(4, Answer1).trimmed());
        for (int a = 0; a < BankRows; ++a)
            for (int b = a + 1; b < BankRows; ++b)
                if (!(a == 4 && b == 26))
                    QVERIFY2(answerSet(a) != answerSet(b), rowPair(a, b));
    }

    // Three questions are direct ones; of the sentences that the answer completes, nineteen end in a dash.
    void questionEndings()
    {
        int direct = 0, dashes = 0;
        for (int row = 0; row < BankRows; ++row) {
            const QString q = text(row, QuestionText);
            direct += q.endsWith(u'?');
            dashes += q.endsWith(u'-');
        }
        QCOMPARE(direct, 3);
        QCOMPARE(dashes, 19);
    }
};

QTEST_APPLESS_MAIN(TstTorvan14)
#include "tst_torvan_14.moc"
