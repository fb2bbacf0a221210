// The countdown over the whole 8-minute timeline with a fake clock: labels hidden every
// 15 s of countdown time, message boxes holding it, and every way a run can end writing
// the results exactly once, with nothing touched after the end.
#include <QTest>

#include <functional>
#include <map>

#include "countdown.h"
#include "fakes.h"

using namespace runner;
using namespace fakes;

namespace {

class FakeClock final : public Clock {
public:
    double t = 0;
    double now() override { return t; }
};

// Runs scheduled events (pupil clicks, close requests) when the wait reaches their time;
// with nothing due before `dueTime` it rests until then.
class ScheduledPump final : public EventPump {
public:
    explicit ScheduledPump(FakeClock& clock) : clock_(clock) {}
    std::multimap<double, std::function<void()>> events;
    int passes = 0;

    void serveUntil(double dueTime) override
    {
        ++passes;
        if (!events.empty() && events.begin()->first <= dueTime) {
            auto event = events.extract(events.begin());
            clock_.t = std::max(clock_.t, event.key());
            event.mapped()();
        } else {
            clock_.t = std::max(clock_.t, dueTime);
        }
    }

private:
    FakeClock& clock_;
};

// The question screen as far as the countdown sees it, with its run logic.
struct Run final : CountdownTarget {
    OwnedDefinition owned{std::vector<int>(15, 2)};
    RecordingScreen screen;
    ScriptedRandom random;
    RunLogic logic{owned.definition, screen, random};
    FakeClock clock;
    ScheduledPump pump{clock};
    Countdown countdown{clock, pump, *this};

    std::vector<std::pair<std::string, double>> hidden;  // label, countdown-clock time
    double timeUpAt = -1;
    int finishes = 0;
    int touchedAfterEnd = 0;
    double endedAt = -1;

    Run()
    {
        screen.onClose = [this] { logic.FinishOnClose(CloseCause::Program); };
        logic.PrepareRun();
    }

    bool runEnded() const override { return logic.ended(); }
    void hideTimeLabel(Text label) override
    {
        touchedAfterEnd += logic.ended();
        hidden.emplace_back(std::string(label), clock.t);
    }
    void showTimeUp() override
    {
        touchedAfterEnd += logic.ended();
        timeUpAt = clock.t;
    }
    void finishRun() override
    {
        touchedAfterEnd += logic.ended();
        ++finishes;
        logic.WriteResults();
        logic.GoToResults();
    }

    // At `time`, a click on "Записать ответ" with option `choice`; its message box stays
    // open for `holdSeconds`.
    void answerAt(double time, int choice, double holdSeconds = 0)
    {
        pump.events.emplace(time, [this, choice, holdSeconds] {
            screen.selected = choice;
            screen.whileMessageOpen = [this, holdSeconds](const Message&) { clock.t += holdSeconds; };
            logic.RecordAnswer();
            screen.whileMessageOpen = nullptr;
            if (logic.ended() && endedAt < 0)
                endedAt = clock.t;
        });
    }
    void closeAt(double time)
    {
        pump.events.emplace(time, [this] {
            logic.FinishOnClose(CloseCause::Other);
            endedAt = clock.t;
        });
    }

    void run(double start = 0)
    {
        clock.t = start;
        countdown.RunCountdown();
    }
};

}  // namespace

class TestCountdown : public QObject {
    Q_OBJECT

private slots:
    void leftAloneRunsEightMinutes_data()
    {
        QTest::addColumn<double>("start");
        QTest::addRow("clock at 0") << 0.0;
        QTest::addRow("clock far from 0, as across midnight") << 86399.75;
    }
    void leftAloneRunsEightMinutes()
    {
        QFETCH(double, start);
        Run r;
        r.run(start);
        QCOMPARE(r.hidden.size(), std::size_t(32));
        for (std::size_t i = 0; i < TimeLabels.size(); ++i) {
            QCOMPARE(r.hidden[i].first, std::string(TimeLabels[i]));
            QCOMPARE(r.hidden[i].second - start, 15.0 * double(i + 1));
        }
        QCOMPARE(r.hidden.back().first, std::string("Label4"));  // "00-15" goes last
        QCOMPARE(r.timeUpAt - start, 480.0);
        QCOMPARE(r.finishes, 1);
        QCOMPARE(r.clock.t - start, 481.0);
        QCOMPARE(r.screen.results[8], std::string("0"));
        QCOMPARE(r.screen.results[9], std::string("0"));
        QCOMPARE(r.screen.results[10], std::string("0"));
        QCOMPARE(r.screen.resultWrites, 1);
        QCOMPARE(r.screen.resultsShown, 1);
        QCOMPARE(r.screen.closes, 1);
        QVERIFY(r.screen.messages.empty());
    }

