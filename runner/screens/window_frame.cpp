#include "window_frame.h"

#include <QWidget>

namespace runner {

// A tool window alone still gets a taskbar entry from most X11 window managers; the
// skip states are set before the window is first mapped, where the manager reads them.
void keepOffTaskbar(QWidget* window)
{
    window->setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
}

}  // namespace runner
