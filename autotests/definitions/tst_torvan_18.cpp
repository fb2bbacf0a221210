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

constexpr int BankRows = 60;

}  // namespace

// The compiled torvan_18 definition keeps its screen texts, pictures, layout, blocks and section
// pictures, and every bank row keeps the form it was written in, so that an edit that breaks one
// fails here.
class TstTorvan18 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: five blanks, two before V and before XIII")
            << str(d.CourseTitle) << u"     История Средних веков  V -  XIII вв"_s;
        QTest::newRow("TestTitle: an en dash, a blank before the line break")
            << str(d.TestTitle)
            << u"Тест: \"Раздел III. Цивилизации Азии, Африки и Америки в V – XIII вв\". \r\nЧасть 1"_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Мекка"_s;
        QTest::newRow("ResultsCaption: six blanks") << str(d.ResultsCaption) << u"      Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Минарет Кутб-Минар в Дели"_s;
        QTest::newRow("program title") << str(ProgramTitle()) << u"torvan_18"_s;
        const QString tips[] = {
            u"§23. Возникновение ислама и Арабский халифат"_s,
            u"§ 24. Арабо-исламская культура "_s,
            u"§ 25. Иран и Средняя Азия"_s,
            u"§ 26. Индийская цивилизация "_s,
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

    // The title is counted as a pupil sees it: 79 characters, the line break's two included.
    void testTitleLength() { QCOMPARE(chars(str(Definition().TestTitle)), 79); }

    void pictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<int>("expectedHeight");
        QTest::addColumn<bool>("jpeg");
        const TestDefinition& d = Definition();
        addPictureRow("StartPicture", d.StartPicture, 184, 203);
        addPictureRow("ResultsPicture", d.ResultsPicture, 170, 189);
        addPictureRow("QuestionScreenPicture: the cover marked 19", d.QuestionScreenPicture, 104, 134);
        for (std::size_t k = 0; k < d.SectionPictures.size(); ++k)
            addPictureRow("section picture " + QByteArray::number(qulonglong(k + 1)), d.SectionPictures[k].Picture,
                          106, 135);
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
            int twips;  // Left, Top, Width, Height; the one font is "MS Sans Serif", 9.75 pt, bold
        };
        using enum Screen;
        using enum LayoutProperty;
        const Expected expected[] = {
            {Form1, "Image1", Width, 2760},   {Form1, "Image1", Height, 3045},   {Form2, "Form2", Height, 7200},
            {Form2, "Picture1", Width, 1575}, {Form2, "Picture2", Width, 1575},  {Form2, "Picture3", Width, 1575},
            {Form2, "Picture4", Width, 1575}, {Form2, "Picture1", Height, 2055}, {Form2, "Picture2", Height, 2055},
            {Form2, "Picture3", Height, 2055}, {Form2, "Picture4", Height, 2055}, {Form2, "Text1", Left, 1680},
            {Form2, "Text1", Width, 9135},    {Form2, "Label33", Left, 120},     {Form3, "Image1", Left, 4440},
            {Form3, "Image1", Top, 840},      {Form3, "Image1", Width, 2550},    {Form3, "Image1", Height, 2835},
            {Form4, "Label3", Font, 0},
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
                QCOMPARE(e.font.points, 9.75);
                QVERIFY2(e.font.bold, where);
            } else {
                QCOMPARE(e.twips, x.twips);
            }
        }
    }

    void blocks()
    {
        const int expected[15][2] = {{0, 2},   {3, 9},   {10, 14}, {15, 17}, {18, 20}, {21, 26}, {27, 30}, {31, 33},
                                     {34, 37}, {38, 41}, {42, 44}, {45, 48}, {49, 52}, {53, 56}, {57, 59}};
        const TestDefinition& d = Definition();
        QCOMPARE(static_cast<int>(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < 15; ++b) {
            QCOMPARE(int(d.Blocks[std::size_t(b)].FirstIndex), expected[b][0]);
            QCOMPARE(int(d.Blocks[std::size_t(b)].LastIndex), expected[b][1]);
        }
    }

    // Four pictures over runs of whole blocks that together cover every row, so that the
    // cover marked 19 never shows.
    void sectionPictureRanges()
    {
        const int expected[4][2] = {{0, 20}, {21, 30}, {31, 44}, {45, 59}};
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
            {0, 9, 3, 3}, {10, 27, 2, 2}, {28, 39, 1, 2}, {40, 41, 2, 2},
            {42, 42, 1, 2}, {43, 43, 2, 2}, {44, 44, 3, 2}, {45, 59, 2, 2},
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

    // Only the questions of rows 3 and 10 end with a blank, and with exactly one.
    void trailingBlanks()
    {
        const QSet<int> trailing{3, 10};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (k == 0 && trailing.contains(row) ? 1 : 0), place(row, k));
    }

    // A quotation mark is two apostrophes, in exactly these nine texts and always in pairs; no
    // text holds a double quotation mark, a line break or a lone apostrophe.
    void quotationMarks()
    {
        const std::set<std::pair<int, int>> quoting{{21, 0}, {27, 1}, {27, 2}, {27, 3}, {28, 0},
                                                    {34, 0}, {35, 0}, {36, 0}, {37, 0}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                QVERIFY2(s.contains(u"''"_s) == (quoting.count({row, k}) == 1), place(row, k));
                QVERIFY2(s.count(u"''"_s) % 2 == 0, place(row, k));
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), place(row, k));
                QVERIFY2(!s.contains(u'"') && !s.contains(u'\r') && !s.contains(u'\n'), place(row, k));
            }
    }

    // Questions 33 to 392 characters, answers 5 to 123, blanks counted; the bounds are reached.
    void lengths() { checkLengths(33, 392, 5, 123); }

    // Eleven questions ask directly and end with a question mark; the others are unfinished
    // sentences and hold none.
    void directQuestions()
    {
        int direct = 0;
        for (int row = 0; row < BankRows; ++row) {
            const QString q = text(row, 0).trimmed();
            if (q.endsWith(u'?'))
                ++direct;
            else
                QVERIFY2(!q.contains(u'?'), place(row, 0));
        }
        QCOMPARE(direct, 11);
    }

    void sampleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("row 14") << 14
                                << QStringList{u"  Кто остановил продвижение арабов в Европу?"_s, u"  франки"_s,
                                               u"  греки"_s, u"  римляне"_s};
        QTest::newRow("row 55") << 55
                                << QStringList{u"  Где на территории Индии образовался Делийский султанат?"_s,
                                               u"  В северной Индии"_s, u"  В южной Индии"_s,
                                               u"  В юго-восточной Индии"_s};
    }

    void sampleRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(row, k), texts[k]);
    }

    // No empty text, three different answers in a row, no question twice.
    void answersAndQuestions()
    {
        QSet<QString> questions;
        for (int row = 0; row < BankRows; ++row) {
            for (int k = 0; k < 4; ++k)
                QVERIFY2(!text(row, k).trimmed().isEmpty(), place(row, k));
            const QString question = text(row, 0).trimmed();
            QVERIFY2(!questions.contains(question), place(row, 0));
            questions.insert(question);
            const QStringList set = answerSet(row);
            QVERIFY2(set[0] != set[1] && set[1] != set[2], place(row, 1));
        }
    }

    // Four pairs of rows offer the same three answers, two of them with the same correct one;
    // no other two rows share their answers.
    void sharedAnswers_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("sameCorrect");
        QTest::newRow("rows 41 and 42: the Mongol ruler of Iran") << 41 << 42 << true;
        QTest::newRow("rows 47 and 59: India") << 47 << 59 << true;
        QTest::newRow("rows 35 and 37: the scholars and poets") << 35 << 37 << false;
        QTest::newRow("rows 40 and 44: the years") << 40 << 44 << false;
    }

    void sharedAnswers()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, sameCorrect);
        QCOMPARE(answerSet(a), answerSet(b));
        QCOMPARE(text(a, 1) == text(b, 1), sameCorrect);
    }

    void noOtherSharedAnswers()
    {
        const std::set<std::pair<int, int>> pairs{{41, 42}, {47, 59}, {35, 37}, {40, 44}};
        QHash<QStringList, int> seen;
        for (int row = 0; row < BankRows; ++row) {
            const QStringList set = answerSet(row);
            if (seen.contains(set))
                QVERIFY2(pairs.count({seen.value(set), row}) == 1, repeatsRow(row, seen.value(set)));
            else
                seen.insert(set, row);
        }
        QCOMPARE(seen.size(), BankRows - int(pairs.size()));
    }
};

QTEST_APPLESS_MAIN(TstTorvan18)
#include "tst_torvan_18.moc"
