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

constexpr int BankRows = 65;

}  // namespace

// The compiled torvan_16 definition keeps its screen texts, pictures, layout and blocks, and
// every bank row keeps the form it was written in, so that an edit that breaks one fails here.
class TstTorvan16 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: three blanks, two before V and before XIII")
            << str(d.CourseTitle) << u"   История Средних веков  V -  XIII вв"_s;
        QTest::newRow("TestTitle: a blank, then the line break")
            << str(d.TestTitle)
            << u"Тест: \"Раздел II. Славяне в Раннем и Высоком средневековье\". \r\nЧасть 1"_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Славяне и их первые государства"_s;
        QTest::newRow("ResultsCaption: three blanks") << str(d.ResultsCaption) << u"   Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip: en dash after the name, em dash between the years")
            << str(d.ResultsPictureTip) << u"Ольга Мудрая \u2013 княгиня Киевская. Годы правления 945\u2014966"_s;
        QTest::newRow("program title") << str(ProgramTitle()) << u"torvan_16"_s;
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
        addPictureRow("StartPicture: the settlement map", d.StartPicture, 217, 216);
        addPictureRow("ResultsPicture: Princess Olga", d.ResultsPicture, 197, 188);
        addPictureRow("QuestionScreenPicture: this test's own unnumbered cover", d.QuestionScreenPicture, 104, 132);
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
            int twips;  // Left, Top, Width, Height; a Font is always "MS Sans Serif", 9.75 pt, bold
        };
        using enum Screen;
        using enum LayoutProperty;
        const Expected expected[] = {
            {Form1, "Image1", Top, 2160},    {Form2, "Form2", Height, 7215},  {Form2, "Command2", Left, 4800},
            {Form2, "Label33", Left, 360},   {Form2, "Label33", Top, 6600},   {Form2, "Label33", Width, 4335},
            {Form2, "Text1", Left, 1680},    {Form2, "Text1", Width, 9135},   {Form3, "Image1", Left, 4200},
            {Form3, "Image1", Top, 840},     {Form3, "Image1", Width, 2955},  {Form3, "Image1", Height, 2820},
            {Form4, "Label1", Font, 0},      {Form4, "Label2", Font, 0},      {Form4, "Label3", Font, 0},
        };
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[i];
            const QByteArray where = "entry " + QByteArray::number(qulonglong(i + 1)) + " (" + x.control + ")";
            QVERIFY2(e.screen == x.screen && e.control == x.control && e.property == x.property, where);
            if (x.property == Font)
                QVERIFY2(e.font.face == "MS Sans Serif" && e.font.points == 9.75 && e.font.bold, where);
            else
                QVERIFY2(e.twips == x.twips, where);
        }
    }

    void blocks()
    {
        const std::pair<int, int> expected[TasksPerRun] = {
            {0, 4},   {5, 8},   {9, 11},  {12, 15}, {16, 19}, {20, 27}, {28, 31}, {32, 35},
            {36, 41}, {42, 44}, {45, 48}, {49, 52}, {53, 56}, {57, 60}, {61, 64},
        };
        const TestDefinition& d = Definition();
        QCOMPARE(int(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < TasksPerRun; ++b) {
            const QByteArray where = "block " + QByteArray::number(b + 1);
            QVERIFY2(d.Blocks[b].FirstIndex == expected[b].first, where);
            QVERIFY2(d.Blocks[b].LastIndex == expected[b].second, where);
        }
    }

    // The question screen shows only its own picture, at every question.
    void noSectionPictures() { QVERIFY(Definition().SectionPictures.empty()); }

    void leadingBlanks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("questionBlanks");
        QTest::addColumn<int>("answerBlanks");
        const int ranges[][4] = {
            {0, 9, 3, 3}, {10, 27, 2, 2}, {28, 40, 1, 2}, {41, 41, 2, 2}, {42, 42, 1, 2}, {43, 64, 2, 2},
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

    // Exactly these five texts end with one blank; every other text ends with a visible character.
    void trailingBlanks()
    {
        const std::set<std::pair<int, int>> trailing{{5, 0}, {53, 0}, {15, 3}, {55, 3}, {62, 2}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (trailing.count({row, k}) ? 1 : 0), place(row, k));
    }

    // A quotation mark is two apostrophes, in these eleven rows only; no text holds a double
    // quotation mark, a lone apostrophe or a line break.
    void quotationMarks()
    {
        const QSet<int> quoting{4, 36, 45, 52, 53, 56, 57, 58, 61, 63, 64};
        QCOMPARE(quoting.size(), 11);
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

    // Some texts keep two blanks between words; nothing may close them up.
    void doubleBlanksBetweenWords()
    {
        int texts = 0;
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                if (text(row, k).trimmed().contains(u"  "_s))
                    ++texts;
        QVERIFY(texts > 0);
    }

    // Questions 69 to 396 characters, answers 5 to 59, blanks counted; both bounds are reached.
    void lengths() { checkLengths(69, 396, 5, 59); }

    // Seven rows ask directly; every other question is a sentence that the answer completes.
    void directQuestions()
    {
        const QSet<int> direct{12, 16, 17, 18, 44, 57, 61};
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
        QTest::newRow("row 5: the question ends with a blank")
            << 5
            << QStringList{u"   Славяне свои поселения укрепляли валами и рвами. Они обычно селились "_s,
                           u"   по берегам рек"_s, u"   в непроходимых лесах"_s, u"   на возвышенностях"_s};
        QTest::newRow("row 18: a direct question")
            << 18
            << QStringList{u"  В честь кого из славянских просветителей названа славянская азбука?"_s, u"  Кирилла"_s,
                           u"  Мефодия"_s, u"  Фотия"_s};
    }

    void sampleRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(row, k), texts[k]);
    }

    // No empty text, three different answers in a row, no question twice.
    void rowsComplete()
    {
        QSet<QString> questions;
        for (int row = 0; row < BankRows; ++row) {
            for (int k = 0; k < 4; ++k)
                QVERIFY2(!text(row, k).trimmed().isEmpty(), place(row, k));
            const QStringList set = answerSet(row);
            QVERIFY2(set[0] != set[1] && set[1] != set[2], place(row, 1));
            const QString question = text(row, 0).trimmed();
            QVERIFY2(!questions.contains(question), place(row, 0));
            questions.insert(question);
        }
    }

    // Rows 27 and 29 (the Czech and the Polish dynasty) offer the same three answers, each with
    // its own correct one; no other two rows share their answers. Some correct answers return
    // as distractors elsewhere.
    void answerSets()
    {
        QCOMPARE(answerSet(27), answerSet(29));
        QVERIFY(text(27, 1) != text(29, 1));
        QHash<QStringList, int> sets;
        for (int row = 0; row < BankRows; ++row) {
            const QStringList set = answerSet(row);
            if (row != 29)
                QVERIFY2(!sets.contains(set), repeatsRow(row, sets.value(set)));
            sets.insert(set, row);
        }
        const auto isDistractor = [](const QString& answer, int row) {
            return text(row, 2) == answer || text(row, 3) == answer;
        };
        QVERIFY(isDistractor(text(55, 1), 38));
        QVERIFY(isDistractor(text(55, 1), 61));
        QVERIFY(isDistractor(text(30, 1), 36));
    }
};

QTEST_APPLESS_MAIN(TstTorvan16)
#include "tst_torvan_16.moc"
