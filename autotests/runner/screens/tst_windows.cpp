// In real X11 windows (Xvfb, no window manager): the screens are fixed tool windows kept
// off the taskbar and centred, the results screen has no close box, and the question
// screen's first activation starts the countdown.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "controls.h"
#include "program_run.h"

using namespace runner;

namespace {
class ManualClock final : public Clock {
public:
    double now() override { return 0; }
};

QStringList netWmStates(QWidget* w)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    auto atom = [c](const char* name) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(w->winId()), atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr);
    QStringList names;
    if (reply) {
        auto* atoms = static_cast<xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
            auto* n = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
            names << QString::fromLatin1(xcb_get_atom_name_name(n), xcb_get_atom_name_name_length(n));
            std::free(n);
        }
        std::free(reply);
    }
    return names;
}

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
