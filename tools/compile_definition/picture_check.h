// Decodes a picture whole at build time, so that a file whose header is right but whose
// body is damaged or cut off never reaches a screen.
#pragma once

#include <QByteArray>
#include <QString>

namespace compiler {

// Empty when the data decodes to its last pixel without a warning, otherwise what is wrong.
QString jpegDamage(const QByteArray& data);
QString gifDamage(const QByteArray& data);

}  // namespace compiler
