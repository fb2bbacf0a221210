// The countdown's wait in Qt's event loop: serves what is pending, then sleeps until the
// next event or the due time, so that a waiting program leaves the processor alone.
#pragma once

#include <QTimer>

#include "countdown.h"

namespace runner {

class QtEventPump final : public EventPump {
public:
    // `clockSecondsPerSecond` lets tests run the clock faster than real time.
    explicit QtEventPump(Clock& clock, double clockSecondsPerSecond = 1.0);
    void serveUntil(double dueTime) override;

private:
    Clock& clock_;
    double clockSecondsPerSecond_;
    QTimer wake_;
};

}  // namespace runner
