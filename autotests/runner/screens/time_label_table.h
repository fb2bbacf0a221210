// The stack of time labels on the question screen, top first, as the countdown hides
// them: each label with the time it shows.
#pragma once

#include <array>
#include <utility>

namespace screen_session {

inline constexpr std::array<std::pair<const char*, const char*>, 32> TimeLabelTable{{
    {"Label32", "08-00"}, {"Label31", "07-45"}, {"Label30", "07-30"}, {"Label29", "07-15"},
    {"Label28", "07-00"}, {"Label27", "06-45"}, {"Label26", "06-30"}, {"Label25", "06-15"},
    {"Label24", "06-00"}, {"Label23", "05-45"}, {"Label22", "05-30"}, {"Label21", "05-15"},
    {"Label20", "05-00"}, {"Label19", "04-45"}, {"Label18", "04-30"}, {"Label17", "04-15"},
    {"Label16", "04-00"}, {"Label15", "03-45"}, {"Label14", "03-30"}, {"Label13", "03-15"},
    {"Label12", "03-00"}, {"Label11", "02-45"}, {"Label10", "02-30"}, {"Label9", "02-15"},
    {"Label8", "02-00"},  {"Label7", "01-45"},  {"Label6", "01-30"},  {"Label5", "01-15"},
    {"Label3", "01-00"},  {"Label2", "00-45"},  {"Label1", "00-30"},  {"Label4", "00-15"},
}};

}  // namespace screen_session
