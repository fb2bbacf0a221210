// The logic of one run: drawing questions block by block, judging answers, grading,
// and handing over to the results screen. It reaches the screens only through
// QuestionScreenOps, so it runs and is tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "messages.h"
#include "random.h"
#include "test_definition.h"

namespace runner {

struct TestRun {
    std::uint8_t CurrentIndex = 0;
    int CorrectCount = 0;
    int WrongCount = 0;
    int AnsweredCount = 0;
    int CorrectOption = 1;
    int Grade = 0;
};

// Tops of Option1, Option2, Option3 in twips, by placement.
inline constexpr std::array<std::array<int, 3>, 3> AnswerLayout{{
    {2520, 3960, 5280},
    {3960, 2520, 5280},
    {5280, 3960, 2520},
}};
inline constexpr std::array<int, 3> SlotTops{2520, 3960, 5280};
inline constexpr std::array<Text, 3> SlotTips{"1-й ответ", "2-й ответ", "3-й ответ"};

inline constexpr Rgb CorrectAnswerColor{50, 150, 5};
inline constexpr Rgb WrongChoiceColor{250, 118, 46};
inline constexpr Rgb NormalAnswerColor{128, 0, 0};

inline constexpr Text TaskCaptionPiece = "    задание ";
inline constexpr Text OfTasksCaptionPiece = "     из 15";

inline constexpr std::array<Text, 25> PraisePhrases{
    "Ну, конечно!",
    "В яблочко!  ",
    "Прекрасно!",
    "Абсолютно точно!",
    "Гениально!  ",
    "Вы не ошиблись! ",
    "Да, действительно это так!",
    "Вы на верном пути",
    "Полностью с Вами согласен!",
    "Молодец! Так держать.",
    "Интуиция Вас не подвела!",
    "Я тоже так думаю!",
    "Знание - сила!  ",
    "Совершенно верно!",
    "Здорово!",
    "Экстра-класс!",
    "Великолепно!",
    "Удивительно!",
    "Круто!",
    "Обалденно!",
    "Бесподобно!",
    "Браво!",
    "Хвалю!",
    "Молодцом!",
    "Впечатляюще!",
};

// What the run logic does to the screens. Options are numbered 1 to 3, section
// pictures 1 to 8, result labels 8 to 10.
class QuestionScreenOps {
public:
    virtual ~QuestionScreenOps() = default;
    virtual void setQuestionText(Text text) = 0;
    virtual void setOptionCaption(int option, Text text) = 0;
    virtual void setOptionTop(int option, int twips) = 0;
    virtual void setOptionTip(int option, Text tip) = 0;
    virtual void setOptionColor(int option, Rgb color) = 0;
    virtual int selectedOption() const = 0;  // 0 when none is selected
    virtual void clearSelection() = 0;
    virtual void setPraiseVisible(bool visible) = 0;
    virtual void setPraiseColor(Rgb color) = 0;
    virtual void setPraiseText(Text text) = 0;
    virtual void setSectionPictureVisible(int picture, bool visible) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string pupilLine() const = 0;
    // Modal; returns when the box is closed.
    virtual void showMessage(const Message& message) = 0;
    virtual void setResultLabel(int label, const std::string& text) = 0;
    // The program's own close of the question screen.
    virtual void closeQuestionScreen() = 0;
    // Creates the results screen if needed and shows it; showing it twice changes nothing.
    virtual void showResultsScreen() = 0;
};

int GradeRule(int answeredCount, int correctCount, int gradeAt13);

// The block (0 to 14) that holds `index`, tested in the order that drawing needs:
// block 1 by its end alone, then blocks 2 to 14; -1 for an index of block 15.
int BlockBeforeLast(const TestDefinition& definition, int index);

// The section picture (1 to 8) whose range holds `index`, or 0.
int SectionPictureFor(const TestDefinition& definition, int index);

enum class CloseCause : std::uint8_t { Program, Other };

class RunLogic {
public:
    RunLogic(const TestDefinition& definition, QuestionScreenOps& screen, RandomSource& random);

    void PrepareRun();
    void RecordAnswer();
    // A close request has reached the question screen; the close always goes ahead.
    void FinishOnClose(CloseCause cause);
    void WriteResults();
    void GoToResults();

    const TestRun& run() const { return run_; }
    // True from the moment the question screen starts to go away.
    bool ended() const { return ended_; }

private:
    void DrawNextQuestion();
    void ShowSectionPicture();
    void ShowQuestion();
    void ArrangeAnswers();

    const TestDefinition& definition_;
    QuestionScreenOps& screen_;
    RandomSource& random_;
    TestRun run_;
    bool ended_ = false;
};

}  // namespace runner
