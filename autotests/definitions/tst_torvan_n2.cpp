// The compiled torvan_n2 definition: its screen texts, pictures, layout, blocks and
// section pictures, and the form every row of its bank was written in.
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

// torvan_n2 keeps the texts, tables and bank form it was written with, so that an edit
// of its folder that breaks one of them fails here.
class TstTorvanN2 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: three blanks before, one after")
            << str(d.CourseTitle) << u"   История Сарвении с древнейших времен до середины XIII в. "_s;
        QTest::newRow("TestTitle: one line break, after a blank; em dash in V—IX")
            << str(d.TestTitle)
            << u"Тест: \"Раздел II: Жизнь населения сарвенских земель в раннем средневековье (V\u2014IX вв.). "
               u"\r\nНачало. §§8 - 10\"."_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Заселение славянами территории Сарвении"_s;
        QTest::newRow("ResultsCaption: four blanks") << str(d.ResultsCaption) << u"    Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip")
            << str(d.ResultsPictureTip) << u"Восточнославянские объединения племен на территории Сарвении"_s;
        const QString tips[] = {u"§ 8. Балты на территории Сарвении"_s, u"§ 9. Происхождение и расселение славян"_s,
                                u"§ 10. Восточнославянские племена на территории Сарвении"_s};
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
        addPictureRow("StartPicture", d.StartPicture, 251, 217);
        addPictureRow("ResultsPicture", d.ResultsPicture, 247, 217);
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
            {Form1, "Form1", Width, 8445, 0},    {Form1, "Command2", Font, 0, 9.75}, {Form1, "Image1", Left, 4560, 0},
            {Form1, "Image1", Width, 3765, 0},   {Form1, "Image1", Height, 3255, 0}, {Form1, "Label1", Left, 480, 0},
            {Form2, "Form2", Height, 7245, 0},   {Form2, "Command2", Font, 0, 9.75}, {Form2, "Text1", Font, 0, 12},
            {Form3, "Image1", Width, 3705, 0},   {Form4, "Command1", Left, 840, 0},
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
        const std::pair<int, int> blocks[] = {{0, 2},   {3, 5},   {6, 10},  {11, 14}, {15, 18},
                                              {19, 21}, {22, 24}, {25, 31}, {32, 35}, {36, 38},
                                              {39, 40}, {41, 43}, {44, 46}, {47, 50}, {51, 54}};
        const TestDefinition& d = Definition();
        QCOMPARE(d.QuestionBank.size(), std::size_t(BankRows));
        for (int b = 0; b < TasksPerRun; ++b) {
            const QByteArray where = "block " + QByteArray::number(b + 1);
            QVERIFY2(d.Blocks[b].FirstIndex == blocks[b].first, where);
            QVERIFY2(d.Blocks[b].LastIndex == blocks[b].second, where);
        }
        // One picture per paragraph, each over whole blocks: 1-5, 6-11 and 12-15, covering the whole bank.
        const std::pair<int, int> sections[] = {{0, 18}, {19, 40}, {41, 54}};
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
        QTest::newRow("rows 10-19") << 10 << 19 << 2 << 2;
        QTest::newRow("row 20: one before each answer") << 20 << 20 << 2 << 1;
        QTest::newRow("rows 21-27") << 21 << 27 << 2 << 2;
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
        const QSet<std::pair<int, int>> ending{{5, 0}, {37, 0}, {53, 0}, {54, 0}, {13, 3}, {36, 3}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (ending.contains({row, k}) ? 1 : 0), place(row, k));
    }

    void apostrophes()
    {
        // (row, text) holding a quotation mark, always written as two apostrophes.
        const QSet<std::pair<int, int>> quoting{{11, 0}, {20, 0}, {20, 1}, {20, 2}, {20, 3}, {21, 0}, {48, 0}};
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
        QTest::newRow("questions") << 0 << 0 << 43 << 341;
        QTest::newRow("answers") << 1 << 3 << 6 << 46;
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

    void sampleRow()
    {
        const QString row19[] = {u"  Территория, которую первоначально населял тот или иной народ -"_s,
                                 u"  Прародина"_s, u"  Родина"_s, u"  Отчизна"_s};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(19, k), row19[k]);
    }

    void directQuestions()
    {
        int direct = 0;
        for (int row = 0; row < BankRows; ++row)
            direct += text(row, 0).endsWith(u'?');
        QCOMPARE(direct, 10);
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
        // No two rows share their set of answers, although single answers recur.
        for (int a = 0; a < BankRows; ++a)
            for (int b = a + 1; b < BankRows; ++b)
                QVERIFY2(answerSet(a) != answerSet(b), rowPair(a, b));
    }
};

QTEST_APPLESS_MAIN(TstTorvanN2)
#include "tst_torvan_n2.moc"
