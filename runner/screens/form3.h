// The results screen: who was tested, the counts and the grade, for the teacher.
#pragma once

#include <QTimer>

#include "controls.h"
#include "random.h"

namespace runner {

class Form3 final : public ScreenWindow {
    Q_OBJECT

public:
    Form3(const TestDefinition& definition, RandomSource& random);

    void setPupilLine(const QString& line);
    // Label8 (answers), Label9 (correct answers) or Label10 (grade).
    void setResultLabel(int label, const QString& text);

signals:
    void aboutClicked();
    void exitClicked();

protected:
    // The screen has no close box, and a window manager's close must not take the
    // result away before the teacher has seen it: only the program closes it.
    bool closeRequested(bool byProgram) override { return byProgram; }

private:
    void BlinkExitFrame();

    RandomSource& random_;
    QPushButton* Command1;
    QPushButton* Command2;
    QTimer* Timer1;
    QLabel* Image1;
    QLabel* Label11;
    QLabel* Label5;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
};

}  // namespace runner
