// The compiled torvan_n3 definition: its screen texts, pictures, layout, blocks and
// section pictures, and the form every row of its bank was written in.
#include <QList>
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

constexpr int BankRows = 55;

}  // namespace

// torvan_n3 keeps the texts, tables and bank form it was written with, so that an edit
// of its folder that breaks one of them fails here.
class TstTorvanN3 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: four blanks before, one after")
            << str(d.CourseTitle) << u"    История Сарвении с древнейших времен до середины XIII в. "_s;
        QTest::newRow("TestTitle: two lines, the break after a blank; em dash in V—IX")
            << str(d.TestTitle)
            << u"Тест: \"Раздел II: Жизнь населения сарвенских земель в раннем средневековье (V\u2014IX вв.). "
               u"\r\nОкончание: §§ 11 - 14\"."_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Древние славяне"_s;
        QTest::newRow("ResultsCaption: four blanks") << str(d.ResultsCaption) << u"    Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Славянский воин"_s;
        const QString tips[] = {u"§ 11. На пути к государству"_s,
                                u"§ 12. Хозяйство, ремесло и торговля восточных славян"_s,
                                u"§ 13. Религия и мифология восточных славян"_s,
                                u"§ 14. Материальная культура восточных славян"_s};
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
        addPictureRow("StartPicture", d.StartPicture, 160, 217);
        addPictureRow("ResultsPicture", d.ResultsPicture, 130, 217);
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
            double fontPoints;  // Font: "MS Sans Serif", bold
        };
        using enum Screen;
        using enum LayoutProperty;
        // Only the question box changes its type; both buttons keep the common one.
        const Expected expected[] = {
            {Form1, "Form1", Width, 8445, 0},   {Form1, "Image1", Left, 5040, 0},  {Form1, "Image1", Width, 2400, 0},
            {Form1, "Image1", Height, 3255, 0}, {Form1, "Label1", Left, 480, 0},   {Form2, "Form2", Height, 7275, 0},
            {Form2, "Text1", Font, 0, 12},      {Form3, "Image1", Left, 4680, 0},  {Form3, "Image1", Width, 1950, 0},
        };
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[i];
            const QByteArray where = "entry " + QByteArray::number(qulonglong(i + 1));
            QVERIFY2(e.screen == x.screen && e.control == x.control && e.property == x.property, where);
            if (e.property == Font)
                QVERIFY2(e.font.face == "MS Sans Serif" && e.font.points == x.fontPoints && e.font.bold, where);
            else
                QVERIFY2(e.twips == x.twips, where);
        }
    }

    void blocksAndSectionPictures()
    {
        const std::pair<int, int> blocks[] = {{0, 2},   {3, 5},   {6, 9},   {10, 12}, {13, 15},
                                              {16, 19}, {20, 23}, {24, 26}, {27, 30}, {31, 35},
                                              {36, 38}, {39, 42}, {43, 46}, {47, 49}, {50, 54}};
        const TestDefinition& d = Definition();
        QCOMPARE(d.QuestionBank.size(), std::size_t(BankRows));
        for (int b = 0; b < TasksPerRun; ++b) {
            const QByteArray where = "block " + QByteArray::number(b + 1);
            QVERIFY2(d.Blocks[b].FirstIndex == blocks[b].first, where);
            QVERIFY2(d.Blocks[b].LastIndex == blocks[b].second, where);
        }
        // One picture per paragraph, each over whole blocks: 1-5, 6-8, 9-13 and 14-15, covering the whole bank.
        const std::pair<int, int> sections[] = {{0, 15}, {16, 26}, {27, 46}, {47, 54}};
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
        QTest::newRow("rows 43-54") << 43 << 54 << 2 << 2;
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

    void trailingBlanks()
    {
        // (row, text) ending in one blank; every other text ends without one.
        const QSet<std::pair<int, int>> ending{{3, 0}, {22, 2}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (ending.contains({row, k}) ? 1 : 0), place(row, k));
    }

    void apostrophes()
    {
        // (row, text) holding a quotation mark, always written as two apostrophes.
        const QSet<std::pair<int, int>> quoting{{16, 0}, {29, 0}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                QVERIFY2(s.contains(u"''"_s) == quoting.contains({row, k}), place(row, k));
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), place(row, k) + ": a lone apostrophe");
                QVERIFY2(!s.contains(u'"'), place(row, k) + ": a double quotation mark");
            }
    }

    void lengths_data()
    {
        QTest::addColumn<int>("firstText");
        QTest::addColumn<int>("lastText");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::newRow("questions") << 0 << 0 << 27 << 345;
        QTest::newRow("answers") << 1 << 3 << 5 << 39;
    }

    // Characters, blanks included; both ends of each range are reached.
    void lengths()
    {
        QFETCH(int, firstText);
        QFETCH(int, lastText);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        qsizetype low = 100000, high = 0;
        for (int row = 0; row < BankRows; ++row)
            for (int k = firstText; k <= lastText; ++k) {
                low = std::min(low, text(row, k).size());
                high = std::max(high, text(row, k).size());
            }
        QCOMPARE(low, qsizetype(shortest));
        QCOMPARE(high, qsizetype(longest));
    }

    void sampleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("row 31: one blank before the question")
            << 31
            << QStringList{u" Главным богом у восточных славян считался бог грозы, грома и молнии -"_s, u"  Перун"_s,
                           u"  Кощей"_s, u"  Крышень"_s};
        QTest::newRow("row 44") << 44
                                << QStringList{u"  Праздник начала полевых работ -"_s, u"  Зажинки"_s, u"  Дожинки"_s,
                                               u"  Ивана Купалы"_s};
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
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                QVERIFY2(!s.trimmed().isEmpty(), place(row, k));
                QVERIFY2(!s.contains(u'\r') && !s.contains(u'\n'), place(row, k) + ": a line break");
            }
            const QStringList answers = answerSet(row);
            QVERIFY2(answers[0] != answers[1] && answers[1] != answers[2], place(row, 1) + ": two equal answers");
            const QString question = text(row, 0).trimmed();
            QVERIFY2(!questions.contains(question), place(row, 0) + ": asked twice");
            questions.insert(question);
        }
    }

    void answerSets()
    {
        // 39-40 and 44-46 offer one set of answers, each row with its own correct one; both groups lie
        // inside one block, so a run asks at most one row of each.
        const QList<QList<int>> sharing{{39, 40}, {44, 45, 46}};
        for (const QList<int>& group : sharing) {
            QSet<QString> correct;
            for (int row : group) {
                QCOMPARE(answerSet(row), answerSet(group.first()));
                QCOMPARE(blockOf(row), blockOf(group.first()));
                correct.insert(text(row, 1));
            }
            QCOMPARE(correct.size(), group.size());
        }
        // No other two rows share their answers.
        for (int a = 0; a < BankRows; ++a)
            for (int b = a + 1; b < BankRows; ++b) {
                const bool sameGroup = std::any_of(sharing.begin(), sharing.end(), [a, b](const QList<int>& g) {
                    return g.contains(a) && g.contains(b);
                });
                if (!sameGroup)
                    QVERIFY2(answerSet(a) != answerSet(b), rowPair(a, b));
            }
    }
};

QTEST_APPLESS_MAIN(TstTorvanN3)
#include "tst_torvan_n3.moc"
