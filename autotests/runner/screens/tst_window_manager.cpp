// In real X11 windows managed by openbox (see with_openbox): what a window manager does to
// the screens. They stay off the taskbar also when shown again after the credit, a
// minimised screen comes straight back, and every message box shows its prompt on one
// line and its title whole.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

#include "credit.h"
#include "screen_session.h"
#include "x11_state.h"

using namespace screen_session;

namespace {

using x11_state::connection;
using x11_state::netWmStates;

bool offTaskbar(QWidget* w)
{
    const QStringList states = netWmStates(w);
    return states.contains("_NET_WM_STATE_SKIP_TASKBAR") && states.contains("_NET_WM_STATE_SKIP_PAGER");
}

// Mapped, with every ancestor mapped: on the screen, not minimised or withdrawn.
bool viewable(QWidget* w)
{
    auto* reply = xcb_get_window_attributes_reply(
        connection(), xcb_get_window_attributes(connection(), xcb_window_t(w->winId())), nullptr);
    const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return result;
}

// The height of the title bar that the window manager puts above the window, 0 while it
// has put no frame around it.
int titleBarHeight(QWidget* w)
{
    xcb_connection_t* c = connection();
    const xcb_atom_t property = x11_state::atom("_NET_FRAME_EXTENTS");
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(w->winId()), property, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    int top = 0;
    if (reply && xcb_get_property_value_length(reply) == 16)
        top = int(static_cast<const std::uint32_t*>(xcb_get_property_value(reply))[2]);  // left, right, top, bottom
    std::free(reply);
    return top;
}

bool framed(QWidget* w) { return titleBarHeight(w) > 0; }

// Counts the times the window manager minimises a window.
class MinimiseWatcher : public QObject {
public:
    int count = 0;
    explicit MinimiseWatcher(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowStateChange && (static_cast<QWidget*>(o)->windowState() & Qt::WindowMinimized))
            ++count;
        return false;
    }
};

// Minimises the screen as the window menu's "Iconify" would; it comes back as it was.
void minimiseAndSeeItBack(QWidget* w)
{
    QTRY_VERIFY(viewable(w) && framed(w) && w->isActiveWindow());
    const QRect place = w->geometry();
    QWidget* focus = w->focusWidget();
    auto* watcher = new MinimiseWatcher(w);
    QCOMPARE(QProcess::execute("xdotool", {"windowminimize", QString::number(w->winId())}), 0);
    QTRY_COMPARE(watcher->count, 1);
    QTRY_VERIFY_WITH_TIMEOUT(viewable(w) && !(w->windowState() & Qt::WindowMinimized), 5000);
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(w->geometry(), place);
    QVERIFY(w->focusWidget() == focus);
    QVERIFY(offTaskbar(w));
    delete watcher;
}

void fillAndRegister(Session& s, Form4* reg)
{
    for (const char* box : {"Text1", "Text2", "Text3"})
        child<QLineEdit>(reg, box)->insert("x");
    s.watchResults();
    QTest::mouseClick(child<QPushButton>(reg, "Command1"), Qt::LeftButton);
}

}  // namespace

class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs an X display with openbox");
    }

    // Hidden for the credit, the results screen is withdrawn and the window manager drops
    // its states; shown again, it must still have no taskbar entry.
    void resultsScreenStaysOffTheTaskbarAfterTheCredit()
    {
        Session s;
        s.runSteps({[&] { s.registerPupil("Иванов", "Пётр", "6Б"); }, [&] { s.question()->close(); }, [&] {}});
        Form3* r = s.results();
        QTRY_VERIFY(viewable(r) && framed(r));
        QVERIFY(offTaskbar(r));

        for (int credit = 1; credit <= 2; ++credit) {
            s.closer.whileOpen = [&](const Box&) {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QTRY_VERIFY(framed(box));
                QTRY_VERIFY(!viewable(r));
            };
            QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
            QCOMPARE(s.closer.boxes.last().text, qs(CreditText));
            QTRY_VERIFY(viewable(r) && framed(r));
            QTRY_VERIFY_WITH_TIMEOUT(offTaskbar(r), 3000);
        }
    }

    // The screens offer no minimise box, yet a window manager's menu minimises them; with
    // no taskbar entry to bring one back, it must come back by itself, and the run go on.
    void minimisedScreenComesBack_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addRow("start screen") << 1;
        QTest::addRow("registration screen") << 4;
        QTest::addRow("question screen") << 2;
    }

    void minimisedScreenComesBack()
    {
        QFETCH(int, screen);
        Session s;
        if (screen == 1) {
            minimiseAndSeeItBack(s.program->startScreen());
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(child<QPushButton>(s.program->startScreen(), "Command2"), Qt::LeftButton);
            QVERIFY(s.program->registrationScreen());
            QTRY_VERIFY(viewable(s.program->registrationScreen()));
            return;
        }
        QTest::mouseClick(child<QPushButton>(s.program->startScreen(), "Command2"), Qt::LeftButton);
        Form4* reg = s.program->registrationScreen();
        if (screen == 4) {
            minimiseAndSeeItBack(reg);
            if (QTest::currentTestFailed())
                return;
            s.runSteps({[&] { fillAndRegister(s, reg); }, [&] { QTRY_VERIFY(s.question() && viewable(s.question())); }});
            return;
        }
        int answered = 0;
        s.runSteps({[&] { fillAndRegister(s, reg); },
                    [&] {
                        minimiseAndSeeItBack(s.question());
                        if (QTest::currentTestFailed())
                            return;
                        s.answer(1);
                        answered = s.question()->run().AnsweredCount;
                    }});
        QCOMPARE(answered, 1);
        QVERIFY(s.results()->isVisible());
    }

    // Every message box of a run, in real windows under a window manager: the prompt on one
    // line, and the box wide enough for the title bar to show the title whole beside the
    // window manager's icon and buttons (each about as wide as the bar is high).
    void messageBoxesShowWhole()
    {
        Session s;
        QStringList seen;
        s.closer.whileOpen = [&](const Box& shown) {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QTRY_VERIFY(viewable(box) && framed(box));
            auto* prompt = box->findChild<QLabel*>("qt_msgbox_label");
            QVERIFY(prompt);
            const QFontMetrics metrics = prompt->fontMetrics();
            QVERIFY2(prompt->height() < 2 * metrics.lineSpacing(), qPrintable(shown.text));
            QVERIFY2(prompt->width() >= metrics.horizontalAdvance(shown.text), qPrintable(shown.text));

            QFont titleFont = box->font();
            titleFont.setBold(true);
            const int titleBar = titleBarHeight(box);
            QVERIFY2(box->width() >= QFontMetrics(titleFont).horizontalAdvance(shown.title) + 5 * titleBar,
                     qPrintable(shown.title));
            seen << shown.text;
        };
        s.runSteps({[&] {
                        QTest::mouseClick(child<QPushButton>(s.program->startScreen(), "Command2"), Qt::LeftButton);
                        Form4* reg = s.program->registrationScreen();
                        QTest::mouseClick(child<QPushButton>(reg, "Command1"), Qt::LeftButton);
                        fillAndRegister(s, reg);
                    },
                    [&] {
                        s.answer(0);
                        s.answer(1);
                        s.answer(2);
                        s.question()->close();
                    },
                    [&] {}});
        QTest::mouseClick(child<QPushButton>(s.results(), "Command1"), Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"Необходимо заполнить все поля: Фамилия, Имя, Класс",
                                    "Вы не выбрали вариант ответа!", "Правильно!", "Ошибка!",
                                    "Вы не закончили тест!", qs(CreditText)}));
    }
};

QTEST_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
