// render_pictures [--preview <folder>] <art/pictures.json>
//
// Renders every picture that the manifest lists: an SVG drawing under art/, with
// its {{NAME}} parameters filled in, drawn at exactly the stated pixel size and
// saved as a JPEG under tests/ (the sibling of the manifest's folder). The whole
// manifest is checked before anything is written, so a bad entry leaves every
// file as it was. A file whose bytes would not change is not rewritten, so that
// a second run touches nothing and the main build does not recompile the tests.
//
// --preview also writes a PNG copy of each decoded JPEG into <folder>, for
// looking at the result without a JPEG viewer.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kJpegQuality = 90;
constexpr int kMaxSide = 2000;
// The drawing is stretched to the exact size; beyond this it would look distorted.
constexpr double kMaxAspectDeviation = 0.05;

struct Picture {
    QString source;                  // relative to the art folder
    QMap<QString, QString> parameters;
    QString output;                  // relative to the tests folder
    int width = 0;
    int height = 0;
};

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// A path inside its folder: relative, no "..", no backslashes.
bool isPlainRelativePath(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(u'\\'))
        return false;
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

std::optional<int> pixelSide(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != std::floor(d) || d < 1 || d > kMaxSide)
        return std::nullopt;
    return static_cast<int>(d);
}

// Reads and checks the manifest; every problem found is reported, not just the first.
std::optional<QList<Picture>> readManifest(const QString& manifestPath, const QDir& artDir)
{
    QFile file(manifestPath);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "error: " << manifestPath << ": cannot read the manifest\n";
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        err() << "error: " << manifestPath << ": offset " << parseError.offset << ": "
              << parseError.errorString() << '\n';
        return std::nullopt;
    }
    if (!doc.isObject() || !doc.object().value(u"pictures").isArray()) {
        err() << "error: " << manifestPath << ": expected an object with the list \"pictures\"\n";
        return std::nullopt;
    }

    static const QSet<QString> knownKeys{u"source"_s, u"parameters"_s, u"output"_s,
                                         u"width"_s, u"height"_s};
    QList<Picture> pictures;
    QSet<QString> outputs;
    bool ok = true;
    const QJsonArray entries = doc.object().value(u"pictures").toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QString where = manifestPath + u": picture "_s + QString::number(i);
        if (const QString output = entries[i].toObject().value(u"output").toString(); !output.isEmpty())
            where += u" (tests/"_s + output + u')';
        auto fail = [&](const QString& message) {
            err() << "error: " << where << ": " << message << '\n';
            ok = false;
        };
        if (!entries[i].isObject()) {
            fail(u"expected an object"_s);
            continue;
        }
        const QJsonObject entry = entries[i].toObject();
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (!knownKeys.contains(it.key()))
                fail(u"unknown key \""_s + it.key() + u'"');
        }

        Picture picture;
        picture.source = entry.value(u"source").toString();
        picture.output = entry.value(u"output").toString();
        if (!isPlainRelativePath(picture.source) || !picture.source.endsWith(u".svg"))
            fail(u"\"source\" must be a relative path of an .svg file under art/"_s);
        else if (!QFileInfo(artDir.filePath(picture.source)).isFile())
            fail(u"source art/"_s + picture.source + u" does not exist"_s);
        if (!isPlainRelativePath(picture.output) || !picture.output.endsWith(u".jpg"))
            fail(u"\"output\" must be a relative path of a .jpg file under tests/"_s);
        else if (outputs.contains(picture.output))
            fail(u"output tests/"_s + picture.output + u" is listed twice"_s);
        outputs.insert(picture.output);

        const auto width = pixelSide(entry.value(u"width"));
        const auto height = pixelSide(entry.value(u"height"));
        if (!width || !height) {
            fail(u"\"width\" and \"height\" must be whole numbers of pixels from 1 to "_s +
                 QString::number(kMaxSide));
        } else {
            picture.width = *width;
            picture.height = *height;
        }

        const QJsonValue parameters = entry.value(u"parameters");
        if (!parameters.isUndefined() && !parameters.isObject()) {
            fail(u"\"parameters\" must be an object of texts"_s);
        } else {
            const QJsonObject object = parameters.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (!it.value().isString())
                    fail(u"parameter \""_s + it.key() + u"\" must be a text"_s);
                picture.parameters.insert(it.key(), it.value().toString());
            }
        }
        pictures.append(picture);
    }
    if (!ok)
        return std::nullopt;
    return pictures;
}

