// What the X server holds of a window's state, read straight from it rather than from Qt.
#pragma once

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace x11_state {

inline xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The X server's atom for a name.
inline xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// The names of the window's _NET_WM_STATE atoms.
inline QStringList netWmStates(QWidget* w)
{
    xcb_connection_t* c = connection();
    const xcb_atom_t property = atom("_NET_WM_STATE");
    auto* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(w->winId()), property, XCB_ATOM_ATOM, 0, 32),
                               nullptr);
    QStringList names;
    if (reply) {
        auto* atoms = static_cast<xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
            auto* n = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
            names << QString::fromLatin1(xcb_get_atom_name_name(n), xcb_get_atom_name_name_length(n));
            std::free(n);
        }
        std::free(reply);
    }
    return names;
}

}  // namespace x11_state
