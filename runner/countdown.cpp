#include "countdown.h"

#include <chrono>

namespace runner {

double SteadyClock::now()
{
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Countdown::Countdown(Clock& clock, EventPump& pump, CountdownTarget& target)
    : clock_(clock), pump_(pump), target_(target)
{
}

void Countdown::RunCountdown()
{
    for (Text label : TimeLabels) {
        StepSeconds = CountdownStep;
        if (!WaitStep())
            return;
        target_.hideTimeLabel(label);
    }
    target_.showTimeUp();
    StepSeconds = TimeUpPause;
    if (!WaitStep())
        return;
    target_.finishRun();
}

bool Countdown::WaitStep()
{
    StepStart = clock_.now();
    const double due = StepStart + StepSeconds;
    while (clock_.now() < due) {
        pump_.serveUntil(due);
        if (target_.runEnded())
            return false;
    }
    return !target_.runEnded();
}

}  // namespace runner
