// <program>_screenshots <folder>: takes one run of the program through its screens with a
// clock 120 times faster than real time, and writes each screen and message box as PNG;
// in real X11 windows also as the screen shows them, frame included.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
#include <random>

#include "controls.h"
#include "countdown.h"
#include "form2.h"
#include "form3.h"
#include "program_run.h"
#include "random.h"
#include "test_definition.h"
#include "translations.h"

namespace {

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
        // window is on the screen and framed (a window shown just now is neither yet).
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            QElapsedTimer waited;
            waited.start();
            while ((!window->windowHandle() || !window->windowHandle()->isExposed() ||
                    window->frameGeometry() == window->geometry()) &&
                   waited.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::processEvents();  // the first paint after the expose
            if (window->frameGeometry() == window->geometry())
                std::fprintf(stderr, "%s-framed: no frame around the window after %lld ms\n", qPrintable(name),
                             static_cast<long long>(waited.elapsed()));
            QGuiApplication::primaryScreen()
                ->grabWindow(0, window->frameGeometry().x(), window->frameGeometry().y(),
                             window->frameGeometry().width(), window->frameGeometry().height())
                .save(folder_ + "/" + name + "-framed.png");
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
    double uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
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
    runner::installToolkitTranslations();  // as the program does: the boxes' buttons in Russian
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
