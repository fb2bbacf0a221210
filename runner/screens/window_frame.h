// What Qt does not offer for the screens' windows on every platform.
#pragma once

class QWidget;

namespace runner {

// Asks the window manager to leave the window off the taskbar and the pager.
void keepOffTaskbar(QWidget* window);

}  // namespace runner