    // "06-00" (Label24) is due at 2:15; a box held open 40 s from 2:05 keeps it until the
    // box closes at 2:45, and the next time then stays a full 15 s.
    void messageBoxHoldsTheCountdown()
    {
        Run r;
        r.answerAt(125, 1, 40);
        r.run();
        auto at = [&](const std::string& label) {
            for (auto& [l, t] : r.hidden)
                if (l == label)
                    return t;
            return -1.0;
        };
        QCOMPARE(at("Label25"), 120.0);
        QCOMPARE(at("Label24"), 165.0);
        QCOMPARE(at("Label23"), 180.0);
        QCOMPARE(r.timeUpAt, 510.0);
        QCOMPARE(r.clock.t, 511.0);
        QCOMPARE(r.screen.results[8], std::string("1"));
        QCOMPARE(r.screen.resultWrites, 1);
    }

    void fifteenthAnswerStopsTheCountdown()
    {
        Run r;
        for (int i = 0; i < 14; ++i)
            r.answerAt(10 + 13 * i, 1);
        r.answerAt(200, 2);  // 3:20
        r.run();
        QCOMPARE(r.endedAt, 200.0);
        QCOMPARE(r.hidden.size(), std::size_t(13));  // the last at 3:15
        QCOMPARE(r.hidden.back().second, 195.0);
        QCOMPARE(r.timeUpAt, -1.0);
        QCOMPARE(r.finishes, 0);
        QCOMPARE(r.touchedAfterEnd, 0);
        QCOMPARE(r.screen.resultWrites, 1);
        QCOMPARE(r.screen.resultsShown, 1);
        QCOMPARE(r.screen.results[8], std::string("15"));
        QCOMPARE(r.screen.results[9], std::string("14"));
        QCOMPARE(r.screen.results[10], std::string("9"));
        QCOMPARE(r.clock.t, 200.0);  // stopped at its next reading
    }

    void closeRequestEndsTheRun_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("labelsHidden");
        QTest::addRow("during the first step") << 3.0 << 0;
        QTest::addRow("during 06-00") << 130.0 << 8;
        QTest::addRow("during the pause after the time-up") << 480.5 << 32;
    }
    void closeRequestEndsTheRun()
    {
        QFETCH(double, time);
        QFETCH(int, labelsHidden);
        Run r;
        r.closeAt(time);
        r.run();
        QCOMPARE(int(r.hidden.size()), labelsHidden);
        QCOMPARE(r.finishes, 0);
        QCOMPARE(r.touchedAfterEnd, 0);
        QCOMPARE(r.screen.messages.size(), std::size_t(1));
        QCOMPARE(r.screen.messages[0].prompt, Text("Вы не закончили тест!"));
        QCOMPARE(r.screen.resultWrites, 1);
        QCOMPARE(r.screen.resultsShown, 1);
        QCOMPARE(r.clock.t, time);
    }

    void answerDuringTheTimeUpPauseIsCounted()
    {
        Run r;
        r.answerAt(480.5, 1);
        r.run();
        QCOMPARE(r.finishes, 1);
        QCOMPARE(r.screen.results[8], std::string("1"));
        QCOMPARE(r.screen.results[9], std::string("1"));
        QCOMPARE(r.screen.results[10], std::string("1"));
        QCOMPARE(r.screen.resultWrites, 1);
        QCOMPARE(r.clock.t, 481.0);
    }

    // Each pass over events is followed by a clock reading, so a step ends within one
    // pass of its due time however the passes fall.
    void stepsEndAtTheirDueTimeWithManyPasses()
    {
        Run r;
        for (int i = 0; i < 2000; ++i)
            r.pump.events.emplace(0.1 * i + 0.05, [] {});  // e.g. timer ticks
        r.run();
        QCOMPARE(r.hidden[0].second, 15.0);
        QCOMPARE(r.hidden[12].second, 195.0);
        QVERIFY(r.pump.passes > 2000);
        QCOMPARE(r.finishes, 1);
    }
};

QTEST_APPLESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
