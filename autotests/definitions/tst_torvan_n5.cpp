// The compiled torvan_n5 definition: its screen texts, pictures, layout, blocks and
// section pictures, and the form every row of its bank was written in.
#include <QHash>
#include <QList>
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

constexpr int BankRows = 65;

}  // namespace

// torvan_n5 keeps the texts, tables and bank form it was written with, so that an edit
// of its folder that breaks one of them fails here.
class TstTorvanN5 : public QObject {
    Q_OBJECT

private slots:
    // The third line of the title and the second tip write the century as Cyrillic Ha
    // (U+0425) and Latin "III"; the first line writes it in Latin letters only.
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: three blanks before, one after")
            << str(d.CourseTitle) << u"   История Сарвении с древнейших времен до середины XIII в. "_s;
        QTest::newRow("TestTitle: three lines")
            << str(d.TestTitle)
            << u"Тест: \"Раздел III: Средневековые княжества на территории Сарвении в IX — середине XIII в.. \r\n"
               u"Продолжение: §21. Хозяйственные отношения. \r\n"
               u"§22.  Город в IX - середине \u0425III в.\""_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Пахота сохой"_s;
        QTest::newRow("ResultsCaption: 61 blanks")
            << str(d.ResultsCaption) << QString(61, u' ') + u"Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Древний славянский город (реконструкция)"_s;
        const QString tips[] = {
            u"§21. Хозяйственные отношения"_s,
            u"§22. Город в IX - середине \u0425III в."_s,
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
        addPictureRow("StartPicture: ploughing", d.StartPicture, 266, 205);
        addPictureRow("ResultsPicture: the wooden town", d.ResultsPicture, 223, 151);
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
            int twips;  // Left, Top, Width, Height; the one Font entry is checked apart
        };
        using enum Screen;
        using enum LayoutProperty;
        const Expected expected[] = {
            {Form1, "Form1", Width, 8445},    {Form1, "Image1", Left, 4320},   {Form1, "Image1", Top, 2280},
            {Form1, "Image1", Width, 3990},   {Form1, "Image1", Height, 3075}, {Form1, "Label1", Left, 480},
            {Form1, "Label1", Height, 1575},  {Form1, "Label2", Left, 4680},   {Form1, "Label2", Top, 1800},
            {Form2, "Form2", Height, 6945},   {Form2, "Command2", Top, 6480},  {Form2, "Text1", Font, 0},
            {Form3, "Image1", Top, 1200},     {Form3, "Image1", Width, 3345},  {Form3, "Image1", Height, 2265},
            {Form4, "Command1", Top, 2400},   {Form4, "Label1", Left, 240},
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
                QCOMPARE(e.font.points, 12.0);
                QVERIFY2(e.font.bold, where);
            } else {
                QCOMPARE(e.twips, x.twips);
            }
        }
    }

    void blocks()
    {
        const int expected[15][2] = {{0, 4},   {5, 7},   {8, 10},  {11, 13}, {14, 16}, {17, 19}, {20, 25}, {26, 32},
                                     {33, 35}, {36, 40}, {41, 45}, {46, 50}, {51, 54}, {55, 60}, {61, 64}};
        const TestDefinition& d = Definition();
        QCOMPARE(static_cast<int>(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < 15; ++b) {
            QCOMPARE(int(d.Blocks[std::size_t(b)].FirstIndex), expected[b][0]);
            QCOMPARE(int(d.Blocks[std::size_t(b)].LastIndex), expected[b][1]);
        }
    }

    // One picture per paragraph: the first over blocks 1 to 8, the second over blocks 9
    // to 15, together covering every row.
    void sectionPictureRanges()
    {
        const int expected[2][2] = {{0, 32}, {33, 64}};
        const TestDefinition& d = Definition();
        QCOMPARE(d.SectionPictures.size(), std::size(expected));
        for (std::size_t k = 0; k < std::size(expected); ++k) {
            QCOMPARE(int(d.SectionPictures[k].FirstIndex), expected[k][0]);
            QCOMPARE(int(d.SectionPictures[k].LastIndex), expected[k][1]);
        }
        QCOMPARE(int(d.Blocks[7].LastIndex), 32);
        QCOMPARE(int(d.Blocks[8].FirstIndex), 33);
    }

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

    // The questions of rows 46 and 64 and Answer1 of row 57 end with one blank; no other text does.
    void trailingBlanks()
    {
        const QSet<std::pair<int, int>> ending{{46, 0}, {64, 0}, {57, 1}};
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (ending.contains({row, k}) ? 1 : 0), place(row, k));
    }

    // A quotation mark is two apostrophes, opened and closed within one text, in these rows
    // only; no text holds a double quotation mark, a line break or a lone apostrophe.
    void quotationMarks()
    {
        const QSet<int> quoting{4, 6, 29, 33, 37, 41, 43, 50, 51};
        for (int row = 0; row < BankRows; ++row) {
            bool quotes = false;
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                quotes = quotes || s.contains(u"''"_s);
                QVERIFY2(s.count(u"''"_s) % 2 == 0, place(row, k));
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), place(row, k));
                QVERIFY2(!s.contains(u'"') && !s.contains(u'\r') && !s.contains(u'\n'), place(row, k));
            }
            QVERIFY2(quotes == quoting.contains(row), "row " + QByteArray::number(row));
        }
    }

    // Questions 53 to 355 characters, answers 4 to 56, leading blanks counted; the
    // bounds are reached.
    void lengths() { checkLengths(53, 355, 4, 56); }

    // Twelve questions ask directly and end with "?"; the others are unfinished sentences.
    void directQuestions()
    {
        int asking = 0;
        for (int row = 0; row < BankRows; ++row) {
            const QString q = text(row, 0);
            if (q.endsWith(u'?'))
                ++asking;
            QVERIFY2(!q.chopped(1).contains(u'?'), place(row, 0));
        }
        QCOMPARE(asking, 12);
    }

    void sampleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("row 14: a direct question")
            << 14
            << QStringList{u"  Кто, в основном, прял и ткал на домашних промыслах?"_s, u"  Женщины"_s, u"  Дети"_s,
                           u"  Подростки"_s};
        QTest::newRow("row 53: two blanks between its sentences")
            << 53
            << QStringList{u"  Важным общественным местом города был рынок.  Обычно он размещался на берегу реки "
                           u"неподалеку от детинца. Рынок назывался -"_s,
                           u"  торг"_s, u"  базар"_s, u"  толкучка"_s};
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

    // Rows 20 and 21 (coins) and rows 38 and 40 (centuries) each offer one set of answers,
    // each row with its own correct one; no other two rows offer the same answers.
    void answerSets()
    {
        const std::pair<int, int> pairs[] = {{20, 21}, {38, 40}};
        for (const auto& [a, b] : pairs) {
            QCOMPARE(answerSet(b), answerSet(a));
            QVERIFY2(text(a, 1).trimmed() != text(b, 1).trimmed(), rowPair(a, b));
        }
        const QSet<std::pair<int, int>> sharing{std::begin(pairs), std::end(pairs)};
        QHash<QStringList, int> firstRow;
        for (int row = 0; row < BankRows; ++row) {
            const QStringList set = answerSet(row);
            if (firstRow.contains(set))
                QVERIFY2(sharing.contains({firstRow.value(set), row}), repeatsRow(row, firstRow.value(set)));
            else
                firstRow.insert(set, row);
        }
    }
};

QTEST_APPLESS_MAIN(TstTorvanN5)
#include "tst_torvan_n5.moc"
