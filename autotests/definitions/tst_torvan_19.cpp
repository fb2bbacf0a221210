#include <QHash>
#include <QList>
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

constexpr int BankRows = 77;

}  // namespace

// The compiled torvan_19 definition keeps its screen texts, pictures, layout, blocks and section
// pictures, and every bank row keeps the form it was written in, so that an edit that breaks one
// fails here.
class TstTorvan19 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: six blanks, two before V and before XIII")
            << str(d.CourseTitle) << u"      История Средних веков  V -  XIII вв"_s;
        QTest::newRow("TestTitle: an en dash, a blank before the line break")
            << str(d.TestTitle)
            << u"Тест: \"Раздел III. Цивилизации Азии, Африки и Америки в V – XIII вв\". \r\nЧасть 2"_s;
        QTest::newRow("StartPictureTip: a hyphen between the years, then an em dash")
            << str(d.StartPictureTip) << u"Ли Бо (701-762) — поэт времен династии Тан"_s;
        QTest::newRow("ResultsCaption: six blanks") << str(d.ResultsCaption) << u"      Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Самурай"_s;
        QTest::newRow("program title") << str(ProgramTitle()) << u"torvan_19"_s;
        const QString tips[] = {
            u"§ 27. Китайская цивилизация "_s,
            u"§ 28. Японская цивилизация "_s,
            u"§ 29. Цивилизации Тропической Африки и Америки "_s,
            QString(),  // the closing block's picture has no tooltip
        };
        for (std::size_t k = 0; k < std::size(tips); ++k)
            QTest::addRow("section picture %d, Tip", int(k + 1))
                << (k < d.SectionPictures.size() ? str(d.SectionPictures[k].Tip) : u"missing"_s) << tips[k];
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
        addPictureRow("StartPicture", d.StartPicture, 150, 215);
        addPictureRow("ResultsPicture", d.ResultsPicture, 184, 202);
        addPictureRow("QuestionScreenPicture: the cover marked 19", d.QuestionScreenPicture, 104, 134);
        const int heights[] = {135, 135, 135, 134};  // the cover marked 27-29 is one pixel lower
        for (std::size_t k = 0; k < d.SectionPictures.size() && k < std::size(heights); ++k)
            addPictureRow("section picture " + QByteArray::number(qulonglong(k + 1)), d.SectionPictures[k].Picture,
                          106, heights[k]);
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
            {Form1, "Image1", Width, 2250},    {Form1, "Image1", Height, 3225},    {Form2, "Form2", Height, 7140},
            {Form2, "Picture1", Left, 0},      {Form2, "Picture1", Top, 0},        {Form2, "Picture1", Width, 1575},
            {Form2, "Picture1", Height, 2055}, {Form2, "Picture2", Left, 0},       {Form2, "Picture2", Top, 0},
            {Form2, "Picture2", Width, 1575},  {Form2, "Picture2", Height, 2055},  {Form2, "Picture3", Left, 0},
            {Form2, "Picture3", Top, 0},       {Form2, "Picture3", Width, 1575},   {Form2, "Picture3", Height, 2055},
            {Form2, "Picture4", Left, 0},      {Form2, "Picture4", Top, 0},        {Form2, "Picture4", Width, 1575},
            {Form2, "Picture4", Height, 2055}, {Form2, "Text1", Left, 1680},       {Form2, "Text1", Width, 9135},
            {Form3, "Command2", Left, 4200},   {Form3, "Label11", Left, 4200},     {Form3, "Label11", Width, 3165},
            {Form3, "Image1", Left, 4440},     {Form3, "Image1", Top, 720},        {Form3, "Image1", Width, 2760},
            {Form3, "Image1", Height, 3030},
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
            QCOMPARE(e.twips, x.twips);
        }
    }

    void blocks()
    {
        const int expected[15][2] = {{0, 3},   {4, 7},   {8, 12},  {13, 19}, {20, 22}, {23, 25}, {26, 30}, {31, 40},
                                     {41, 45}, {46, 51}, {52, 54}, {55, 62}, {63, 67}, {68, 73}, {74, 76}};
        const TestDefinition& d = Definition();
        QCOMPARE(static_cast<int>(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < 15; ++b) {
            QCOMPARE(int(d.Blocks[std::size_t(b)].FirstIndex), expected[b][0]);
            QCOMPARE(int(d.Blocks[std::size_t(b)].LastIndex), expected[b][1]);
        }
    }

    // One picture for each of §§ 27 to 29 and one for the closing block, over runs of whole
    // blocks that together cover every row.
    void sectionPictureRanges()
    {
        const int expected[4][2] = {{0, 30}, {31, 54}, {55, 73}, {74, 76}};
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
        QTest::addColumn<QList<int>>("blanks");  // question, Answer1, Answer2, Answer3
        const struct {
            int first, last;
            QList<int> blanks;
        } ranges[] = {
            {0, 9, {3, 3, 3, 3}},   {10, 27, {2, 2, 2, 2}}, {28, 40, {1, 2, 2, 2}}, {41, 41, {2, 2, 2, 2}},
            {42, 42, {1, 2, 2, 2}}, {43, 66, {2, 2, 2, 2}}, {67, 67, {2, 3, 2, 2}}, {68, 74, {2, 2, 2, 2}},
            {75, 76, {1, 2, 2, 2}},
        };
        for (const auto& r : ranges)
            QTest::addRow("rows %d to %d", r.first, r.last) << r.first << r.last << r.blanks;
    }

    void leadingBlanks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, blanks);
        for (int row = first; row <= last; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksBefore(text(row, k)) == blanks[k], place(row, k));
    }

    // Exactly seven texts end with a blank, and with exactly one.
    void trailingBlanks()
    {
        const std::set<std::pair<int, int>> trailing{{4, 0}, {13, 0}, {22, 0}, {39, 0}, {70, 1}, {70, 2}, {70, 3}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (trailing.count({row, k}) ? 1 : 0), place(row, k));
    }

    // A quotation mark is two apostrophes, in these nine rows only. Quotations are closed
    // within their text, except in row 13, where the question opens one that each answer
    // closes. No text holds a double quotation mark, a line break or a lone apostrophe.
    void quotationMarks()
    {
        const QSet<int> quoting{13, 22, 32, 38, 45, 50, 53, 54, 72};
        for (int row = 0; row < BankRows; ++row) {
            bool any = false;
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                const int marks = int(s.count(u"''"_s));
                any = any || marks > 0;
                if (row == 13) {
                    QVERIFY2(marks == 1, place(row, k));
                    QVERIFY2(k == 0 ? !s.trimmed().endsWith(u"''"_s) : s.endsWith(u"''"_s), place(row, k));
                } else {
                    QVERIFY2(marks % 2 == 0, place(row, k));
                }
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), place(row, k));
                QVERIFY2(!s.contains(u'"') && !s.contains(u'\r') && !s.contains(u'\n'), place(row, k));
            }
            QVERIFY2(any == quoting.contains(row), "row " + QByteArray::number(row));
        }
    }

    // Questions 25 to 391 characters, answers 5 to 55, blanks counted; the bounds are reached.
    void lengths() { checkLengths(25, 391, 5, 55); }

    // Some texts keep two blanks between words, as they were typed.
    void doubleBlanksInside()
    {
        int count = 0;
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                count += text(row, k).trimmed().contains(u"  "_s) ? 1 : 0;
        QVERIFY(count > 0);
    }

    // These eighteen questions end with a question mark; the other 59 are sentences the answer
    // completes and hold none.
    void directQuestions()
    {
        const QSet<int> direct{5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 21, 25, 26, 27, 29, 74, 75, 76};
        for (int row = 0; row < BankRows; ++row) {
            const QString q = text(row, 0).trimmed();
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
        QTest::newRow("row 4: three blanks before, one after the question")
            << 4
            << QStringList{u"   В начале VII в. в Китае стала править династия "_s, u"   Тан"_s, u"   Сун"_s,
                           u"   Мин"_s};
        QTest::newRow("row 26") << 26
                                << QStringList{u"  Когда пала империя Тан?"_s, u"  В начале X в."_s,
                                               u"  В начале XV в."_s, u"  В начале XVI в."_s};
    }

    void sampleRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(row, k), texts[k]);
    }

    // No empty text, three different answers in a row, no question twice, no two rows with
    // the same answers.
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

    // Block 15 asks for the order of three numbered events: every answer is an order of 1, 2
    // and 3 written with commas, and each correct order is offered as a wrong one elsewhere
    // in the block.
    void chronologyRows()
    {
        const QStringList orders{u"1, 2, 3"_s, u"1, 3, 2"_s, u"2, 1, 3"_s, u"2, 3, 1"_s, u"3, 1, 2"_s, u"3, 2, 1"_s};
        for (int row = 74; row <= 76; ++row) {
            const QString q = text(row, 0);
            QVERIFY2(q.contains(u"1)"_s) && q.contains(u"2)"_s) && q.contains(u"3)"_s), place(row, 0));
            for (int k = 1; k < 4; ++k)
                QVERIFY2(orders.contains(text(row, k).trimmed()), place(row, k));
            bool recurs = false;
            for (int other = 74; other <= 76; ++other)
                if (other != row)
                    for (int k = 2; k < 4; ++k)
                        recurs = recurs || text(other, k) == text(row, 1);
            QVERIFY2(recurs, place(row, 1));
        }
    }

    // The correct answer of row 21 comes back as a wrong answer of row 46.
    void recurringAnswer()
    {
        QVERIFY(text(21, 1) == text(46, 2) || text(21, 1) == text(46, 3));
    }
};

QTEST_APPLESS_MAIN(TstTorvan19)
#include "tst_torvan_19.moc"
