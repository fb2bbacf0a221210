// The run logic: grading, block-by-block draws, answer placement, judging and the
// hand-over to the results screen, driven through a recording screen.
#include <QTest>

#include <memory>

#include "fakes.h"
#include "palette.h"
#include "run_logic.h"

using namespace runner;
using namespace fakes;

using Ranges = std::vector<std::pair<int, int>>;
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Ranges)

namespace {

const std::vector<int> FifteenBlocksOfThree(15, 3);

struct Harness {
    OwnedDefinition owned;
    RecordingScreen screen;
    ScriptedRandom random;
    RunLogic logic{owned.definition, screen, random};

    explicit Harness(std::vector<int> blocks = FifteenBlocksOfThree, std::vector<std::pair<int, int>> pictures = {},
                     int gradeAt13 = 8)
        : owned(std::move(blocks), std::move(pictures), gradeAt13)
    {
        screen.onClose = [this] { logic.FinishOnClose(CloseCause::Program); };
    }

    int block(int index) const
    {
        for (int b = 0; b < 15; ++b)
            if (owned.definition.Blocks[b].FirstIndex <= index && index <= owned.definition.Blocks[b].LastIndex)
                return b + 1;
        return 0;
    }

    // Answers the current task with option `choice` (1 right, 2 or 3 wrong).
    void answer(int choice)
    {
        screen.selected = choice;
        logic.RecordAnswer();
    }
};

}  // namespace

class TestRunLogic : public QObject {
    Q_OBJECT

private slots:
    void gradeRule_data()
    {
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("gradeAt13");
        QTest::addColumn<int>("grade");
        QTest::addRow("one answer, wrong") << 1 << 0 << 8 << 1;
        QTest::addRow("one answer, right") << 1 << 1 << 8 << 1;
        QTest::addRow("two answers, both wrong") << 2 << 0 << 8 << 0;
        QTest::addRow("right then wrong") << 2 << 1 << 8 << 1;
        QTest::addRow("two right of two") << 2 << 2 << 8 << 2;
        // From the second answer on only the correct count matters.
        const int table[16] = {0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, -1, 9, 10};
        for (int gradeAt13 : {8, 9})
            for (int correct = 0; correct <= 15; ++correct)
                QTest::addRow("15 answers, %d correct, GradeAt13 %d", correct, gradeAt13)
                    << 15 << correct << gradeAt13 << (correct == 13 ? gradeAt13 : table[correct]);
    }
    void gradeRule()
    {
        QFETCH(int, answered);
        QFETCH(int, correct);
        QFETCH(int, gradeAt13);
        QFETCH(int, grade);
        QCOMPARE(GradeRule(answered, correct, gradeAt13), grade);
    }