QString xmlEscaped(const QString& text)
{
    QString out = text.toHtmlEscaped();   // & < > "
    out.replace(u'\'', u"&apos;"_s);
    return out;
}

// Fills in {{NAME}}; a placeholder without a value, or a value that the drawing
// never uses, is a mistake in the manifest.
std::optional<QByteArray> substitute(const QString& svg, const Picture& picture, QString* problem)
{
    static const QRegularExpression placeholder(u"\\{\\{([A-Za-z0-9_]+)\\}\\}"_s);
    QString out;
    QSet<QString> used;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        if (!picture.parameters.contains(name)) {
            *problem = u"the drawing needs the parameter \""_s + name + u"\", which is not given"_s;
            return std::nullopt;
        }
        used.insert(name);
        out += QStringView(svg).mid(from, match.capturedStart() - from);
        out += xmlEscaped(picture.parameters.value(name));
        from = match.capturedEnd();
    }
    out += QStringView(svg).mid(from);
    for (auto it = picture.parameters.keyBegin(); it != picture.parameters.keyEnd(); ++it) {
        if (!used.contains(*it)) {
            *problem = u"the parameter \""_s + *it + u"\" is given, but the drawing has no {{"_s +
                       *it + u"}}"_s;
            return std::nullopt;
        }
    }
    return out.toUtf8();
}

// A missing face would silently fall back to another one and change the picture.
QString missingFont(const QString& svg)
{
    static const QRegularExpression family(u"font-family\\s*[=:]\\s*[\"']?([^\"';>]+)"_s);
    static const QSet<QString> generic{u"serif"_s, u"sans-serif"_s, u"monospace"_s};
    const QStringList installed = QFontDatabase::families();
    for (auto it = family.globalMatch(svg); it.hasNext();) {
        const QString list = it.next().captured(1);
        bool found = false;
        for (QString face : list.split(u',')) {
            face = face.trimmed();
            if (face.startsWith(u'\'') || face.startsWith(u'"'))
                face = face.mid(1, face.size() - 2);
            if (generic.contains(face) || installed.contains(face, Qt::CaseInsensitive))
                found = true;
        }
        if (!found)
            return list.trimmed();
    }
    return {};
}

// Qt SVG reports what it cannot draw only as a warning; here that is an error.
QStringList* g_svgWarnings = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Start-up noise of a session without a desktop; it does not affect the pictures.
    if (message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR"))
        return;
    if (g_svgWarnings && type != QtDebugMsg && type != QtInfoMsg) {
        g_svgWarnings->append(message);
        return;
    }
    err() << qFormatLogMessage(type, context, message) << '\n';
    err().flush();
}

