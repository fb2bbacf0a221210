#include "run_logic.h"

#include <cmath>

namespace runner {

int GradeRule(int answeredCount, int correctCount, int gradeAt13)
{
    if (answeredCount < 2)
        return 1;
    switch (correctCount) {
    case 2: return 2;
    case 13: return gradeAt13;
    case 14: return 9;
    case 15: return 10;
    default:
        // No half occurs for 0 to 15 correct, so round-half-even equals nearbyint here.
        return static_cast<int>(std::nearbyint(10.0 * correctCount / TasksPerRun));
    }
}

int BlockBeforeLast(const TestDefinition& definition, int index)
{
    const auto& blocks = definition.Blocks;
    if (index <= blocks[0].LastIndex)
        return 0;
    for (int b = 1; b < TasksPerRun - 1; ++b)
        if (blocks[b].FirstIndex <= index && index <= blocks[b].LastIndex)
            return b;
    return -1;
}

int SectionPictureFor(const TestDefinition& definition, int index)
{
    const auto& pictures = definition.SectionPictures;
    for (std::size_t k = 0; k < pictures.size(); ++k)
        if (pictures[k].FirstIndex <= index && index <= pictures[k].LastIndex)
            return static_cast<int>(k) + 1;
    return 0;
}

namespace {
std::uint8_t drawFromBlock(RandomSource& random, const QuestionBlock& block)
{
    const int size = block.LastIndex - block.FirstIndex + 1;
    return static_cast<std::uint8_t>(drawReseeded(random, block.FirstIndex, size));
}
}  // namespace

RunLogic::RunLogic(const TestDefinition& definition, QuestionScreenOps& screen, RandomSource& random)
    : definition_(definition), screen_(screen), random_(random)
{
}

void RunLogic::PrepareRun()
{
    run_ = TestRun{};
    run_.CurrentIndex = drawFromBlock(random_, definition_.Blocks[0]);
    ShowSectionPicture();
    ShowQuestion();
}

void RunLogic::RecordAnswer()
{
    if (ended_)
        return;
    const int chosen = screen_.selectedOption();
    if (chosen < 1 || chosen > 3) {
        screen_.showMessage(NoChoiceMessage);
        return;
    }

    run_.CorrectOption = 1;
    screen_.setOptionColor(1, CorrectAnswerColor);
    if (chosen != run_.CorrectOption)
        screen_.setOptionColor(chosen, WrongChoiceColor);

    if (chosen == run_.CorrectOption) {
        screen_.setPraiseVisible(true);
        screen_.setPraiseColor(drawColor(random_, 10));
        screen_.setPraiseText(PraisePhrases[drawReseeded(random_, 0, PraisePhrases.size())]);
        screen_.showMessage(RightMessage);
        screen_.setPraiseVisible(false);
        ++run_.CorrectCount;
    } else {
        screen_.showMessage(WrongMessage);
        ++run_.WrongCount;
    }
    run_.AnsweredCount = run_.CorrectCount + run_.WrongCount;
    run_.Grade = GradeRule(run_.AnsweredCount, run_.CorrectCount, definition_.GradeAt13);

    for (int option = 1; option <= 3; ++option)
        screen_.setOptionColor(option, NormalAnswerColor);
    DrawNextQuestion();
    ShowSectionPicture();
    screen_.clearSelection();

    if (run_.AnsweredCount == TasksPerRun) {
        WriteResults();
        GoToResults();
        return;
    }
    screen_.setCaption(screen_.pupilLine() + std::string(TaskCaptionPiece) +
                       std::to_string(run_.AnsweredCount + 1) + std::string(OfTasksCaptionPiece));
    ShowQuestion();
}

void RunLogic::FinishOnClose(CloseCause cause)
{
    if (cause == CloseCause::Program || ended_)
        return;  // GoToResults shows the results itself; a repeated request changes nothing
    ended_ = true;
    screen_.showMessage(UnfinishedMessage);
    WriteResults();
    screen_.showResultsScreen();
}

void RunLogic::WriteResults()
{
    screen_.setResultLabel(8, std::to_string(run_.AnsweredCount));
    screen_.setResultLabel(9, std::to_string(run_.CorrectCount));
    screen_.setResultLabel(10, std::to_string(run_.Grade));
}

void RunLogic::GoToResults()
{
    ended_ = true;
    screen_.closeQuestionScreen();
    screen_.showResultsScreen();
}

void RunLogic::DrawNextQuestion()
{
    const int b = BlockBeforeLast(definition_, run_.CurrentIndex);
    if (b >= 0)
        run_.CurrentIndex = drawFromBlock(random_, definition_.Blocks[b + 1]);
}

void RunLogic::ShowSectionPicture()
{
    const int shown = SectionPictureFor(definition_, run_.CurrentIndex);
    for (int k = 1; k <= static_cast<int>(definition_.SectionPictures.size()); ++k)
        screen_.setSectionPictureVisible(k, k == shown);
}

void RunLogic::ShowQuestion()
{
    ArrangeAnswers();
    const Question& q = definition_.QuestionBank[run_.CurrentIndex];
    screen_.setQuestionText(q.QuestionText);
    screen_.setOptionCaption(1, q.Answer1);
    screen_.setOptionCaption(2, q.Answer2);
    screen_.setOptionCaption(3, q.Answer3);
}

void RunLogic::ArrangeAnswers()
{
    const auto& tops = AnswerLayout[drawReseeded(random_, 0, AnswerLayout.size())];
    for (int option = 1; option <= 3; ++option) {
        const int top = tops[option - 1];
        screen_.setOptionTop(option, top);
        for (std::size_t slot = 0; slot < SlotTops.size(); ++slot)
            if (SlotTops[slot] == top)
                screen_.setOptionTip(option, SlotTips[slot]);
    }
}

}  // namespace runner
