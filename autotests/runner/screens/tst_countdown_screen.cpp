// The countdown in the real event loop, on the question screen, with the clock running
// 2000 times faster: the time labels go in their order, none before its 15 s are up,
// "Время вышло!" comes after the last and the results a second later; a message box held
// open keeps the time where it stands, and once it is closed the step it held ends and
// the next lasts its full 15 s. Only order and lower bounds are asserted, in the
// countdown's own clock: how late a step ends depends on the machine and is measured by
// bench/bench_countdown.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

#include "form2.h"
#include "form3.h"
#include "qt_event_pump.h"
#include "random.h"
#include "test_definition.h"
#include "time_label_table.h"

using namespace runner;
using screen_session::TimeLabelTable;

namespace {

constexpr double Speed = 2000;

// The fast clock, remembering the countdown's last reading.
class ReadingClock final : public Clock {
public:
    FastClock fast{Speed};
    double last = 0;
    double now() override { return last = fast.now(); }
};

struct Change {
    QString control;
    double at;  // the countdown's last clock reading when it happened
};

// Notes each time label hidden and "Время вышло!" shown, with the reading that led to it.
class ChangeWatch final : public QObject {
public:
    ChangeWatch(Form2& screen, ReadingClock& clock) : clock_(clock)
    {
        for (const auto& [name, caption] : TimeLabelTable)
            screen.findChild<QLabel*>(name)->installEventFilter(this);
        screen.findChild<QLineEdit*>("Text4")->installEventFilter(this);
    }
    std::vector<Change> changes;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool text4 = o->objectName() == "Text4";
        if ((e->type() == QEvent::Hide && !text4) || (e->type() == QEvent::Show && text4))
            changes.push_back({o->objectName(), clock_.last});
        return false;
    }

private:
    ReadingClock& clock_;
};

// The run left alone to the time-up, or with what `duringRun` starts; returns the
// changes in order and the reading at which the results were shown.
struct CountdownRun {
    ReadingClock clock;
    QtEventPump pump{clock, Speed};
    ClockSeededRandom random;
    Form3 results{Definition(), random};
    double resultsAt = -1;
    Form2 screen{Definition(), random, clock, pump, results, [this] { resultsAt = clock.last; }};
    ChangeWatch watch{screen, clock};
    double startedAt = 0;

    void run()
    {
        screen.showScreen();
        startedAt = clock.now();
        screen.runCountdown();
    }
};

// What a pupil sees in order: the 32 times from "08-00" down, then "Время вышло!"; each
// change comes at least 15 s after the one before, whatever the machine.
void checkOrderAndSteps(const CountdownRun& r)
{
    QStringList expected, seen;
    for (const auto& [name, caption] : TimeLabelTable)
        expected << name;
    expected << "Text4";
    for (const Change& c : r.watch.changes)
        seen << c.control;
    QCOMPARE(seen, expected);
    double stepStart = r.startedAt;
    for (int k = 0; k < 32; ++k) {
        const double length = r.watch.changes[k].at - stepStart;
        QVERIFY2(length >= 15, qPrintable(QStringLiteral("step %1 ended %2 s after its start").arg(k + 1).arg(length)));
        stepStart = r.watch.changes[k].at;
    }
    QVERIFY(r.watch.changes[32].at >= r.watch.changes[31].at);
    QVERIFY2(r.resultsAt >= r.watch.changes[32].at + 1, "results before the 1-s pause was over");
}

}  // namespace

class TestCountdownScreen : public QObject {
    Q_OBJECT

private slots:
    void leftAloneToTheTimeUp()
    {
        CountdownRun r;
        r.run();
        checkOrderAndSteps(r);
        QVERIFY(!r.screen.isVisible());
    }

    // "Записать ответ" with no answer chosen opens a refusal; it is held open for 100 ms,
    // which the fast clock makes 200 s, well beyond the end of the step it opened in.
    void heldMessageBoxStopsTheTime()
    {
        CountdownRun r;
        double openedAt = -1, closedAt = -1;
        QElapsedTimer held;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (openedAt < 0) {
                openedAt = r.clock.fast.now();
                held.start();
            } else if (held.elapsed() >= 100) {
                closedAt = r.clock.fast.now();
                box->button(QMessageBox::Ok)->click();
            }
        });
        closer.start(2);
        QTimer::singleShot(5, [&] { r.screen.findChild<QPushButton*>("Command2")->click(); });
        r.run();

        QVERIFY(openedAt >= 0 && closedAt >= openedAt + 15);
        checkOrderAndSteps(r);
        std::size_t after = 0;
        while (after < r.watch.changes.size() && r.watch.changes[after].at < closedAt) {
            QVERIFY2(r.watch.changes[after].at <= openedAt, "a time label went while the box was open");
            ++after;
        }
        // The steps after the box's close each last their full 15 s: nothing is made up.
        QVERIFY(after < 32);
        QVERIFY(r.watch.changes[31].at >= closedAt + 15 * double(31 - after));
    }
};

QTEST_MAIN(TestCountdownScreen)
#include "tst_countdown_screen.moc"
