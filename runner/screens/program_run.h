// One run of the program, from the start screen through registration and the questions to
// the results: the four screens in their order, created on first use and destroyed when
// left, with the run's countdown in the event loop.
#pragma once

#include <QObject>
#include <QPointer>

#include "countdown.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "qt_event_pump.h"
#include "random.h"
#include "test_definition.h"

namespace runner {

class ProgramRun final : public QObject {
    Q_OBJECT

public:
    ProgramRun(const TestDefinition& definition, RandomSource& random, Clock& clock,
                double clockSecondsPerSecond = 1.0);
    ~ProgramRun() override;

    // Creates and shows the start screen.
    void start();

    Form1* startScreen() const { return form1_; }
    Form4* registrationScreen() const { return form4_; }
    Form2* questionScreen() const { return form2_; }
    Form3* resultsScreen() const { return form3_; }
    bool countdownRunning() const { return countdownRunning_; }

signals:
    // The program is to end now: a start or registration screen was closed, or "Выход".
    void finished();

private:
    void OpenRegistration();
    void RegisterPupil();
    void runCountdown();
    void questionScreenLeft();
    void showResults();
    void ShowAbout();
    void ExitProgram();
    void endProgram();

    const TestDefinition& definition_;
    RandomSource& random_;
    Clock& clock_;
    QtEventPump pump_;
    QPointer<Form1> form1_;
    QPointer<Form4> form4_;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    bool countdownRunning_ = false;
};

}  // namespace runner
