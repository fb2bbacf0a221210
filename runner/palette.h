// The classic 16-colour palette from which every random colour of the screens is taken.
#pragma once

#include <array>

#include "test_definition.h"

namespace runner {

inline constexpr std::array<Rgb, 16> Palette{{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};

}  // namespace runner