    void colorIndexRoundsHalfToEven_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("index");
        QTest::addRow("0") << 0.0 << 15 << 0;
        QTest::addRow("half of the first step goes to 0") << 0.5 / 15 << 15 << 0;
        QTest::addRow("1.5 goes to 2") << 1.5 / 15 << 15 << 2;
        QTest::addRow("2.5 goes to 2") << 2.5 / 15 << 15 << 2;
        QTest::addRow("just above 2.5 goes to 3") << 2.51 / 15 << 15 << 3;
        QTest::addRow("the top reaches 15") << 0.99999 << 15 << 15;
        QTest::addRow("praise: 0.5 goes to 0") << 0.05 << 10 << 0;
        QTest::addRow("praise: 9.5 goes to 10") << 0.95 << 10 << 10;
        QTest::addRow("praise: 8.5 goes to 8") << 0.85 << 10 << 8;
    }
    void colorIndexRoundsHalfToEven()
    {
        QFETCH(double, r);
        QFETCH(int, scale);
        QFETCH(int, index);
        ScriptedRandom random;
        random.script = {r};
        QCOMPARE(drawColorIndex(random, scale), index);
        QCOMPARE(random.log, std::string("u"));  // colours never reseed
    }

    // Every task k asks a question of block k, whatever the generator yields, also for a
    // full 256-row bank and for blocks of a single question.
    void drawsStayInTheirBlocks_data()
    {
        QTest::addColumn<std::vector<int>>("blocks");
        QTest::addColumn<double>("r");
        std::vector<int> full(14, 1);
        full.push_back(256 - 14);
        std::vector<int> bigFirst(15, 1);
        bigFirst[0] = 242;
        std::vector<int> singles(15, 1);
        for (double r : {0.0, 0.5, 0.999999}) {
            QTest::addRow("256 rows, last block large, r=%g", r) << full << r;
            QTest::addRow("256 rows, first block large, r=%g", r) << bigFirst << r;
            QTest::addRow("single-question blocks, r=%g", r) << singles << r;
            QTest::addRow("blocks of three, r=%g", r) << FifteenBlocksOfThree << r;
        }
    }
    void drawsStayInTheirBlocks()
    {
        QFETCH(std::vector<int>, blocks);
        QFETCH(double, r);
        Harness h(blocks);
        h.random.fallback = r;
        h.logic.PrepareRun();
        for (int task = 1; task <= 15; ++task) {
            const int index = h.logic.run().CurrentIndex;
            QCOMPARE(h.block(index), task);
            if (blocks[task - 1] == 1)
                QCOMPARE(index, int(h.owned.definition.Blocks[task - 1].FirstIndex));
            QCOMPARE(h.screen.questionText, "Q" + std::to_string(index));
            QCOMPARE(h.screen.captions[1], "A" + std::to_string(index));
            h.answer(task % 2 ? 1 : 2);
        }
        QVERIFY(h.logic.ended());
    }

    // The r values of the block draw are floor(r * size) + first: the extremes are reached.
    void drawsReachEveryIndexOfABlock()
    {
        Harness h({10, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
        h.random.script = {0.0};
        h.logic.PrepareRun();
        QCOMPARE(int(h.logic.run().CurrentIndex), 0);
        h.random.script = {0.999999};
        h.logic.PrepareRun();
        QCOMPARE(int(h.logic.run().CurrentIndex), 9);
        h.random.script = {0.35};
        h.logic.PrepareRun();
        QCOMPARE(int(h.logic.run().CurrentIndex), 3);
    }

    void placementsAndTooltips_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<QStringList>("tips");
        QTest::addRow("placement 0") << 0.2 << QList<int>{2520, 3960, 5280}
                                     << QStringList{"1-й ответ", "2-й ответ", "3-й ответ"};
        QTest::addRow("placement 1") << 0.5 << QList<int>{3960, 2520, 5280}
                                     << QStringList{"2-й ответ", "1-й ответ", "3-й ответ"};
        QTest::addRow("placement 2") << 0.9 << QList<int>{5280, 3960, 2520}
                                     << QStringList{"3-й ответ", "2-й ответ", "1-й ответ"};
    }
    void placementsAndTooltips()
    {
        QFETCH(double, r);
        QFETCH(QList<int>, tops);
        QFETCH(QStringList, tips);
        Harness h;
        h.random.script = {0.0, r};  // the question draw, then the placement draw
        h.logic.PrepareRun();
        for (int o = 1; o <= 3; ++o) {
            QCOMPARE(h.screen.tops[o], tops[o - 1]);
            QCOMPARE(QString::fromStdString(h.screen.tips[o]), tips[o - 1]);
        }
        QCOMPARE(h.random.log, std::string("RuRu"));  // both draws reseeded
    }

    void refusalChangesNothing()
    {
        Harness h;
        h.random.fallback = 0.4;
        h.logic.PrepareRun();
        h.answer(1);
        h.screen.caption = "before";
        const RecordingScreen before = h.screen;
        const TestRun run = h.logic.run();
        const std::string draws = h.random.log;

        h.answer(0);

        QCOMPARE(h.screen.messages.size(), before.messages.size() + 1);
        const Message& m = h.screen.messages.back();
        QCOMPARE(m.prompt, Text("Вы не выбрали вариант ответа!"));
        QCOMPARE(m.title, Text("Ошибка!"));
        QCOMPARE(m.icon, MessageIcon::Question);
        QCOMPARE(h.logic.run().AnsweredCount, run.AnsweredCount);
        QCOMPARE(h.logic.run().CorrectCount, run.CorrectCount);
        QCOMPARE(h.logic.run().Grade, run.Grade);
        QCOMPARE(h.logic.run().CurrentIndex, run.CurrentIndex);
        QCOMPARE(h.screen.questionText, before.questionText);
        QCOMPARE(h.screen.caption, before.caption);
        for (int o = 1; o <= 3; ++o) {
            QCOMPARE(h.screen.tops[o], before.tops[o]);
            QCOMPARE(h.screen.tips[o], before.tips[o]);
            QVERIFY(h.screen.colors[o] == before.colors[o]);
        }
        QCOMPARE(h.random.log, draws);
    }

    void rightAnswer()
    {
        Harness h;
        h.logic.PrepareRun();
        h.random.log.clear();
        // Praise colour 0.3 * 10 = 3, phrase floor(0.05 * 25) = 1 with its two trailing blanks.
        h.random.script = {0.3, 0.05, 0.0, 0.0};
        bool checked = false;
        h.screen.whileMessageOpen = [&](const Message& m) {
            QCOMPARE(m.prompt, Text("Правильно!"));
            QCOMPARE(m.title, Text(""));  // the program's title
            QCOMPARE(m.icon, MessageIcon::None);
            QVERIFY(h.screen.praiseVisible);
            QVERIFY(h.screen.praiseColor == Palette[3]);
            QCOMPARE(h.screen.praiseText, std::string("В яблочко!  "));
            QVERIFY(h.screen.colors[1] == (Rgb{50, 150, 5}));
            QVERIFY(h.screen.colors[2] == (Rgb{0, 0, 0}));  // untouched so far
            checked = true;
        };
        h.answer(1);
        QVERIFY(checked);
        QVERIFY(!h.screen.praiseVisible);
        for (int o = 1; o <= 3; ++o)
            QVERIFY(h.screen.colors[o] == (Rgb{128, 0, 0}));
        QCOMPARE(h.logic.run().CorrectCount, 1);
        QCOMPARE(h.logic.run().AnsweredCount, 1);
        QCOMPARE(h.logic.run().Grade, 1);
        QCOMPARE(h.screen.selected, 0);
        // Colour not reseeded; phrase, next question and placement reseeded.
        QCOMPARE(h.random.log, std::string("uRuRuRu"));
    }

    void wrongAnswer_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addRow("second answer") << 2;
        QTest::addRow("third answer") << 3;
    }
    void wrongAnswer()
    {
        QFETCH(int, choice);
        Harness h;
        h.logic.PrepareRun();
        bool checked = false;
        h.screen.whileMessageOpen = [&](const Message& m) {
            QCOMPARE(m.prompt, Text("Ошибка!"));
            QCOMPARE(m.title, Text("Увы!"));
            QCOMPARE(m.icon, MessageIcon::Question);
            QVERIFY(h.screen.colors[1] == (Rgb{50, 150, 5}));
            QVERIFY(h.screen.colors[choice] == (Rgb{250, 118, 46}));
            QVERIFY(!h.screen.praiseVisible);
            checked = true;
        };
        h.answer(choice);
        QVERIFY(checked);
        QCOMPARE(h.logic.run().WrongCount, 1);
        QCOMPARE(h.logic.run().Grade, 1);
        h.screen.whileMessageOpen = nullptr;
        h.answer(choice);
        QCOMPARE(h.logic.run().Grade, 0);  // two wrong answers
    }

    void captionsCountTheTasks()
    {
        Harness h;
        h.logic.PrepareRun();
        QCOMPARE(h.screen.caption, std::string());  // task 1 keeps the registration's caption
        h.answer(1);
        QCOMPARE(h.screen.caption, std::string("6Б  Иванов  Пётр    задание 2     из 15"));
        for (int i = 2; i <= 14; ++i)
            h.answer(2);
        QCOMPARE(h.screen.caption, std::string("6Б  Иванов  Пётр    задание 15     из 15"));
        h.answer(1);  // the 15th answer leaves the caption
        QCOMPARE(h.screen.caption, std::string("6Б  Иванов  Пётр    задание 15     из 15"));
    }

    void fifteenthAnswerEndsTheRunOnce()
    {
        Harness h;
        h.logic.PrepareRun();
        for (int i = 1; i <= 14; ++i)
            h.answer(i <= 12 ? 1 : 3);
        QVERIFY(!h.logic.ended());
        const int index = h.logic.run().CurrentIndex;
        const std::string question = h.screen.questionText;
        h.answer(1);
        QVERIFY(h.logic.ended());
        QCOMPARE(int(h.logic.run().CurrentIndex), index);  // no question drawn
        QCOMPARE(h.screen.questionText, question);
        QCOMPARE(h.screen.results[8], std::string("15"));
        QCOMPARE(h.screen.results[9], std::string("13"));
        QCOMPARE(h.screen.results[10], std::string("8"));
        QCOMPARE(h.screen.resultWrites, 1);
        QCOMPARE(h.screen.closes, 1);
        QCOMPARE(h.screen.resultsShown, 1);
        QCOMPARE(h.screen.messages.size(), std::size_t(15));  // no close warning
        h.answer(1);  // a late click changes nothing
        QCOMPARE(h.screen.resultWrites, 1);
        QCOMPARE(h.screen.messages.size(), std::size_t(15));
    }

    void closeRequest_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<QStringList>("results");
        QTest::addRow("before any answer") << 0 << QStringList{"0", "0", "0"};
        QTest::addRow("after one right answer") << 1 << QStringList{"1", "1", "1"};
        QTest::addRow("after three right answers") << 3 << QStringList{"3", "3", "2"};
    }
    void closeRequest()
    {
        QFETCH(int, answers);
        QFETCH(QStringList, results);
        Harness h;
        h.logic.PrepareRun();
        for (int i = 0; i < answers; ++i)
            h.answer(1);
        h.screen.messages.clear();
        h.logic.FinishOnClose(CloseCause::Other);
        QCOMPARE(h.screen.messages.size(), std::size_t(1));
        QCOMPARE(h.screen.messages[0].prompt, Text("Вы не закончили тест!"));
        QCOMPARE(h.screen.messages[0].title, Text("Ошибка!"));
        QCOMPARE(h.screen.messages[0].icon, MessageIcon::Question);
        QCOMPARE(QString::fromStdString(h.screen.results[8]), results[0]);
        QCOMPARE(QString::fromStdString(h.screen.results[9]), results[1]);
        QCOMPARE(QString::fromStdString(h.screen.results[10]), results[2]);
        QCOMPARE(h.screen.resultsShown, 1);
        QVERIFY(h.logic.ended());
        h.logic.FinishOnClose(CloseCause::Other);  // a second request warns and writes nothing
        QCOMPARE(h.screen.messages.size(), std::size_t(1));
        QCOMPARE(h.screen.resultWrites, 1);
    }

    // The picture whose range holds the current question is the only one shown; an index
    // before the first range or a range beyond the bank shows none.
    void sectionPictureChoice_data()
    {
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<QList<int>>("shownPerTask");  // blocks of three: task k asks 3k-3..3k-1
        QTest::addRow("one range per five blocks")
            << Ranges{{0, 14}, {15, 29}, {30, 44}}
            << QList<int>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
        QTest::addRow("first range after block 1, one beyond the bank")
            << Ranges{{3, 41}, {42, 44}, {60, 70}}
            << QList<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
        QTest::addRow("gap in the middle")
            << Ranges{{0, 5}, {12, 44}}
            << QList<int>{1, 1, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
        QTest::addRow("no section pictures") << Ranges{}
                                             << QList<int>(15, 0);
    }
    void sectionPictureChoice()
    {
        QFETCH(Ranges, ranges);
        QFETCH(QList<int>, shownPerTask);
        for (double r : {0.0, 0.999}) {
            Harness h(FifteenBlocksOfThree, ranges);
            h.random.fallback = r;
            h.logic.PrepareRun();
            for (int task = 1; task <= 15; ++task) {
                QCOMPARE(h.screen.visiblePicture(), shownPerTask[task - 1]);
                QCOMPARE(h.screen.pictureVisible.size(), ranges.size());
                h.answer(1);
            }
            QCOMPARE(h.screen.visiblePicture(), shownPerTask[14]);  // stays after the 15th answer
        }
    }
};

QTEST_APPLESS_MAIN(TestRunLogic)
#include "tst_run_logic.moc"
