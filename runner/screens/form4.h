// The registration screen: surname, first name and class.
#pragma once

#include "controls.h"

namespace runner {

class Form4 final : public ScreenWindow {
    Q_OBJECT

public:
    explicit Form4(const TestDefinition& definition);

    QString surname() const { return Text1->text(); }
    QString firstName() const { return Text2->text(); }
    QString className() const { return Text3->text(); }

signals:
    void registerClicked();
    void closedByPupil();

protected:
    bool closeRequested(bool byProgram) override;

private:
    QPushButton* Command1;
    QLineEdit* Text3;
    QLineEdit* Text2;
    QLineEdit* Text1;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label1;
};

}  // namespace runner
