// The compiled torvan_n4 definition: its screen texts, pictures, layout, blocks and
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

constexpr int BankRows = 80;

}  // namespace

// torvan_n4 keeps the texts, tables and bank form it was written with, so that an edit
// of its folder that breaks one of them fails here.
class TstTorvanN4 : public QObject {
    Q_OBJECT

private slots:
    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const TestDefinition& d = Definition();
        QTest::newRow("CourseTitle: four blanks before, one after")
            << str(d.CourseTitle) << u"    История Сарвении с древнейших времен до середины XIII в. "_s;
        QTest::newRow("TestTitle: em dash, two full stops, one line break after a blank")
            << str(d.TestTitle)
            << u"Тест: \"Раздел III: Средневековые княжества на территории Сарвении в IX — середине XIII в.. \r\nНачало: §§ 15 - 20\"."_s;
        QTest::newRow("StartPictureTip") << str(d.StartPictureTip) << u"Князь Всеслав Чародей"_s;
        QTest::newRow("ResultsCaption: 61 blanks")
            << str(d.ResultsCaption) << QString(61, u' ') + u"Результат тестирования"_s;
        QTest::newRow("ResultsPictureTip") << str(d.ResultsPictureTip) << u"Князь Владимир Полоцкий"_s;
        const QString tips[] = {
            u"§ 15. Государственность восточных славян"_s,
            u"§ 16. Полоцкое княжество в IX—XI вв. "_s,
            u"§ 17. Полоцкая земля в XII — середине XIII в."_s,
            u"§ 18. Туровское княжество"_s,
            u"§ 19. Посожье, Берестейская земля и Понёманье"_s,
            u"§ 20. Внешняя опасность в первой половине XIII в.\r\n"_s,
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

    void testTitleLength() { QCOMPARE(chars(str(Definition().TestTitle)), 113); }

    void pictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<int>("expectedHeight");
        QTest::addColumn<bool>("jpeg");
        const TestDefinition& d = Definition();
        addPictureRow("StartPicture: the coin", d.StartPicture, 217, 217);
        addPictureRow("ResultsPicture: the statue", d.ResultsPicture, 138, 217);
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
            {Form1, "Form1", Width, 8445}, {Form1, "Image1", Left, 4680}, {Form1, "Image1", Height, 3255},
            {Form1, "Label1", Left, 480},  {Form2, "Text1", Font, 0},     {Form3, "Image1", Left, 4680},
            {Form3, "Image1", Width, 2070},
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
        const int expected[15][2] = {{0, 6},   {7, 12},  {13, 17}, {18, 25}, {26, 31}, {32, 36}, {37, 40}, {41, 46},
                                     {47, 51}, {52, 58}, {59, 62}, {63, 66}, {67, 69}, {70, 73}, {74, 79}};
        const TestDefinition& d = Definition();
        QCOMPARE(static_cast<int>(d.QuestionBank.size()), BankRows);
        for (int b = 0; b < 15; ++b) {
            QCOMPARE(int(d.Blocks[std::size_t(b)].FirstIndex), expected[b][0]);
            QCOMPARE(int(d.Blocks[std::size_t(b)].LastIndex), expected[b][1]);
        }
    }

    // Five pictures, one per paragraph, each over a run of whole blocks (1-3, 4, 5-7,
    // 8-9, 10-15), together covering every row, so the corner picture never shows. The
    // sixth, for the paragraph that the title announces last, lies above the bank and
    // never shows.
    void sectionPictureRanges()
    {
        const int expected[6][2] = {{0, 17}, {18, 25}, {26, 40}, {41, 51}, {52, 79}, {87, 255}};
        const TestDefinition& d = Definition();
        QCOMPARE(d.SectionPictures.size(), std::size(expected));
        for (std::size_t k = 0; k < std::size(expected); ++k) {
            const SectionPicture& p = d.SectionPictures[k];
            QCOMPARE(int(p.FirstIndex), expected[k][0]);
            QCOMPARE(int(p.LastIndex), expected[k][1]);
            if (p.FirstIndex < d.QuestionBank.size()) {
                QVERIFY(startsBlock(p.FirstIndex));
                QVERIFY(endsBlock(p.LastIndex));
            }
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
            {0, 9, {3, 3, 3, 3}},   {10, 15, {2, 2, 2, 2}}, {16, 16, {2, 3, 2, 2}}, {17, 27, {2, 2, 2, 2}},
            {28, 40, {1, 2, 2, 2}}, {41, 41, {2, 2, 2, 2}}, {42, 42, {1, 2, 2, 2}}, {43, 65, {2, 2, 2, 2}},
            {66, 66, {2, 2, 2, 1}}, {67, 74, {2, 2, 2, 2}}, {75, 79, {1, 2, 2, 2}},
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

    // Only the question of row 15 ends with a blank, and with exactly one.
    void trailingBlanks()
    {
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k)
                QVERIFY2(blanksAfter(text(row, k)) == (k == 0 && row == 15 ? 1 : 0), place(row, k));
    }

    // A quotation mark is two apostrophes, opened and closed within one text, in 15 texts;
    // no text holds a double quotation mark, a line break or a lone apostrophe.
    void quotationMarks()
    {
        int quoting = 0;
        for (int row = 0; row < BankRows; ++row)
            for (int k = 0; k < 4; ++k) {
                const QString s = text(row, k);
                if (s.contains(u"''"_s))
                    ++quoting;
                QVERIFY2(s.count(u"''"_s) % 2 == 0, place(row, k));
                QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), place(row, k));
                QVERIFY2(!s.contains(u'"') && !s.contains(u'\r') && !s.contains(u'\n'), place(row, k));
            }
        QCOMPARE(quoting, 15);
    }

    // Questions 50 to 385 characters, answers 5 to 67, leading blanks counted; the
    // bounds are reached.
    void lengths() { checkLengths(50, 385, 5, 67); }

    // Eleven questions ask directly and end with "?"; the others are unfinished sentences.
    void directQuestions()
    {
        int asking = 0;
        for (int row = 0; row < BankRows; ++row) {
            const QString q = text(row, 0);
            if (q.endsWith(u'?'))
                ++asking;
            QVERIFY2(!q.chopped(1).contains(u'?'), place(row, 0));
        }
        QCOMPARE(asking, 11);
    }

    void sampleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("row 5: three blanks everywhere")
            << 5
            << QStringList{u"   В конце IX в. возникло Древнерусское государство, главным городом которого был"_s,
                           u"   Киев"_s, u"   Новгород"_s, u"   Полоцк"_s};
        QTest::newRow("row 49: a direct question")
            << 49
            << QStringList{u"  Что, по свидетельству летописца, помогло защитникам Турова отстоять свой город?"_s,
                           u"  Мор среди коней противника"_s, u"  Наводнение"_s, u"  Солнечное затмение"_s};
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

    // Rows 54 and 55 offer one set with one correct answer, rows 59 and 61 one set with
    // different correct answers; no other two rows offer the same answers.
    void answerSets()
    {
        QCOMPARE(answerSet(55), answerSet(54));
        QCOMPARE(text(55, 1).trimmed(), text(54, 1).trimmed());
        QCOMPARE(answerSet(61), answerSet(59));
        QVERIFY(text(61, 1).trimmed() != text(59, 1).trimmed());
        const QSet<std::pair<int, int>> sharing{{54, 55}, {59, 61}};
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

QTEST_APPLESS_MAIN(TstTorvanN4)
#include "tst_torvan_n4.moc"
