// Prints, once the first window has been painted, the wall-clock time in nanoseconds and
// the peak resident size in kilobytes, then quits. Built twice: as a bare Qt Widgets
// window, and (BENCH_PROGRAM) as the program torvan_n1 showing its start screen.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#ifdef BENCH_PROGRAM
#include "controls.h"
#include "countdown.h"
#include "program_run.h"
#include "random.h"
#include "test_definition.h"
#endif

namespace {
struct FirstPaint : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !done) {
            done = true;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            std::printf("shown_ns %lld\n", static_cast<long long>(ns));
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
    bool done = false;
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint watch;
#ifdef BENCH_PROGRAM
    app.setQuitOnLastWindowClosed(false);
    runner::ClockSeededRandom random;
    runner::SteadyClock clock;
    runner::ProgramRun program(runner::Definition(), random, clock);
    program.start();
    program.startScreen()->installEventFilter(&watch);
#else
    QWidget window;
    window.resize(524, 405);
    window.installEventFilter(&watch);
    window.show();
#endif
    const int rc = app.exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
    return rc;
}
