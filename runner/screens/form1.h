// The start screen: course and test title, conditions, rules, the test's picture, and the
// button that leads to the registration.
#pragma once

#include <QTimer>

#include "controls.h"
#include "random.h"

namespace runner {

class Form1 final : public ScreenWindow {
    Q_OBJECT

public:
    Form1(const TestDefinition& definition, RandomSource& random);

signals:
    void startClicked();
    void closedByPupil();

protected:
    bool closeRequested(bool byProgram) override;

private:
    void BlinkStartFrame();

    RandomSource& random_;
    QPushButton* Command2;
    QTimer* Timer1;
    QLabel* Image1;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
};

}  // namespace runner
