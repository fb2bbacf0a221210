// The compiled torvan_n7 definition, the summary test: its screen texts, pictures, layout and
// blocks, and the form every row of its bank was written in.
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <utility>

#include "definition_facts.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

namespace {

constexpr int BankRows = 140;

constexpr char16_t LeftMark = u'\u2018';
constexpr char16_t RightMark = u'\u2019';

bool hasQuotationMark(const QString& s) { return s.contains(LeftMark) || s.contains(RightMark); }

}  // namespace

// torvan_n7 keeps the texts, tables and bank form it was written with, so that an edit
// of its folder that breaks one of them fails here.
class TstTorvanN7 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: three blanks before, none after") << str(d.CourseTitle) << u"   История Сарвении"_s;
        QTest::newRow("TestTitle: two lines, the first word spelled as stored")
            << str(d.TestTitle)
            << u"Обобшающий тест по Истории Сарвении (6 класс):\r\nИстория Сарвении с древнейших времен до середины XIII в."_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Невская битва 15 июля 1240 года"_s;
        QTest::newRow("ResultsCaption: two blanks") << str(d.ResultsCaption) << u"  Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Рогнеда Рогволодовна"_s;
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
        QTest::addColumn<bool>("formatAsStated");
        const TestDefinition& d = Definition();
        auto add = [](const char* name, const Image& image, ImageFormat format, int w, int h) {
            QTest::newRow(name) << image.width << image.height << w << h
                                << (image.format == format && !image.data.empty());
        };
        add("StartPicture", d.StartPicture, ImageFormat::Jpeg, 217, 158);
        add("ResultsPicture", d.ResultsPicture, ImageFormat::Jpeg, 116, 151);
        add("QuestionScreenPicture: the transparent corner", d.QuestionScreenPicture, ImageFormat::Gif, 3, 3);
    }

    void pictures()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, expectedWidth);
        QFETCH(int, expectedHeight);
        QFETCH(bool, formatAsStated);
        QCOMPARE(width, expectedWidth);
        QCOMPARE(height, expectedHeight);
        QVERIFY(formatAsStated);
    }

    // The only test of both series in which 13 correct answers give 9.
    void gradeAt13() { QCOMPARE(Definition().GradeAt13, 9); }

    void layout()
    {
        struct Expected {
            Screen screen;
            QString control;
            LayoutProperty property;
            int twips;  // every entry but the question box's font
        };
        using enum Screen;
        using enum LayoutProperty;
        QList<Expected> expected{
            {Form1, u"Form1"_s, Width, 8910},   {Form1, u"Form1"_s, Height, 5925},   {Form1, u"Command2"_s, Left, 2640},
            {Form1, u"Command2"_s, Top, 5280},  {Form1, u"Label4"_s, Left, 2625},    {Form1, u"Label4"_s, Top, 5250},
            {Form1, u"Image1"_s, Left, 4560},   {Form1, u"Image1"_s, Top, 2040},     {Form1, u"Image1"_s, Height, 2370},
            {Form1, u"Label1"_s, Left, 240},    {Form1, u"Label1"_s, Width, 8535},   {Form1, u"Label2"_s, Left, 4680},
            {Form1, u"Label2"_s, Top, 1440},    {Form1, u"Label3"_s, Top, 1800},     {Form1, u"Label3"_s, Height, 3015},
            {Form2, u"Form2"_s, Height, 7185},  {Form2, u"Text1"_s, Left, 240},      {Form2, u"Text1"_s, Width, 10575},
            {Form2, u"Text1"_s, Font, 0},       {Form2, u"Text4"_s, Left, 7800},
        };
        // The whole stack of time labels moves right.
        for (int k = 1; k <= 32; ++k)
            expected.append({Form2, u"Label"_s + QString::number(k), Left, 9720});
        expected.append({
            {Form3, u"Form3"_s, Width, 7515},   {Form3, u"Form3"_s, Height, 4065},   {Form3, u"Command1"_s, Top, 3360},
            {Form3, u"Command2"_s, Top, 3375},  {Form3, u"Label11"_s, Top, 3360},    {Form3, u"Image1"_s, Left, 4800},
            {Form3, u"Image1"_s, Top, 840},     {Form3, u"Image1"_s, Width, 1740},   {Form3, u"Image1"_s, Height, 2265},
        });
        const auto entries = Definition().Layout;
        QCOMPARE(entries.size(), std::size_t(expected.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const Expected& x = expected[qsizetype(i)];
            const QByteArray where = "entry " + QByteArray::number(qulonglong(i + 1));
            QVERIFY2(e.screen == x.screen, where);
            QCOMPARE(str(e.control), x.control);
            QVERIFY2(e.property == x.property, where);
            if (x.property == Font) {
                QCOMPARE(str(e.font.face), u"MS Sans Serif"_s);
                QCOMPARE(e.font.points, 12.0);
                QVERIFY2(e.font.bold, where);
            } else {
                QCOMPARE(e.twips, x.twips);
            }
        }
    }

    void blocksAndNoSectionPictures()
    {
        const int expected[15][2] = {{0, 9},    {10, 18},   {19, 29},   {30, 37},   {38, 44},
                                     {45, 53},   {54, 59},   {60, 67},   {68, 76},   {77, 90},
                                     {91, 103},  {104, 117}, {118, 125}, {126, 134}, {135, 139}};
        const TestDefinition& d = Definition();
        QCOMPARE(static_cast<int>(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < 15; ++b) {
            QCOMPARE(int(d.Blocks[std::size_t(b)].FirstIndex), expected[b][0]);
            QCOMPARE(int(d.Blocks[std::size_t(b)].LastIndex), expected[b][1]);
        }
        // The question box takes the width that a section picture would need.
        QVERIFY(d.SectionPictures.empty());
    }

    // Rows 0 to 9 have three blanks before every text; in rows 10 to 99 a question has one
    // to three and an answer two or three; in rows 100 to 139 a question has one or four
    // and an answer one. The table holds the exact count of every row.
    void leadingBlanks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("questionBlanks");
        QTest::addColumn<int>("answerBlanks");
        const int runs[][4] = {
            {0, 9, 3, 3},     {10, 10, 2, 2},   {11, 11, 3, 3},   {12, 12, 2, 2},   {13, 13, 3, 3},
            {14, 14, 2, 2},   {15, 15, 1, 2},   {16, 16, 2, 2},   {17, 18, 1, 2},   {19, 20, 2, 2},
            {21, 25, 1, 2},   {26, 30, 2, 2},   {31, 34, 3, 3},   {35, 41, 2, 2},   {42, 44, 1, 2},
            {45, 93, 2, 2},   {94, 95, 3, 3},   {96, 96, 2, 2},   {97, 97, 1, 2},   {98, 99, 2, 2},
            {100, 100, 4, 1}, {101, 102, 1, 1}, {103, 103, 4, 1}, {104, 104, 1, 1}, {105, 105, 4, 1},
            {106, 109, 1, 1}, {110, 110, 4, 1}, {111, 114, 1, 1}, {115, 115, 4, 1}, {116, 117, 1, 1},
            {118, 118, 4, 1}, {119, 123, 1, 1}, {124, 124, 4, 1}, {125, 127, 1, 1}, {128, 128, 4, 1},
            {129, 132, 1, 1}, {133, 133, 4, 1}, {134, 136, 1, 1}, {137, 137, 4, 1}, {138, 139, 1, 1},
        };
        for (const auto& r : runs)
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

    // Eight texts end with exactly one blank; every other text ends without one.
    void trailingBlanks()
    {
        const QSet<std::pair<int, int>> ending{{119, 0}, {119, 1}, {119, 2}, {121, 0},
                                               {124, 0}, {126, 0}, {129, 0}, {127, 3}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (ending.contains({row, k}) ? 1 : 0), place(row, k));
    }

    // A quotation is marked by typographic single quotation marks: two left ones before
    // the quoted words and two marks after them. They stand in the questions of these rows
    // and, in rows 38, 41 and 136, in every answer too; no text holds an apostrophe, a
    // double quotation mark or a line break.
    void quotationMarks()
    {
        const QSet<int> quoting{0, 2, 38, 41, 55, 59, 66, 75, 118, 127, 130, 135, 136};
        const QSet<int> quotedAnswers{38, 41, 136};
        static const QRegularExpression quotation(u"\u2018\u2018[^\u2018\u2019]+[\u2018\u2019]{2}"_s);
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                const bool expected = k == 0 ? quoting.contains(row) : quotedAnswers.contains(row);
                QVERIFY2(hasQuotationMark(s) == expected, place(row, k));
                QVERIFY2(!QString(s).remove(quotation).contains(LeftMark), place(row, k) + ": a mark outside a pair");
                QVERIFY2(!QString(s).remove(quotation).contains(RightMark), place(row, k) + ": a mark outside a pair");
                QVERIFY2(!s.contains(u'\''), place(row, k) + ": an apostrophe");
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
        QTest::newRow("questions") << 0 << 0 << 33 << 442;
        QTest::newRow("answers") << 1 << 3 << 4 << 87;
    }

    // Characters, leading blanks counted; both ends of each range are reached.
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

    // Eighteen questions ask directly and end with the question mark; every other one is
    // an unfinished sentence without one.
    void directQuestions()
    {
        const QSet<int> direct{3, 13, 23, 26, 34, 50, 56, 64, 69, 87, 96, 97, 98, 110, 122, 125, 131, 137};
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
        QTest::newRow("row 54: the question ends without a dash")
            << 54
            << QStringList{u"  В конце IX в. возникло Древнерусское государство, главным городом которого был"_s,
                           u"  Киев"_s, u"  Новгород"_s, u"  Москва"_s};
        QTest::newRow("row 97: one blank before the question")
            << 97
            << QStringList{u" Какую часть своих доходов князь отдавал церкви после принятия христианства?"_s,
                           u"  десятую"_s, u"  пятую"_s, u"  большую"_s};
    }

    void sampleRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(text(row, k), texts[k]);
    }

    // No empty text, three different answers in a row and no question twice.
    void rowsComplete()
    {
        QSet<QString> questions;
        for (int row = 0; row < BankRows; ++row) {
            for (int k = 0; k < 4; ++k)
                QVERIFY2(!text(row, k).trimmed().isEmpty(), place(row, k));
            const QStringList set = answerSet(row);
            QVERIFY2(set[0] != set[1] && set[1] != set[2], place(row, 1) + ": two equal answers");
            const QString question = text(row, 0).trimmed();
            QVERIFY2(!questions.contains(question), place(row, 0) + ": asked twice");
            questions.insert(question);
        }
    }

    // Three groups of rows offer the same three answers, each row with another one
    // correct; no other two rows share their answers.
    void answerSets()
    {
        const QList<QList<int>> groups{{46, 47, 48}, {79, 80}, {105, 107}};
        QHash<QStringList, QList<int>> rowsBySet;
        for (int row = 0; row < BankRows; ++row)
            rowsBySet[answerSet(row)].append(row);
        QList<QList<int>> shared;
        for (const QList<int>& rows : std::as_const(rowsBySet))
            if (rows.size() > 1)
                shared.append(rows);
        std::sort(shared.begin(), shared.end());
        QByteArray found;
        for (const QList<int>& rows : std::as_const(shared)) {
            found += " {";
            for (int row : rows)
                found += ' ' + QByteArray::number(row);
            found += " }";
        }
        QVERIFY2(shared == groups, "rows sharing their answers:" + found);
        for (const QList<int>& group : groups) {
            QSet<QString> correct;
            for (int row : group)
                correct.insert(text(row, 1).trimmed());
            QVERIFY2(correct.size() == group.size(),
                     "row " + QByteArray::number(group.front()) + ": two rows of a group with one correct answer");
        }
    }
};

QTEST_APPLESS_MAIN(TstTorvanN7)
#include "tst_torvan_n7.moc"
