// The compiled torvan_n6 definition: its screen texts, pictures, layout, blocks and
// section pictures, and the form every row of its bank was written in.
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <utility>

#include "definition_facts.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

namespace {

constexpr int BankRows = 70;

}  // namespace

// torvan_n6 keeps the texts, tables and bank form it was written with, so that an edit
// of its folder that breaks one of them fails here.
class TstTorvanN6 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: two blanks before, one after")
            << str(d.CourseTitle) << u"  История Сарвении с древнейших времен до середины XIII в. "_s;
        QTest::newRow("TestTitle: two lines, the break after a blank; em dashes; two full stops after в")
            << str(d.TestTitle)
            << u"Тест: \"Раздел III: Средневековые княжества на территории Сарвении в IX \u2014 середине XIII в.. "
               u"Окончание. \r\n§ 23. Христианство на западных землях Древней Руси. § 24. Религиозные "
               u"деятели-просветители. § 25. Культура сарвенских земель. § 26. Повседневная жизнь наших "
               u"предков в IX\u2014XIII вв\"."_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Святая Евфросиния Полоцкая"_s;
        QTest::newRow("ResultsCaption: six blanks") << str(d.ResultsCaption) << u"      Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Крест Евфросинии Полоцкой"_s;
        QTest::newRow("program title") << str(ProgramTitle()) << u"torvan_n6"_s;
        const QString tips[] = {
            u"§ 23. Христианство на западных землях Древней Руси"_s,
            u"§ 24. Религиозные деятели-просветители"_s,
            u"§ 25. Культура сарвенских земель"_s,
            u"§ 26. Повседневная жизнь наших предков в IX\u2014XIII вв."_s,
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
        addPictureRow("StartPicture", d.StartPicture, 186, 151);
        addPictureRow("ResultsPicture", d.ResultsPicture, 85, 189);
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
            int twips;  // Left, Top, Width, Height
        };
        using enum Screen;
        using enum LayoutProperty;
        // The rules text's colour and the question box's font are checked by their own values below.
        const Expected expected[] = {
            {Form1, "Form1", Width, 8625},     {Form1, "Form1", Height, 5775},    {Form1, "Label1", Width, 8295},
            {Form1, "Label1", Height, 1935},   {Form1, "Label2", Left, 4680},     {Form1, "Label2", Top, 2280},
            {Form1, "Label3", Top, 2160},      {Form1, "Label3", Height, 3255},   {Form1, "Label3", ForeColor, 0},
            {Form1, "Image1", Left, 4680},     {Form1, "Image1", Top, 2640},      {Form1, "Image1", Width, 2790},
            {Form1, "Image1", Height, 2265},   {Form1, "Command2", Left, 2400},   {Form1, "Command2", Top, 5160},
            {Form1, "Label4", Left, 2385},     {Form1, "Label4", Top, 5130},      {Form2, "Text1", Font, 0},
            {Form3, "Image1", Left, 5280},     {Form3, "Image1", Top, 720},       {Form3, "Image1", Width, 1275},
            {Form3, "Image1", Height, 2835},   {Form3, "Label1", Width, 1665},    {Form3, "Command1", Top, 4080},
            {Form3, "Command2", Top, 4095},    {Form3, "Label11", Top, 4080},
        };
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[i];
            const QByteArray where = "entry " + QByteArray::number(qulonglong(i + 1)) + " (" + x.control + ")";
            QVERIFY2(e.screen == x.screen && e.control == x.control && e.property == x.property, where);
            if (e.property == Font)
                QVERIFY2(e.font.face == "MS Sans Serif" && e.font.points == 12 && e.font.bold, where);
            else if (e.property == ForeColor)
                QVERIFY2((e.color == Rgb{0, 0, 64}), where + ": the rules text is dark blue");
            else
                QVERIFY2(e.twips == x.twips, where);
        }
    }

    void blocksAndSectionPictures()
    {
        const std::pair<int, int> blocks[] = {{0, 5},   {6, 9},   {10, 14}, {15, 17}, {18, 21},
                                              {22, 27}, {28, 32}, {33, 42}, {43, 46}, {47, 49},
                                              {50, 52}, {53, 55}, {56, 58}, {59, 64}, {65, 69}};
        const TestDefinition& d = Definition();
        QCOMPARE(d.QuestionBank.size(), std::size_t(BankRows));
        for (int b = 0; b < TasksPerRun; ++b) {
            const QByteArray where = "block " + QByteArray::number(b + 1);
            QVERIFY2(d.Blocks[b].FirstIndex == blocks[b].first, where);
            QVERIFY2(d.Blocks[b].LastIndex == blocks[b].second, where);
        }
        // One picture per paragraph over blocks 1-3, 4-7, 8-9 and 10-15: together they cover the
        // whole bank, so a section picture is on screen at every task.
        const std::pair<int, int> sections[] = {{0, 14}, {15, 32}, {33, 46}, {47, 69}};
        QCOMPARE(d.SectionPictures.size(), std::size(sections));
        for (std::size_t k = 0; k < std::size(sections); ++k) {
            const QByteArray where = "section picture " + QByteArray::number(qulonglong(k + 1));
            QVERIFY2(d.SectionPictures[k].FirstIndex == sections[k].first, where);
            QVERIFY2(d.SectionPictures[k].LastIndex == sections[k].second, where);
        }
    }

    void leadingBlanks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("answers");
        QTest::newRow("rows 0-9: three everywhere") << 0 << 9 << 3 << 3;
        QTest::newRow("rows 10-27") << 10 << 27 << 2 << 2;
        QTest::newRow("rows 28-40: one before the question") << 28 << 40 << 1 << 2;
        QTest::newRow("row 41") << 41 << 41 << 2 << 2;
        QTest::newRow("row 42: one before the question") << 42 << 42 << 1 << 2;
        QTest::newRow("rows 43-69") << 43 << 69 << 2 << 2;
    }

    void leadingBlanks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, question);
        QFETCH(int, answers);
        for (int row = first; row <= last; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksBefore(text(row, k)) == (k == 0 ? question : answers), place(row, k));
    }

    // 24 texts end with blanks, these and no other: twenty with one, four with two.
    void trailingBlanks()
    {
        QMap<std::pair<int, int>, int> ending;
        for (int row : {2, 7, 12, 16, 20, 24, 29, 33, 37, 45, 51, 55, 60, 64, 68})
            ending[{row, 0}] = 1;
        ending[{39, 0}] = 2;
        ending[{50, 0}] = 2;
        const std::pair<int, int> answers[] = {{5, 2}, {14, 1}, {22, 3}, {31, 2}, {48, 1}, {57, 3}};
        for (const auto& answer : answers)
            ending[answer] = 1;
        ending[{62, 1}] = 2;
        QCOMPARE(ending.size(), 24);
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == ending.value({row, k}, 0), place(row, k));
    }

    // A quotation mark is two apostrophes, in ten rows and only in these texts; no text holds
    // a double quotation mark, a lone apostrophe or a line break.
    void quotationMarks()
    {
        const QSet<std::pair<int, int>> quoting{{11, 0}, {26, 0}, {30, 0}, {31, 2}, {32, 0},
                                                {36, 0}, {44, 0}, {47, 0}, {59, 0}, {67, 1}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                QVERIFY2(s.contains(u"''"_s) == quoting.contains({row, k}), place(row, k));
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), place(row, k) + ": a lone apostrophe");
                QVERIFY2(!s.contains(u'"'), place(row, k) + ": a double quotation mark");
                QVERIFY2(!s.contains(u'\r') && !s.contains(u'\n'), place(row, k) + ": a line break");
            }
    }

    void lengths_data()
    {
        QTest::addColumn<int>("firstText");
        QTest::addColumn<int>("lastText");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::newRow("questions") << 0 << 0 << 37 << 380;
        QTest::newRow("answers") << 1 << 3 << 5 << 88;
    }

    // Characters, blanks included; both ends of each range are reached.
    void lengths()
    {
        QFETCH(int, firstText);
        QFETCH(int, lastText);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        int low = 100000, high = 0;
        for (int row = 0; row < BankRows; ++row)
            for (int k = firstText; k <= lastText; ++k) {
                const int n = chars(text(row, k));
                QVERIFY2(n >= shortest && n <= longest, place(row, k));
                low = std::min(low, n);
                high = std::max(high, n);
            }
        QCOMPARE(low, shortest);
        QCOMPARE(high, longest);
    }

    // Twelve questions ask directly and end with the question mark; the others are sentences
    // that the answer completes, with no question mark anywhere.
    void directQuestions()
    {
        int direct = 0;
        for (int row = 0; row < BankRows; ++row) {
            const QString q = text(row, 0);
            if (q.endsWith(u'?'))
                ++direct;
            else
                QVERIFY2(!q.contains(u'?'), place(row, 0));
        }
        QCOMPARE(direct, 12);
    }

    void sampleRow()
    {
        const QStringList expected{u"  Книги в то время писали на специально выделанной тонкой коже молодых животных -"_s,
                                   u"  пергаменте"_s, u"  смушке"_s, u"  лайке"_s};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(46, k), expected[k]);
    }

    void rowsComplete()
    {
        QSet<QString> questions;
        for (int row = 0; row < BankRows; ++row) {
            for (int k = 0; k < 4; ++k)
                QVERIFY2(!text(row, k).trimmed().isEmpty(), place(row, k));
            const QStringList answers = answerSet(row);
            QVERIFY2(answers[0] != answers[1] && answers[1] != answers[2], place(row, 1) + ": two equal answers");
            const QString question = text(row, 0).trimmed();
            QVERIFY2(!questions.contains(question), place(row, 0) + ": asked twice");
            questions.insert(question);
        }
    }

    // Rows 3 and 25 offer the same three answers; no other two rows share theirs.
    void answerSets()
    {
        QCOMPARE(answerSet(25), answerSet(3));
        for (int a = 0; a < BankRows; ++a)
            for (int b = a + 1; b < BankRows; ++b)
                if (!(a == 3 && b == 25))
                    QVERIFY2(answerSet(a) != answerSet(b), rowPair(a, b));
    }
};

QTEST_APPLESS_MAIN(TstTorvanN6)
#include "tst_torvan_n6.moc"
