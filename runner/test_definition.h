// The constant data that makes one deliverable out of the shared runner.
// A definition is generated at build time from a test folder (see tests/README.md)
// and never changes while the program runs.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace runner {

// Texts are UTF-8, shown exactly as stored: blanks, CR LF and doubled apostrophes included.
using Text = std::string_view;

enum class ImageFormat : std::uint8_t { Jpeg, Gif };

struct Image {
    ImageFormat format;
    int width;   // pixels
    int height;  // pixels
    std::span<const unsigned char> data;  // the encoded file
};

struct Question {
    Text QuestionText;
    Text Answer1;  // always the correct one
    Text Answer2;
    Text Answer3;
};

struct QuestionBlock {
    std::uint8_t FirstIndex;
    std::uint8_t LastIndex;
};

struct SectionPicture {
    Image Picture;
    Text Tip;
    std::uint8_t FirstIndex;
    std::uint8_t LastIndex;
};

enum class Screen : std::uint8_t { Form1, Form2, Form3, Form4 };

enum class LayoutProperty : std::uint8_t { Left, Top, Width, Height, Font, ForeColor, Visible };

struct FontSpec {
    Text face;
    double points;
    bool bold;
};

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// One departure from the common layout; which value field counts depends on `property`.
struct LayoutEntry {
    Screen screen;
    Text control;  // a control of the screen, or the screen's own name for the window
    LayoutProperty property;
    int twips = 0;        // Left, Top, Width, Height
    FontSpec font{};      // Font
    Rgb color{};          // ForeColor
    bool visible = true;  // Visible
};

inline constexpr int TasksPerRun = 15;
inline constexpr int MaxBankRows = 256;
inline constexpr int MaxSectionPictures = 8;

struct TestDefinition {
    Text CourseTitle;
    Text TestTitle;
    Image StartPicture;
    Text StartPictureTip;
    Text ResultsCaption;
    Image ResultsPicture;
    Text ResultsPictureTip;
    Image QuestionScreenPicture;
    std::span<const LayoutEntry> Layout;
    std::span<const Question> QuestionBank;
    std::array<QuestionBlock, TasksPerRun> Blocks;
    std::span<const SectionPicture> SectionPictures;
    int GradeAt13;
};

// The deliverable's one definition; generated with it.
const TestDefinition& Definition();

// The deliverable's name, shown as the title of message boxes without a title of their own.
Text ProgramTitle();

}  // namespace runner
