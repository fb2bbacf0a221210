// The program's one pseudo-random generator, behind an interface so that tests can script it.
#pragma once

#include <cstdint>
#include <random>

#include "test_definition.h"

namespace runner {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1).
    virtual double uniform() = 0;
    // Starts the sequence anew from the clock.
    virtual void reseedFromClock() = 0;
};

// Mersenne twister reseeded from the steady high-resolution clock.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    double uniform() override;
    void reseedFromClock() override;

private:
    std::mt19937_64 engine_;
};

// The engine's next 53 bits scaled into [0, 1); std::generate_canonical may return 1.0.
double unitInterval(std::mt19937_64& engine);

// floor(r * size) + first after a reseed: a question, a placement or a phrase of praise.
int drawReseeded(RandomSource& random, int first, int size);

// r * scale rounded to the nearest integer, halves to even; no reseed. Scale 15 for the
// frames and time labels, 10 for the praise label.
int drawColorIndex(RandomSource& random, int scale);
Rgb drawColor(RandomSource& random, int scale);

}  // namespace runner
