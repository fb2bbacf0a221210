// The 8-minute countdown: one long-running wait that hides a time label every 15 s and
// serves the screen's events between its clock readings, so that every other handler of
// the question screen runs nested inside it.
#pragma once

#include <array>

#include "test_definition.h"

namespace runner {

inline constexpr int CountdownStep = 15;  // seconds
inline constexpr int TimeUpPause = 1;     // seconds

// The time labels in the order in which the countdown hides them.
inline constexpr std::array<Text, 32> TimeLabels{
    "Label32", "Label31", "Label30", "Label29", "Label28", "Label27", "Label26", "Label25",
    "Label24", "Label23", "Label22", "Label21", "Label20", "Label19", "Label18", "Label17",
    "Label16", "Label15", "Label14", "Label13", "Label12", "Label11", "Label10", "Label9",
    "Label8",  "Label7",  "Label6",  "Label5",  "Label3",  "Label2",  "Label1",  "Label4"};

// A steady clock in seconds, with sub-second resolution; never jumps or wraps.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() = 0;
};

class SteadyClock final : public Clock {
public:
    double now() override;
};

// The steady clock running `speed` times faster, for looking at a whole run in seconds.
class FastClock final : public Clock {
public:
    explicit FastClock(double speed) : speed_(speed), start_(steady_.now()) {}
    double now() override { return start_ + (steady_.now() - start_) * speed_; }
    double speed() const { return speed_; }

private:
    SteadyClock steady_;
    double speed_;
    double start_;
};

// Serves every pending event, each handler to its end, and returns. While nothing is
// pending it may rest, but no later than `dueTime` (a reading of the countdown's clock).
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void serveUntil(double dueTime) = 0;
};

// What the countdown does to the run it belongs to.
class CountdownTarget {
public:
    virtual ~CountdownTarget() = default;
    virtual bool runEnded() const = 0;
    virtual void hideTimeLabel(Text label) = 0;
    virtual void showTimeUp() = 0;
    // WriteResults, then GoToResults.
    virtual void finishRun() = 0;
};

class Countdown {
public:
    Countdown(Clock& clock, EventPump& pump, CountdownTarget& target);

    // Returns when the run has ended, by the time-up or otherwise.
    void RunCountdown();

    int StepSeconds = 0;
    double StepStart = 0;

private:
    // Waits StepSeconds from now, serving events; false when the run ended meanwhile.
    bool WaitStep();

    Clock& clock_;
    EventPump& pump_;
    CountdownTarget& target_;
};

}  // namespace runner
