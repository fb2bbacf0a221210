// What Qt does not offer for the screens' windows on every platform.
#pragma once

class QWidget;

namespace runner {

// Asks the window manager to leave the window off the taskbar and the pager. Call before
// each map of the window.
void keepOffTaskbar(QWidget* window);

// Brings back a window that the window manager has minimised, where it was, and makes it
// active again.
void restoreFromMinimised(QWidget* window);

}  // namespace runner
