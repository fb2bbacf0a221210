// Drives one program start through its real screens from inside the event loop, as the
// pupil would: clicks, typed boxes, message boxes answered with OK.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "program_run.h"
#include "test_definition.h"

namespace screen_session {

using namespace runner;

// A clock that tests set by hand; frozen, it keeps the countdown from advancing.
class ManualClock final : public Clock {
public:
    double t = 1000;
    double now() override { return t; }
};

struct Box {
    QString text;
    QString title;
    QMessageBox::Icon icon;
};

// Presses OK on every message box as it opens, after recording it and letting the test
// look at the screens while it is open.
class BoxCloser : public QObject {
public:
    QList<Box> boxes;
    std::function<void(const Box&)> whileOpen;

    BoxCloser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QCOMPARE(box->buttons().size(), 1);
            boxes.append({box->text(), box->windowTitle(), box->icon()});
            if (whileOpen)
                whileOpen(boxes.last());
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!c)
        qFatal("no control %s", name);
    return c;
}

inline QString qs(Text t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

// One program start, with steps run one after another from inside the event loop, as the
// countdown holds the thread once the question screen is shown.
struct Session {
    ManualClock manual;
    Clock* clock = &manual;
    ClockSeededRandom random;
    std::unique_ptr<ProgramRun> program;
    BoxCloser closer;
    int resultsShown = 0;
    bool finished = false;

    explicit Session(Clock* fast = nullptr, double speed = 1)
    {
        if (fast)
            clock = fast;
        program = std::make_unique<ProgramRun>(Definition(), random, *clock, speed);
        QObject::connect(program.get(), &ProgramRun::finished, [this] { finished = true; });
        program->start();
    }

    ~Session()
    {
        program.reset();
        QTest::qWait(1);  // deferred deletions
    }

    // `endRun`: close the question screen after the last step if its run is still going.
    void runSteps(std::vector<std::function<void()>> steps, bool endRun = true, int timeoutMs = 20000)
    {
        QEventLoop loop;
        std::size_t next = 0;
        std::function<void()> step = [&] {
            // With the question screen up, the pupil's clicks reach it inside the countdown.
            if (question() && !question()->runEnded() && !program->countdownRunning()) {
                QTimer::singleShot(1, step);
                return;
            }
            if (next == steps.size()) {
                loop.quit();
                // The loop returns once the countdown does: end a run that is still going.
                if (Form2* q = question(); endRun && q && !q->runEnded())
                    q->close();
                return;
            }
            steps[next++]();
            QTimer::singleShot(0, step);
        };
        QTimer::singleShot(0, step);
        QTimer::singleShot(timeoutMs, &loop, [&] {
            QTest::qFail("the steps did not finish in time", __FILE__, __LINE__);
            loop.quit();
        });
        loop.exec();
    }

    void registerPupil(const QString& surname, const QString& name, const QString& cls)
    {
        QTest::mouseClick(child<QPushButton>(program->startScreen(), "Command2"), Qt::LeftButton);
        Form4* form = program->registrationScreen();
        // Typed as the keyboard would insert them (QTest cannot type Cyrillic keys).
        child<QLineEdit>(form, "Text1")->insert(surname);
        child<QLineEdit>(form, "Text2")->insert(name);
        child<QLineEdit>(form, "Text3")->insert(cls);
        watchResults();
        QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    }

    void watchResults()
    {
        struct ShowCounter : QObject {
            int* count;
            ShowCounter(int* c, QObject* parent) : QObject(parent), count(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                *count += e->type() == QEvent::Show;
                return false;
            }
        };
        QTimer::singleShot(0, [this] {
            if (Form3* r = program->resultsScreen())
                r->installEventFilter(new ShowCounter(&resultsShown, r));
        });
    }

    Form2* question() const { return program->questionScreen(); }
    Form3* results() const { return program->resultsScreen(); }

    // Selects option `choice` (1 is the correct answer) and presses "Записать ответ".
    void answer(int choice)
    {
        if (choice)
            QTest::mouseClick(child<QRadioButton>(question(), qPrintable(QStringLiteral("Option%1").arg(choice))),
                              Qt::LeftButton, {}, QPoint(8, 20));
        QTest::mouseClick(child<QPushButton>(question(), "Command2"), Qt::LeftButton);
    }

    QString result(const char* label) const { return child<QLabel>(results(), label)->text(); }
};

}  // namespace screen_session