std::optional<QByteArray> render(const Picture& picture, const QDir& artDir, QString* problem)
{
    QFile file(artDir.filePath(picture.source));
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = u"cannot read art/"_s + picture.source;
        return std::nullopt;
    }
    const QString svg = QString::fromUtf8(file.readAll());
    const auto filled = substitute(svg, picture, problem);
    if (!filled)
        return std::nullopt;
    if (const QString face = missingFont(svg); !face.isEmpty()) {
        *problem = u"the font \""_s + face + u"\" is not installed"_s;
        return std::nullopt;
    }

    QStringList warnings;
    g_svgWarnings = &warnings;
    QSvgRenderer renderer(*filled);
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);   // JPEG has no transparency
    // Fixed, so that the file does not depend on the screen of the machine that renders it.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    if (renderer.isValid()) {
        const QRectF box = renderer.viewBoxF();
        const double deviation = (box.width() / box.height()) /
                                 (double(picture.width) / picture.height) - 1.0;
        if (box.isEmpty()) {
            *problem = u"art/"_s + picture.source + u" has no viewBox"_s;
        } else if (std::abs(deviation) > kMaxAspectDeviation) {
            *problem = QStringLiteral("size %1 x %2 does not fit the drawing's viewBox %3 x %4: "
                                      "their proportions differ by %5%")
                           .arg(picture.width).arg(picture.height)
                           .arg(box.width()).arg(box.height())
                           .arg(std::round(std::abs(deviation) * 1000) / 10);
        } else {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, picture.width, picture.height));
        }
    }
    g_svgWarnings = nullptr;
    if (!renderer.isValid()) {
        *problem = u"art/"_s + picture.source + u" is not a valid SVG drawing"_s;
        if (!warnings.isEmpty())
            *problem += u": "_s + warnings.join(u"; "_s);
        return std::nullopt;
    }
    if (!problem->isEmpty())
        return std::nullopt;
    if (!warnings.isEmpty()) {
        *problem = u"art/"_s + picture.source + u" uses what cannot be drawn: "_s +
                   warnings.join(u"; "_s);
        return std::nullopt;
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(image)) {
        *problem = u"cannot encode JPEG: "_s + writer.errorString();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    // No display is needed; fonts still come from fontconfig.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(collectWarnings);
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString previewDir;
    if (args.size() >= 2 && args[0] == u"--preview") {
        previewDir = args[1];
        args = args.mid(2);
    }
    if (args.size() != 1) {
        err() << "usage: render_pictures [--preview <folder>] <art/pictures.json>\n";
        return 2;
    }

    const QString manifestPath = args[0];
    const QDir artDir = QFileInfo(manifestPath).absoluteDir();
    const QDir testsDir(artDir.absoluteFilePath(u"../tests"_s));
    if (!testsDir.exists()) {
        err() << "error: " << testsDir.path() << ": the tests folder beside art/ is missing\n";
        return 1;
    }
    const auto pictures = readManifest(manifestPath, artDir);
    if (!pictures)
        return 1;

    // Render everything first: one failing drawing must not leave half the set new.
    QList<QByteArray> encoded;
    bool ok = true;
    for (const Picture& picture : *pictures) {
        QString problem;
        const auto bytes = render(picture, artDir, &problem);
        if (!bytes) {
            err() << "error: tests/" << picture.output << ": " << problem << '\n';
            ok = false;
            encoded.append(QByteArray());
            continue;
        }
        const QImage decoded = QImage::fromData(*bytes, "JPEG");
        if (decoded.width() != picture.width || decoded.height() != picture.height) {
            err() << "error: tests/" << picture.output << ": the encoded JPEG is "
                  << decoded.width() << " x " << decoded.height() << " instead of "
                  << picture.width << " x " << picture.height << '\n';
            ok = false;
        }
        encoded.append(*bytes);
    }
    if (!ok)
        return 1;

    if (!previewDir.isEmpty() && !QDir().mkpath(previewDir)) {
        err() << "error: " << previewDir << ": cannot create the preview folder\n";
        return 1;
    }
    QTextStream out(stdout);
    int written = 0;
    for (qsizetype i = 0; i < pictures->size(); ++i) {
        const Picture& picture = pictures->at(i);
        const QString path = testsDir.filePath(picture.output);
        QFile existing(path);
        const bool same = existing.open(QIODevice::ReadOnly) && existing.readAll() == encoded[i];
        existing.close();
        if (!same) {
            QSaveFile file(path);
            if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
                file.write(encoded[i]) != encoded[i].size() || !file.commit()) {
                err() << "error: tests/" << picture.output << ": cannot write the file\n";
                return 1;
            }
            ++written;
            out << "rendered  tests/" << picture.output << "  " << picture.width << " x "
                << picture.height << '\n';
        }
        if (!previewDir.isEmpty()) {
            QString name = picture.output;
            name.replace(u'/', u'_').chop(4);
            const QString png = QDir(previewDir).filePath(name + u".png"_s);
            if (!QImage::fromData(encoded[i], "JPEG").save(png, "PNG")) {
                err() << "error: " << png << ": cannot write the preview\n";
                return 1;
            }
        }
    }
    out << pictures->size() << " pictures, " << written << " changed\n";
    return 0;
}
