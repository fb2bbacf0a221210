// The named controls of the four screens, as the layout of a test may refer to them.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "test_definition.h"

namespace runner {

inline constexpr std::array<std::string_view, 4> ScreenNames{"Form1", "Form2", "Form3", "Form4"};

inline constexpr std::array<std::string_view, 7> Form1Controls{
    "Command2", "Timer1", "Image1", "Label3", "Label1", "Label2", "Label4"};
inline constexpr std::array<std::string_view, 7> Form4Controls{
    "Command1", "Text3", "Text2", "Text1", "Label3", "Label2", "Label1"};
inline constexpr std::array<std::string_view, 15> Form3Controls{
    "Command1", "Command2", "Timer1", "Image1", "Label11", "Label5", "Label4", "Label3",
    "Label2",   "Label1",   "Label6", "Label7", "Label8",  "Label9", "Label10"};
// Form2 has Picture1 to PictureN (one per section picture) besides these.
inline constexpr std::array<std::string_view, 42> Form2Controls{
    "Command2", "Text4",   "Text3",   "Timer1",  "Text2",   "Option1", "Option2", "Option3",
    "Text1",    "Label33", "Label32", "Label31", "Label30", "Label29", "Label28", "Label27",
    "Label26",  "Label25", "Label24", "Label23", "Label22", "Label21", "Label20", "Label19",
    "Label18",  "Label17", "Label16", "Label15", "Label14", "Label13", "Label12", "Label11",
    "Label10",  "Label9",  "Label8",  "Label7",  "Label6",  "Label5",  "Label3",  "Label2",
    "Label1",   "Label4"};

inline constexpr std::string_view screenName(Screen s) { return ScreenNames[static_cast<int>(s)]; }

// Whether `control` is a control of `screen` (not the window itself) in a test with
// `sectionPictures` picture boxes.
inline bool screenHasControl(Screen screen, std::string_view control, int sectionPictures)
{
    auto in = [control](const auto& list) {
        return std::find(list.begin(), list.end(), control) != list.end();
    };
    switch (screen) {
    case Screen::Form1: return in(Form1Controls);
    case Screen::Form3: return in(Form3Controls);
    case Screen::Form4: return in(Form4Controls);
    case Screen::Form2:
        for (int k = 1; k <= sectionPictures; ++k)
            if (control == "Picture" + std::to_string(k))
                return true;
        return in(Form2Controls);
    }
    return false;
}

inline bool isTimer(std::string_view control) { return control == "Timer1"; }

}  // namespace runner
