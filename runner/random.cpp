#include "random.h"

#include <chrono>
#include <cmath>

#include "palette.h"

namespace runner {

namespace {
std::uint64_t clockReading()
{
    return static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

ClockSeededRandom::ClockSeededRandom() : engine_(clockReading()) {}

double unitInterval(std::mt19937_64& engine) { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }

double ClockSeededRandom::uniform() { return unitInterval(engine_); }

void ClockSeededRandom::reseedFromClock() { engine_ = std::mt19937_64(clockReading()); }

int drawReseeded(RandomSource& random, int first, int size)
{
    random.reseedFromClock();
    const int offset = static_cast<int>(std::floor(random.uniform() * size));
    return first + std::min(offset, size - 1);  // guards a generator that returns 1.0
}

int drawColorIndex(RandomSource& random, int scale)
{
    const double x = random.uniform() * scale;
    const double below = std::floor(x);
    const double fraction = x - below;
    int index = static_cast<int>(below);
    if (fraction > 0.5 || (fraction == 0.5 && index % 2 != 0))
        ++index;
    return std::min(index, scale);
}

Rgb drawColor(RandomSource& random, int scale) { return Palette[drawColorIndex(random, scale)]; }

}  // namespace runner
