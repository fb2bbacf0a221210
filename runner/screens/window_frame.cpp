#include "window_frame.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef RUNNER_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace runner {

// A tool window alone still gets a taskbar entry from most X11 window managers. The skip
// states go on the window while it is unmapped, before every map: a window manager drops
// them when the window is withdrawn. Qt merges its own states into them when it maps.
void keepOffTaskbar(QWidget* window)
{
#ifdef RUNNER_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection)
        return;  // another platform: offscreen, Wayland
    auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t property = atom("_NET_WM_STATE");
    std::vector<xcb_atom_t> states;
    if (auto* reply = xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, property, XCB_ATOM_ATOM, 0, 1024),
                                             nullptr)) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
        std::free(reply);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        if (const xcb_atom_t state = atom(name); std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        std::uint32_t(states.size()), states.data());
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

void restoreFromMinimised(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

}  // namespace runner
