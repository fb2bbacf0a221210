// The faces the screens draw with, and a font configuration that knows only those.
#pragma once

#include <QString>

namespace runner {

// The installed face a screen font name stands for: the free face with Cyrillic that keeps
// the metrics of the classic one ("MS Sans Serif", "Arial", "Times New Roman").
QString installedFaceFor(const QString& face);

// Makes fontconfig know only the faces the screens use (and the system's default face
// that message boxes use, bold too, which sizes a box to its title), with the rendering
// settings the system gives them, so that the program neither reads the whole system
// configuration nor lists every installed font. Does nothing, leaving the system
// configuration, if one of the faces is missing. Runs by itself as the application object
// is made, before any font is looked up.
bool useOwnFontConfiguration();

}  // namespace runner
