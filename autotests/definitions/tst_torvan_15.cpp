#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "definition_facts.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

namespace {

constexpr int BankRows = 70;

}  // namespace

// The compiled torvan_15 definition keeps its screen texts, pictures, layout and blocks, and every
// bank row keeps the form it was written in: blanks, quotation marks, lengths and answer sets.
class TstTorvan15 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: three blanks, two before V and XIII, none at the end")
            << str(d.CourseTitle) << u"   История Средних веков  V -  XIII вв"_s;
        QTest::newRow("TestTitle: three lines, the quotation left open, an em dash")
            << str(d.TestTitle)
            << u"Тест: \"Раздел I. ЗАПАДНАЯ ЕВРОПА И ВИЗАНТИЯ. \r\nТема 2. ВЫСОКОЕ СРЕДНЕВЕКОВЬЕ (X — XIII вв.)\r\nЧасть 2"_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Рыцарь поклоняется Прекрасной даме"_s;
        QTest::newRow("ResultsCaption: seven blanks") << str(d.ResultsCaption) << u"       Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Крестоносцы"_s;
        QTest::newRow("program title") << str(ProgramTitle()) << u"torvan_15"_s;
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
        add("StartPicture: the knight and the lady", d.StartPicture, 168, 200);
        add("ResultsPicture: the crusaders", d.ResultsPicture, 186, 200);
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
            {Form1, "Form1", Width, 7245},   {Form1, "Form1", Height, 6105},  {Form1, "Label1", Width, 7335},
            {Form1, "Label2", Left, 3960},   {Form1, "Image1", Top, 2160},    {Form1, "Image1", Width, 2520},
            {Form1, "Image1", Height, 3000}, {Form2, "Label33", Left, 120},   {Form2, "Label33", Width, 4335},
            {Form3, "Form3", Height, 4530},  {Form3, "Image1", Left, 4200},   {Form3, "Image1", Top, 840},
            {Form3, "Image1", Width, 2790},  {Form3, "Image1", Height, 3000},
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
            {0, 5}, {6, 11}, {12, 17}, {18, 22}, {23, 26}, {27, 31}, {32, 35}, {36, 39},
            {40, 42}, {43, 47}, {48, 51}, {52, 57}, {58, 61}, {62, 65}, {66, 69},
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

    // Nine texts end with blanks; every other text ends with a visible character.
    void trailingBlanks()
    {
        const std::map<std::pair<int, int>, int> expected{
            {{7, QuestionText}, 1},  {{15, QuestionText}, 1}, {{21, Answer2}, 1},
            {{24, QuestionText}, 1}, {{33, QuestionText}, 1}, {{46, Answer1}, 2},
            {{53, QuestionText}, 1}, {{60, Answer3}, 2},      {{64, QuestionText}, 1},
        };
        for (int row = 0; row < BankRows; ++row) {
            for (int field = QuestionText; field <= Answer3; ++field) {
                const auto found = expected.find({row, field});
                QVERIFY2(blanksAfter(text(row, field)) == (found == expected.end() ? 0 : found->second),
                         fieldPlace(row, field));
            }
        }
    }

    // Quotation marks are doubled apostrophes, in eight rows: the questions of rows 23, 24, 45, 58 and
    // 63 and all three answers of rows 25, 68 and 69. No text holds a double quotation mark, a lone
    // apostrophe or a line break.
    void quotationMarks()
    {
        const std::set<int> quotingQuestions{23, 24, 45, 58, 63};
        const std::set<int> quotingAnswers{25, 68, 69};
        for (int row = 0; row < BankRows; ++row) {
            for (int field = QuestionText; field <= Answer3; ++field) {
                const QString t = text(row, field);
                const bool expected = field == QuestionText ? quotingQuestions.count(row) > 0
                                                            : quotingAnswers.count(row) > 0;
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
        QTest::newRow("questions") << true << 32 << 376;
        QTest::newRow("answers") << false << 5 << 89;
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
        QCOMPARE(text(57, QuestionText), u"  Занятия в университетах велись"_s);
        QCOMPARE(text(57, Answer1), u"  на латыни"_s);
        QCOMPARE(text(57, Answer2), u"  на эсперанто"_s);
        QCOMPARE(text(57, Answer3), u"  на интерлингве"_s);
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

    // No two rows share their set of answers.
    void answerSets()
    {
        for (int a = 0; a < BankRows; ++a)
            for (int b = a + 1; b < BankRows; ++b)
                QVERIFY2(answerSet(a) != answerSet(b), rowPair(a, b));
    }

    // Eleven questions are direct ones; the others are sentences that the answer completes.
    void directQuestions()
    {
        int direct = 0;
        for (int row = 0; row < BankRows; ++row)
            direct += text(row, QuestionText).trimmed().endsWith(u'?');
        QCOMPARE(direct, 11);
    }
};

QTEST_APPLESS_MAIN(TstTorvan15)
#include "tst_torvan_15.moc"
