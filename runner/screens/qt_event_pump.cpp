#include "qt_event_pump.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace runner {

namespace {
// The longest sleep of one pass; a pass ends early when an event arrives.
constexpr double MaxRestMs = 50;
}

QtEventPump::QtEventPump(Clock& clock, double clockSecondsPerSecond)
    : clock_(clock), clockSecondsPerSecond_(clockSecondsPerSecond)
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);  // a coarse timer may oversleep the due time
}

void QtEventPump::serveUntil(double dueTime)
{
    const double restMs = (dueTime - clock_.now()) * 1000.0 / clockSecondsPerSecond_;
    const int ms = static_cast<int>(std::ceil(std::min(restMs, MaxRestMs)));
    if (ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    wake_.start(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace runner
