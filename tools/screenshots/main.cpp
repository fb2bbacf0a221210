// <program>_screenshots <folder>: takes one run of the program through its screens with a
// clock 120 times faster than real time, and writes each screen and message box as PNG;
// in real X11 windows also as the screen shows them, frame included.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "controls.h"
#include "countdown.h"
#include "form2.h"
#include "form3.h"
#include "program_run.h"
#include "random.h"
#include "test_definition.h"

#ifdef SCREENSHOTS_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// The window is on the screen inside a frame of the window manager's: the X server has it
// reparented away from the root and viewable. Qt learns the frame's size before the frame
// is shown, so its frame geometry alone does not tell.
bool shownInAFrame(QWidget* window)
{
#ifdef SCREENSHOTS_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->windowHandle())
        return false;
    xcb_connection_t* c = x11->connection();
    const auto id = xcb_window_t(window->winId());
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool shown = tree && attributes && tree->parent != tree->root &&
                       attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(tree);
    std::free(attributes);
    return shown && window->frameGeometry() != window->geometry();
#else
    return window->frameGeometry() != window->geometry();
#endif
}

class Recorder : public QObject {
public:
    explicit Recorder(QString folder) : folder_(std::move(folder))
    {
        QDir().mkpath(folder_);
        titles_.setFileName(folder_ + "/captions.txt");
        titles_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }

    void save(QWidget* window, const QString& name)
    {
        window->grab().save(folder_ + "/" + name + ".png");
        // In real windows also the frame that the window manager draws around it, once the
        // window is on the screen and framed, and active if it is to be (a window shown just
        // now is none of these yet, and its title bar is drawn inactive). A window manager
        // need not activate a window again after a box over it closes: that wait is short.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            auto framed = [window] {
                return window->windowHandle() && window->windowHandle()->isExposed() && shownInAFrame(window);
            };
            const QWidget* modal = QApplication::activeModalWidget();
            const bool shouldBeActive = !modal || modal == window;
            QElapsedTimer waited;
            waited.start();
            while ((!framed() && waited.elapsed() < 3000) ||
                   (shouldBeActive && !window->isActiveWindow() && waited.elapsed() < 300))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::processEvents();  // the first paint after the expose
            if (!framed())
                std::fprintf(stderr, "%s-framed: no frame around the window after %lld ms\n", qPrintable(name),
                             static_cast<long long>(waited.elapsed()));
            // The window manager draws the frame anew as the window turns active, after the
            // window learns of it: the grab is taken once it stays the same.
            auto grabFramed = [window] {
                const QRect frame = window->frameGeometry();
                return QGuiApplication::primaryScreen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .toImage();
            };
            QImage framedImage = grabFramed();
            for (int tries = 0; tries < 10; ++tries) {
                QElapsedTimer pause;
                pause.start();
                while (pause.elapsed() < 40)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                QImage again = grabFramed();
                const bool same = again == framedImage;
                framedImage = std::move(again);
                if (same)
                    break;
            }
            framedImage.save(folder_ + "/" + name + "-framed.png");
        }
        QTextStream(&titles_) << name << ": [" << window->windowTitle() << "]\n";
        titles_.flush();
    }

    // Grabs each message box (and the screen behind it) as it opens, then presses OK.
    void watchMessageBoxes(std::function<QWidget*()> screen)
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer, screen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer->stop();
            // In real windows the window manager frames a box a moment after it opens.
            const int settle = QGuiApplication::platformName() == QLatin1String("xcb") ? 300 : 0;
            QTimer::singleShot(settle, box, [this, box, timer, screen] {
                const QString name = QStringLiteral("box-%1").arg(++boxes_, 2, 10, QChar('0'));
                save(box, name);
                if (QWidget* behind = screen(); behind && behind->isVisible())
                    save(behind, name + "-behind");
                box->button(QMessageBox::Ok)->click();
                timer->start();
            });
        });
        timer->start(30);
    }

private:
    QString folder_;
    QFile titles_;
    int boxes_ = 0;
};

// The same draws on every run, so that two builds' screenshots can be compared pixel by pixel.
class FixedSeedRandom final : public runner::RandomSource {
public:
    double uniform() override { return runner::unitInterval(engine_); }
    void reseedFromClock() override { engine_.seed(++reseeds_); }

private:
    std::mt19937_64 engine_{0};
    std::uint64_t reseeds_ = 0;
};

template <typename T>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");

    FixedSeedRandom random;
    runner::FastClock clock(120);
    runner::ProgramRun program(runner::Definition(), random, clock, clock.speed());
    Recorder recorder(folder);
    QWidget* current = nullptr;
    recorder.watchMessageBoxes([&] { return current; });

    auto later = [](int ms, std::function<void()> step) { QTimer::singleShot(ms, step); };
    QObject::connect(&program, &runner::ProgramRun::finished, &app, [] { QCoreApplication::exit(0); });
    program.start();
    later(300, [&] {
        current = program.startScreen();
        recorder.save(current, "1-start");
        child<QPushButton>(current, "Command2")->click();
        current = program.registrationScreen();
        child<QLineEdit>(current, "Text1")->setText("Иванова");
        child<QLineEdit>(current, "Text2")->setText("Мария");
        recorder.save(current, "2-registration");
        child<QPushButton>(current, "Command1")->click();  // refused: no class
        later(300, [&] {
            child<QLineEdit>(current, "Text3")->setText("6А");
            child<QPushButton>(current, "Command1")->click();
            current = program.questionScreen();
            later(300, [&] {
                recorder.save(current, "3-question");
                child<QRadioButton>(current, "Option1")->setChecked(true);
                child<QPushButton>(current, "Command2")->click();  // right
                child<QRadioButton>(current, "Option2")->setChecked(true);
                child<QPushButton>(current, "Command2")->click();  // wrong
                recorder.save(current, "4-next-question");
                auto* poll = new QTimer(&app);
                QObject::connect(poll, &QTimer::timeout, [&, poll, timeUpSaved = false]() mutable {
                    runner::Form2* q = program.questionScreen();
                    if (!timeUpSaved && q && child<QLineEdit>(q, "Text4")->isVisible()) {
                        recorder.save(q, "5-time-up");
                        timeUpSaved = true;
                    }
                    if (program.resultsScreen() && program.resultsScreen()->isVisible()) {
                        poll->stop();
                        current = program.resultsScreen();
                        later(300, [&] {
                            recorder.save(current, "6-results");
                            child<QPushButton>(current, "Command1")->click();  // the credit
                            child<QPushButton>(current, "Command2")->click();
                        });
                    }
                });
                poll->start(2);
            });
        });
    });
    return app.exec();
}
