#include "font_configuration.h"

#include <QCoreApplication>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include "font_files.h"

namespace runner {

QString installedFaceFor(const QString& face)
{
    if (face == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");  // "MS Sans Serif", "Arial"
}

namespace {
// The rendering settings of Debian's own configuration; the classic names and the generic
// ones stay aliases of the faces that stand for them.
const char* const Configuration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <alias binding="same"><family>MS Sans Serif</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Arial</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Times New Roman</family><accept><family>Liberation Serif</family></accept></alias>
  <alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>
)";
}  // namespace

bool useOwnFontConfiguration()
{
    for (const char* file : FontFiles)
        if (access(file, R_OK) != 0)
            return false;
    FcConfig* config = FcConfigCreate();
    bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(Configuration), FcTrue);
    for (const char* file : FontFiles)
        ok = ok && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
    ok = ok && FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration keeps its own reference
    return ok;
}

}  // namespace runner

namespace {
void configureBeforeAnyFont() { runner::useOwnFontConfiguration(); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(configureBeforeAnyFont)
