// Compiles a test folder (definition.json, its bank and pictures) into C++ source that
// holds the constant TestDefinition of one deliverable, or refuses it with one message
// that names the file, the row or field, and the rule broken.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace compiler {

struct Compiled {
    QString error;          // empty on success
    QByteArray source;      // the generated C++ translation unit
    QStringList inputs;     // every file read, for the build's dependency list
};

Compiled compileDefinition(const QString& definitionFile, const QString& programName);

// The pixel size of encoded JPEG or GIF data, or an invalid size when the data is not
// of that format.
QSize jpegSize(const QByteArray& data);
QSize gifSize(const QByteArray& data);

}  // namespace compiler
