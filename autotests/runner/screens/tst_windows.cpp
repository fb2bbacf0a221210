// In real X11 windows (Xvfb, no window manager): the screens are fixed tool windows kept
// off the taskbar and centred, the results screen has no close box, and the question
// screen's first activation starts the countdown.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "controls.h"
#include "program_run.h"
#include "x11_state.h"

using namespace runner;

namespace {
class ManualClock final : public Clock {
public:
    double now() override { return 0; }
};

using x11_state::netWmStates;

void checkFixedToolWindow(QWidget* w, bool closeBox)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->windowFlags() & Qt::Tool);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(bool(w->windowFlags() & Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(netWmStates(w).contains("_NET_WM_STATE_SKIP_TASKBAR"));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((w->geometry().center() - centre).manhattanLength() <= 2, "not centred");
}
}  // namespace

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void screensInRealWindows()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ManualClock clock;
        ClockSeededRandom random;
        ProgramRun program(Definition(), random, clock);
        program.start();
        checkFixedToolWindow(program.startScreen(), true);

        program.startScreen()->findChild<QPushButton*>("Command2")->click();
        Form4* reg = program.registrationScreen();
        checkFixedToolWindow(reg, true);
        for (const char* box : {"Text1", "Text2", "Text3"})
            reg->findChild<QLineEdit*>(box)->setText("x");
        // Once shown, the question screen's countdown holds the event loop, so what
        // follows runs from timers inside it. Without a window manager only the
        // program's own activation can start the countdown.
        bool countdownStarted = false;
        QTimer::singleShot(300, [&] {
            countdownStarted = program.countdownRunning();
            checkFixedToolWindow(program.questionScreen(), true);
            QTimer::singleShot(50, [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    box->findChild<QPushButton*>()->click();
            });
            program.questionScreen()->close();  // the warning, then the results
        });
        reg->findChild<QPushButton*>("Command1")->click();
        QTRY_VERIFY(program.resultsScreen() && program.resultsScreen()->isVisible());
        QVERIFY(countdownStarted);
        QTRY_VERIFY(!program.questionScreen());
        checkFixedToolWindow(program.resultsScreen(), false);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
