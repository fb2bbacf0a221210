// A probe linked into a program: once its first window is wholly painted and flushed, it
// prints the wall-clock time in microseconds, the peak resident size in kilobytes and the
// window's size, then quits the program. Linked with runner/main.cpp it measures a real
// program as the pupil starts it; built with BENCH_BARE_WINDOW it is also the main of a
// bare Qt Widgets window of the size given on its command line, quit the same way.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

struct FinishedFirstWindow : QObject {
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (e->type() != QEvent::Paint || done || !window || !window->isWindow())
            return false;
        done = true;
        // The window's paint event comes first; its children are painted and the whole
        // window flushed before the event loop takes its next turn.
        QMetaObject::invokeMethod(
            qApp,
            [window] {
                const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("shown_us %lld\npeak_rss_kb %ld\nsize %d %d\n", static_cast<long long>(us),
                            usage.ru_maxrss, window->width(), window->height());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }
    bool done = false;
};

// Runs as the application object is made, before the program builds its first screen.
void installProbe()
{
    auto* probe = new FinishedFirstWindow;
    probe->setParent(qApp);
    qApp->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

#ifdef BENCH_BARE_WINDOW
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(argc > 2 ? std::atoi(argv[1]) : 524, argc > 2 ? std::atoi(argv[2]) : 405);
    window.show();
    return app.exec();
}
#endif
