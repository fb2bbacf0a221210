// bench_countdown [seconds [hold_at hold_for]]: registers a pupil in torvan_n1 and leaves
// the question screen alone for the given time (65 s by default), then prints the
// processor time the waiting program used per minute, how late each 15-second step ended,
// and the median and largest lateness of the steps after the first. With hold_at and
// hold_for, "Записать ответ" is pressed with no answer chosen hold_at seconds after the
// registration and its refusal is held open for hold_for seconds: the step it holds is
// reported by how long after the box's close it ended.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "controls.h"
#include "countdown.h"
#include "program_run.h"
#include "random.h"
#include "test_definition.h"

namespace {
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct HideWatch : QObject {
    runner::SteadyClock& clock;
    std::vector<double>& times;
    HideWatch(runner::SteadyClock& c, std::vector<double>& t) : clock(c), times(t) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            times.push_back(clock.now());
        return false;
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 65;
    const double holdAt = argc > 3 ? std::atof(argv[2]) : -1;
    const double holdFor = argc > 3 ? std::atof(argv[3]) : 0;

    runner::ClockSeededRandom random;
    runner::SteadyClock clock;
    runner::ProgramRun program(runner::Definition(), random, clock);
    program.start();
    program.startScreen()->findChild<QPushButton*>("Command2")->click();
    runner::Form4* reg = program.registrationScreen();
    reg->findChild<QLineEdit*>("Text1")->setText("Иванов");
    reg->findChild<QLineEdit*>("Text2")->setText("Пётр");
    reg->findChild<QLineEdit*>("Text3")->setText("6Б");
    const double start = clock.now();
    reg->findChild<QPushButton*>("Command1")->click();

    std::vector<double> hidden;
    HideWatch watch(clock, hidden);
    for (runner::Text name : runner::TimeLabels)
        program.questionScreen()->findChild<QLabel*>(QString::fromUtf8(name.data(), qsizetype(name.size())))
            ->installEventFilter(&watch);

    double boxClosedAt = -1;
    if (holdAt >= 0) {
        QTimer::singleShot(int(holdAt * 1000), [&] {
            program.questionScreen()->findChild<QPushButton*>("Command2")->click();
        });
        QTimer::singleShot(int((holdAt + holdFor) * 1000), [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxClosedAt = clock.now();
                box->button(QMessageBox::Ok)->click();
            }
        });
    }

    double cpuAtStart = 0;
    QTimer::singleShot(0, [&] { cpuAtStart = cpuSeconds(); });
    QTimer::singleShot(int(seconds * 1000), [&] {
        const double cpu = cpuSeconds() - cpuAtStart;
        std::printf("waited_s %.1f\ncpu_s %.4f\ncpu_per_minute_s %.4f\ncore_share_percent %.3f\n", seconds, cpu,
                    cpu * 60 / seconds, cpu / seconds * 100);
        // Each step starts when the one before it ended; the first is timed from the
        // registration click, so it also holds the question screen's creation and showing.
        double previous = start;
        std::vector<double> late;
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            if (boxClosedAt > previous && boxClosedAt <= hidden[i]) {
                std::printf("step %zu held_by_box close_to_hide_ms %.2f\n", i + 1, (hidden[i] - boxClosedAt) * 1000);
            } else {
                const double ms = (hidden[i] - previous - runner::CountdownStep) * 1000;
                std::printf("step %zu late_ms %.2f%s\n", i + 1, ms, i == 0 ? " (from the registration click)" : "");
                if (i > 0)
                    late.push_back(ms);
            }
            previous = hidden[i];
        }
        if (!late.empty()) {
            std::sort(late.begin(), late.end());
            const std::size_t n = late.size();
            const double median = (late[(n - 1) / 2] + late[n / 2]) / 2;
            std::printf("late_ms median %.2f max %.2f over %zu steps\n", median, late.back(), n);
        }
        std::fflush(stdout);
        std::_Exit(0);  // the countdown holds the event loop; nothing is left to save
    });
    return app.exec();
}
