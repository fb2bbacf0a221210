// The question screen, home of the run: the question, its three answers, the answer
// button, the stack of time labels, the praise label and the section pictures.
#pragma once

#include <QTimer>

#include <array>
#include <functional>
#include <vector>

#include "controls.h"
#include "countdown.h"
#include "run_logic.h"

namespace runner {

class Form3;

class Form2 final : public ScreenWindow, private QuestionScreenOps, private CountdownTarget {
    Q_OBJECT

public:
    // Creating the screen runs PrepareRun. `showResults` opens and shows the results screen.
    Form2(const TestDefinition& definition, RandomSource& random, Clock& clock, EventPump& pump, Form3& results,
          std::function<void()> showResults);

    void setPupilLine(const QString& line);
    // Runs the countdown to the end of the run.
    void runCountdown();
    bool runEnded() const override { return logic_.ended(); }
    const TestRun& run() const { return logic_.run(); }

signals:
    // The first time the window becomes active after being shown.
    void firstActivated();
    // The window has closed; the run is over.
    void left();

protected:
    bool event(QEvent* event) override;
    bool closeRequested(bool byProgram) override;

private:
    void BlinkLastLabels();
    QRadioButton* option(int number) const;

    // QuestionScreenOps
    void setQuestionText(Text text) override;
    void setOptionCaption(int option, Text text) override;
    void setOptionTop(int option, int twips) override;
    void setOptionTip(int option, Text tip) override;
    void setOptionColor(int option, Rgb color) override;
    int selectedOption() const override;
    void clearSelection() override;
    void setPraiseVisible(bool visible) override;
    void setPraiseColor(Rgb color) override;
    void setPraiseText(Text text) override;
    void setSectionPictureVisible(int picture, bool visible) override;
    void setCaption(const std::string& caption) override;
    std::string pupilLine() const override;
    void showMessage(const Message& message) override;
    void setResultLabel(int label, const std::string& text) override;
    void closeQuestionScreen() override;
    void showResultsScreen() override;

    // CountdownTarget
    void hideTimeLabel(Text label) override;
    void showTimeUp() override;
    void finishRun() override;

    RandomSource& random_;
    Form3& results_;
    std::function<void()> showResults_;
    bool activated_ = false;

    std::vector<QLabel*> pictures_;  // Picture1 first
    QPushButton* Command2;
    QLineEdit* Text4;
    QLineEdit* Text3;
    QTimer* Timer1;
    QLineEdit* Text2;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    QPlainTextEdit* Text1;
    QLabel* Label33;
    std::array<QLabel*, 33> timeLabels_{};  // by number, Label1 to Label32

    RunLogic logic_;
    Countdown countdown_;
};

}  // namespace runner
