// The compiled torvan_n1 definition: its screen texts, pictures, layout, blocks and
// section pictures, and the form every row of its bank was written in.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <iterator>

#include "definition_facts.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

namespace {

constexpr int BankRows = 90;

}  // namespace

// torvan_n1 keeps the texts, tables and bank form it was written with, so that an edit
// of its folder that breaks one of them fails here.
class TstTorvanN1 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: four blanks before, one after")
            << str(d.CourseTitle) << u"    История Сарвении с древнейших времен до середины XIII в. "_s;
        QTest::newRow("TestTitle: one line break, after a blank")
            << str(d.TestTitle) << u"Тест: \"Введение. Раздел I. Сарвенские земли \r\nв древние времена\"."_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Охота на мамонта"_s;
        QTest::newRow("ResultsCaption: five blanks") << str(d.ResultsCaption) << u"     Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Древние славяне"_s;
        const QString tips[] = {
            u"Введение"_s,
            u"§ 1. Древнейшие люди каменного века"_s,
            u"§ 2. Жизнь людей в послеледниковый период"_s,
            u"§ 3. Сообщества людей каменного века"_s,
            u"§ 4. Первобытные животноводы и земледельцы в бронзовом и железном веках"_s,
            u"§ 5. Начало использования металлов на сарвенских землях"_s,
            u"§ 6. Возникновение неравенства в обществе"_s,
            u"§ 7. Культура наших предков"_s,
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
        addPictureRow("StartPicture", d.StartPicture, 207, 216);
        addPictureRow("ResultsPicture", d.ResultsPicture, 248, 172);
        addPictureRow("QuestionScreenPicture: the cover marked 19", d.QuestionScreenPicture, 104, 134);
        for (std::size_t k = 0; k < d.SectionPictures.size(); ++k)
            addPictureRow("section picture " + QByteArray::number(qulonglong(k + 1)), d.SectionPictures[k].Picture,
                          129, 162);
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
            int twips;          // Left, Top, Width, Height
            double fontPoints;  // Font: always "MS Sans Serif", bold
        };
        using enum Screen;
        using enum LayoutProperty;
        const Expected expected[] = {
            {Form1, "Command2", Font, 0, 9.75}, {Form1, "Image1", Width, 3105, 0}, {Form2, "Form2", Height, 7140, 0},
            {Form2, "Text1", Font, 0, 12},      {Form3, "Image1", Top, 1320, 0},   {Form3, "Image1", Height, 2580, 0},
        };
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[i];
            const QByteArray where = "entry " + QByteArray::number(qulonglong(i + 1));
            QVERIFY2(e.screen == x.screen, where);
            QCOMPARE(str(e.control), QString::fromLatin1(x.control));
            QVERIFY2(e.property == x.property, where);
            if (x.property == Font) {
                QCOMPARE(str(e.font.face), u"MS Sans Serif"_s);
                QCOMPARE(e.font.points, x.fontPoints);
                QVERIFY2(e.font.bold, where);
            } else {
                QCOMPARE(e.twips, x.twips);
            }
        }
    }

    void blocks()
    {
        const int expected[15][2] = {{0, 7},   {8, 13},  {14, 16}, {17, 23}, {24, 26}, {27, 33}, {34, 38}, {39, 45},
                                     {46, 48}, {49, 56}, {57, 66}, {67, 69}, {70, 73}, {74, 81}, {82, 89}};
        const TestDefinition& d = Definition();
        QCOMPARE(static_cast<int>(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < 15; ++b) {
            QCOMPARE(int(d.Blocks[std::size_t(b)].FirstIndex), expected[b][0]);
            QCOMPARE(int(d.Blocks[std::size_t(b)].LastIndex), expected[b][1]);
        }
    }

    // Eight pictures, each over a run of whole blocks, together covering every row.
    void sectionPictureRanges()
    {
        const int expected[8][2] = {{0, 16}, {17, 33}, {34, 45}, {46, 56}, {57, 69}, {70, 73}, {74, 81}, {82, 89}};
        const TestDefinition& d = Definition();
        QCOMPARE(d.SectionPictures.size(), std::size(expected));
        for (std::size_t k = 0; k < std::size(expected); ++k) {
            const SectionPicture& p = d.SectionPictures[k];
            QCOMPARE(int(p.FirstIndex), expected[k][0]);
            QCOMPARE(int(p.LastIndex), expected[k][1]);
            QVERIFY(startsBlock(p.FirstIndex));
            QVERIFY(endsBlock(p.LastIndex));
        }
    }

    void leadingBlanks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("questionBlanks");
        QTest::addColumn<int>("answerBlanks");
        const int ranges[][4] = {
            {0, 9, 3, 3},   {10, 27, 2, 2}, {28, 40, 1, 2}, {41, 41, 2, 2}, {42, 42, 1, 2}, {43, 74, 2, 2},
            {75, 84, 1, 2}, {85, 85, 2, 2}, {86, 87, 1, 2}, {88, 88, 2, 2}, {89, 89, 1, 2},
        };
        for (const auto& r : ranges)
            QTest::addRow("rows %d to %d", r[0], r[1]) << r[0] << r[1] << r[2] << r[3];
    }

    void leadingBlanks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, questionBlanks);
        QFETCH(int, answerBlanks);
        for (int row = first; row <= last; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksBefore(text(row, k)) == (k == 0 ? questionBlanks : answerBlanks), place(row, k));
    }

    // Only the questions of rows 27, 34 and 40 end with a blank, and with exactly one.
    void trailingBlanks()
    {
        const QSet<int> trailing{27, 34, 40};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (k == 0 && trailing.contains(row) ? 1 : 0), place(row, k));
    }

    // A quotation mark is two apostrophes, in the questions of these rows only; no text
    // holds a double quotation mark, a line break or a lone apostrophe.
    void quotationMarks()
    {
        const QSet<int> quoting{8, 16, 17, 26, 73};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                QVERIFY2(s.contains(u"''"_s) == (k == 0 && quoting.contains(row)), place(row, k));
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), place(row, k));
                QVERIFY2(!s.contains(u'"') && !s.contains(u'\r') && !s.contains(u'\n'), place(row, k));
            }
    }

    // Questions 46 to 388 characters, answers 5 to 53, leading blanks counted; the
    // bounds are reached.
    void lengths() { checkLengths(46, 388, 5, 53); }

    // Every question but that of row 85 is an unfinished sentence; row 85 asks directly.
    void directQuestion()
    {
        for (int row = 0; row < BankRows; ++row) {
            const QString q = text(row, 0);
            if (row == 85)
                QVERIFY2(q.endsWith(u'?'), place(row, 0));
            else
                QVERIFY2(!q.contains(u'?'), place(row, 0));
        }
    }

    void sampleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("row 48") << 48
                                << QStringList{u"  Группа людей или коллектив кровных родичей -"_s, u"  род"_s,
                                               u"  семья"_s, u"  большая семья"_s};
        QTest::newRow("row 84: one leading blank")
            << 84
            << QStringList{u" Древнее народное предание о легендарных героях, богах, о происхождении разных явлений природы -"_s,
                           u"  миф"_s, u"  сказка"_s, u"  присказка"_s};
    }

    void sampleRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(row, k), texts[k]);
    }

    // No empty text, three different answers in a row, no question twice, no two rows
    // with the same answers; single answers may recur, the most frequent in four rows.
    void answersAndQuestions()
    {
        QSet<QString> questions;
        QHash<QStringList, int> sets;
        QHash<QString, int> rowsWithAnswer;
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
            for (int k = 1; k < 4; ++k)
                ++rowsWithAnswer[text(row, k)];
        }
        const auto counts = rowsWithAnswer.values();
        QCOMPARE(*std::max_element(counts.begin(), counts.end()), 4);
        QCOMPARE(std::count(counts.begin(), counts.end(), 4), 1);
    }
};

QTEST_APPLESS_MAIN(TstTorvanN1)
#include "tst_torvan_n1.moc"
