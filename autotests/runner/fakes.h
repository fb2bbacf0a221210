// Test doubles for the run logic and the countdown: a recording question screen, a
// scripted generator and definitions built in memory.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "run_logic.h"
#include "test_definition.h"

namespace fakes {

using namespace runner;

// Plays back a script of uniform values (repeating the last one) and logs every call,
// so that a test can see which draws were reseeded.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<double> script;
    double fallback = 0.0;
    std::string log;  // 'R' for a reseed, 'u' for a uniform value

    double uniform() override
    {
        log += 'u';
        if (script.empty())
            return fallback;
        const double r = script.front();
        script.pop_front();
        return r;
    }
    void reseedFromClock() override { log += 'R'; }
};

// A definition held in memory: `rows` questions "Q<i>" with answers "A<i>" (correct),
// "B<i>", "C<i>", divided into blocks by their sizes.
struct OwnedDefinition {
    std::vector<std::string> texts;
    std::vector<Question> bank;
    std::vector<SectionPicture> pictures;
    TestDefinition definition{};

    OwnedDefinition(const std::vector<int>& blockSizes, std::vector<std::pair<int, int>> pictureRanges = {},
                    int gradeAt13 = 8)
    {
        int rows = 0;
        for (int size : blockSizes)
            rows += size;
        texts.reserve(4 * rows);
        for (int i = 0; i < rows; ++i)
            for (const char* prefix : {"Q", "A", "B", "C"})
                texts.push_back(prefix + std::to_string(i));
        for (int i = 0; i < rows; ++i)
            bank.push_back({texts[4 * i], texts[4 * i + 1], texts[4 * i + 2], texts[4 * i + 3]});
        int first = 0;
        for (std::size_t b = 0; b < blockSizes.size() && b < 15; ++b) {
            definition.Blocks[b] = {static_cast<std::uint8_t>(first),
                                    static_cast<std::uint8_t>(first + blockSizes[b] - 1)};
            first += blockSizes[b];
        }
        for (auto [f, l] : pictureRanges)
            pictures.push_back({{}, "", static_cast<std::uint8_t>(f), static_cast<std::uint8_t>(l)});
        definition.QuestionBank = bank;
        definition.SectionPictures = pictures;
        definition.GradeAt13 = gradeAt13;
    }
};

// Records what the run logic does to the screens.
class RecordingScreen final : public QuestionScreenOps {
public:
    std::string questionText;
    std::string captions[4];
    int tops[4] = {};
    std::string tips[4];
    Rgb colors[4] = {};
    int selected = 0;
    bool praiseVisible = false;
    Rgb praiseColor{};
    std::string praiseText;
    std::map<int, bool> pictureVisible;
    std::string caption;
    std::string line = "6Б  Иванов  Пётр";
    std::vector<Message> messages;
    std::map<int, std::string> results;
    int closes = 0;
    int resultsShown = 0;
    int resultWrites = 0;
    // Runs while a message box is "open", before showMessage returns.
    std::function<void(const Message&)> whileMessageOpen;
    // Called by closeQuestionScreen, as the real screen's close request would be.
    std::function<void()> onClose;

    void setQuestionText(Text t) override { questionText = t; }
    void setOptionCaption(int o, Text t) override { captions[o] = t; }
    void setOptionTop(int o, int twips) override { tops[o] = twips; }
    void setOptionTip(int o, Text t) override { tips[o] = t; }
    void setOptionColor(int o, Rgb c) override { colors[o] = c; }
    int selectedOption() const override { return selected; }
    void clearSelection() override { selected = 0; }
    void setPraiseVisible(bool v) override { praiseVisible = v; }
    void setPraiseColor(Rgb c) override { praiseColor = c; }
    void setPraiseText(Text t) override { praiseText = t; }
    void setSectionPictureVisible(int p, bool v) override { pictureVisible[p] = v; }
    void setCaption(const std::string& c) override { caption = c; }
    std::string pupilLine() const override { return line; }
    void showMessage(const Message& m) override
    {
        messages.push_back(m);
        if (whileMessageOpen)
            whileMessageOpen(m);
    }
    void setResultLabel(int label, const std::string& text) override
    {
        results[label] = text;
        if (label == 8)
            ++resultWrites;
    }
    void closeQuestionScreen() override
    {
        ++closes;
        if (onClose)
            onClose();
    }
    void showResultsScreen() override { ++resultsShown; }

    int visiblePicture() const
    {
        int shown = 0;
        for (auto [p, v] : pictureVisible)
            if (v)
                shown = shown ? -1 : p;  // -1: more than one
        return shown;
    }
};

}  // namespace fakes
