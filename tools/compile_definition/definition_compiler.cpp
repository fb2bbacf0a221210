#include "definition_compiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <cmath>
#include <optional>

#include "picture_check.h"
#include "screen_controls.h"
#include "test_definition.h"

namespace compiler {

namespace {

// Carries one refusal out of the nested readers below.
struct Refusal {
    QString message;
};

[[noreturn]] void refuse(const QString& file, const QString& place, const QString& rule)
{
    throw Refusal{QStringLiteral("%1: %2: %3").arg(file, place, rule)};
}

QByteArray readFile(const QString& path, const QString& referredFrom, const QString& field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(referredFrom, field, QStringLiteral("the file %1 cannot be read").arg(path));
    return file.readAll();
}

// QJsonDocument keeps the last of two equal keys without a word; a definition that
// states a field twice is ambiguous and is refused instead.
void refuseDuplicateKeys(const QString& path, const QByteArray& data)
{
    struct Level {
        bool object;
        bool expectKey;
        QSet<QByteArray> keys;
    };
    QList<Level> levels;
    int line = 1;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\n') {
            ++line;
        } else if (c == '{' || c == '[') {
            levels.append({c == '{', c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
        } else if (c == ',') {
            if (!levels.isEmpty() && levels.last().object)
                levels.last().expectKey = true;
        } else if (c == '"') {
            const qsizetype start = ++i;
            while (i < data.size() && data[i] != '"')
                i += data[i] == '\\' ? 2 : 1;
            if (!levels.isEmpty() && levels.last().expectKey) {
                const QByteArray key = data.mid(start, i - start);
                if (levels.last().keys.contains(key))
                    refuse(path, QStringLiteral("line %1, %2").arg(line).arg(QString::fromUtf8(key)),
                           QStringLiteral("the field is given twice; each field of an object is given once"));
                levels.last().keys.insert(key);
                levels.last().expectKey = false;
            }
        }
    }
}

QJsonDocument parseJson(const QString& path, const QByteArray& data)
{
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const int line = data.left(parseError.offset).count('\n') + 1;
        refuse(path, QStringLiteral("line %1").arg(line),
               QStringLiteral("not valid JSON (%1)").arg(parseError.errorString()));
    }
    refuseDuplicateKeys(path, data);
    return doc;
}

// Reads the fields of one JSON object, naming the file and the field in every refusal,
// and refuses fields that no reader asked for (a misspelt name must not pass silently).
class Fields {
public:
    Fields(QString file, QString place, const QJsonValue& value) : file_(std::move(file)), place_(std::move(place))
    {
        if (!value.isObject())
            refuse(file_, place_, QStringLiteral("must be a JSON object"));
        object_ = value.toObject();
    }

    QString where(const QString& key) const { return place_.isEmpty() ? key : place_ + ", " + key; }
    const QString& file() const { return file_; }

    QJsonValue take(const QString& key)
    {
        if (!object_.contains(key))
            refuse(file_, where(key), QStringLiteral("the field is missing"));
        used_.insert(key);
        return object_.value(key);
    }

    QString text(const QString& key)
    {
        const QJsonValue v = take(key);
        if (!v.isString())
            refuse(file_, where(key), QStringLiteral("must be a text (a JSON string)"));
        const QString s = v.toString();
        if (s.contains(QChar(0)))
            refuse(file_, where(key), QStringLiteral("a text may not hold a NUL character"));
        return s;
    }

    int integer(const QString& key, int low, int high, const QString& rule)
    {
        return toInteger(take(key), where(key), low, high, rule);
    }

    int toInteger(const QJsonValue& v, const QString& place, int low, int high, const QString& rule) const
    {
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || d < low || d > high)
            refuse(file_, place, rule);
        return static_cast<int>(d);
    }

    QJsonArray array(const QString& key)
    {
        const QJsonValue v = take(key);
        if (!v.isArray())
            refuse(file_, where(key), QStringLiteral("must be a list (a JSON array)"));
        return v.toArray();
    }

    void finish() const
    {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!used_.contains(it.key()))
                refuse(file_, where(it.key()), QStringLiteral("unknown field"));
    }

private:
    QString file_;
    QString place_;
    QJsonObject object_;
    QSet<QString> used_;
};

quint16 bigEndian16(const QByteArray& d, qsizetype at)
{
    return static_cast<quint16>((static_cast<quint8>(d[at]) << 8) | static_cast<quint8>(d[at + 1]));
}

quint16 littleEndian16(const QByteArray& d, qsizetype at)
{
    return static_cast<quint16>(static_cast<quint8>(d[at]) | (static_cast<quint8>(d[at + 1]) << 8));
}

// ---- code generation ----

QByteArray cppText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out = "std::string_view{\"";
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", u);
            out += octal;
        }
    }
    out += "\", " + QByteArray::number(utf8.size()) + "}";
    return out;
}

struct Picture {
    QByteArray symbol;  // name of the byte array in the generated source
    QByteArray format;  // "Jpeg" or "Gif"
    int width = 0;
    int height = 0;
};

class Generator {
public:
    explicit Generator(QString directory) : directory_(std::move(directory)) {}

    QStringList inputs;
    QByteArray arrays;  // byte arrays of the pictures, emitted before the definition

    Picture picture(Fields& parent, const QString& key)
    {
        Fields f(parent.file(), parent.where(key), parent.take(key));
        const QString name = f.text(QStringLiteral("File"));
        const QString format = f.text(QStringLiteral("Format"));
        const int width = f.integer(QStringLiteral("Width"), 1, 32767,
                                    QStringLiteral("the width must be a whole number of pixels, 1 or more"));
        const int height = f.integer(QStringLiteral("Height"), 1, 32767,
                                     QStringLiteral("the height must be a whole number of pixels, 1 or more"));
        f.finish();
        if (format != QLatin1String("JPEG") && format != QLatin1String("GIF"))
            refuse(f.file(), f.where(QStringLiteral("Format")), QStringLiteral("must be JPEG or GIF"));

        const QString path = QDir::cleanPath(QDir(directory_).absoluteFilePath(name));
        if (!QFileInfo(path).isFile())
            refuse(f.file(), f.where(QStringLiteral("File")), QStringLiteral("the picture %1 does not exist").arg(name));
        const QByteArray data = readFile(path, f.file(), f.where(QStringLiteral("File")));
        inputs << path;
        const bool jpeg = format == QLatin1String("JPEG");
        const QSize size = jpeg ? jpegSize(data) : gifSize(data);
        if (!size.isValid())
            refuse(f.file(), f.where(QStringLiteral("File")),
                   QStringLiteral("the picture %1 is not a %2 file").arg(name, format));
        if (size != QSize(width, height))
            refuse(f.file(), f.where(QStringLiteral("File")),
                   QStringLiteral("the picture %1 is %2 x %3 pixels, not the stated %4 x %5")
                       .arg(name).arg(size.width()).arg(size.height()).arg(width).arg(height));

        const QString damage = jpeg ? jpegDamage(data) : gifDamage(data);
        if (!damage.isEmpty())
            refuse(f.file(), f.where(QStringLiteral("File")),
                   QStringLiteral("the picture %1 cannot be decoded whole: %2").arg(name, damage));

        Picture p{"picture" + QByteArray::number(pictureCount_++), jpeg ? "Jpeg" : "Gif", width, height};
        arrays += "constexpr unsigned char " + p.symbol + "[] = {";
        for (qsizetype i = 0; i < data.size(); ++i) {
            if (i % 24 == 0)
                arrays += "\n   ";
            arrays += ' ' + QByteArray::number(static_cast<quint8>(data[i])) + ',';
        }
        arrays += "\n};\n";
        return p;
    }

    static QByteArray image(const Picture& p)
    {
        return "Image{ImageFormat::" + p.format + ", " + QByteArray::number(p.width) + ", " +
               QByteArray::number(p.height) + ", std::span<const unsigned char>{" + p.symbol + "}}";
    }

private:
    QString directory_;
    int pictureCount_ = 0;
};

struct Range {
    int first;
    int last;
};

QByteArray questionBank(const QString& bankFile, int& rows)
{
    const QJsonDocument doc = parseJson(bankFile, readFile(bankFile, bankFile, QStringLiteral("QuestionBank")));
    if (!doc.isArray())
        refuse(bankFile, QStringLiteral("the whole file"), QStringLiteral("the bank must be a list of rows"));
    const QJsonArray bank = doc.array();
    rows = static_cast<int>(bank.size());
    if (rows < 15 || rows > runner::MaxBankRows)
        refuse(bankFile, QStringLiteral("the whole file"),
               QStringLiteral("the bank holds %1 rows; it must hold 15 to 256 (rule 1)").arg(rows));

    QByteArray out = "constexpr Question bank[] = {\n";
    for (int row = 0; row < rows; ++row) {
        Fields f(bankFile, QStringLiteral("row %1").arg(row), bank[row]);
        out += "    {";
        for (const char* key : {"QuestionText", "Answer1", "Answer2", "Answer3"}) {
            const QString text = f.text(QLatin1String(key));
            if (text.isEmpty())
                refuse(bankFile, f.where(QLatin1String(key)),
                       QStringLiteral("every text of a row must be present and not empty (rule 1)"));
            out += cppText(text) + ", ";
        }
        f.finish();
        out.chop(2);
        out += "},\n";
    }
    return out + "};\n";
}

QByteArray blocks(Fields& def, int rows)
{
    const QJsonArray list = def.array(QStringLiteral("Blocks"));
    const QString rule2 = QStringLiteral("the 15 blocks must partition the bank in index order, each holding at least one row (rule 2)");
    if (list.size() != runner::TasksPerRun)
        refuse(def.file(), QStringLiteral("Blocks"),
               QStringLiteral("there are %1 blocks, not 15 (rule 2)").arg(list.size()));
    QByteArray out = "std::array<QuestionBlock, 15>{{";
    int next = 0;
    for (int b = 0; b < list.size(); ++b) {
        Fields f(def.file(), QStringLiteral("Blocks, block %1").arg(b + 1), list[b]);
        const int first = f.integer(QStringLiteral("FirstIndex"), 0, 255, QStringLiteral("must be an index 0 to 255 (rule 2)"));
        const int last = f.integer(QStringLiteral("LastIndex"), 0, 255, QStringLiteral("must be an index 0 to 255 (rule 2)"));
        f.finish();
        if (first != next)
            refuse(def.file(), f.where(QStringLiteral("FirstIndex")),
                   QStringLiteral("is %1 but must be %2: %3").arg(first).arg(next).arg(rule2));
        if (last < first)
            refuse(def.file(), f.where(QStringLiteral("LastIndex")),
                   QStringLiteral("lies before FirstIndex: %1").arg(rule2));
        if (last >= rows)
            refuse(def.file(), f.where(QStringLiteral("LastIndex")),
                   QStringLiteral("is %1, beyond the bank's last row %2: %3").arg(last).arg(rows - 1).arg(rule2));
        out += "{" + QByteArray::number(first) + ", " + QByteArray::number(last) + "}, ";
        next = last + 1;
    }
    if (next != rows)
        refuse(def.file(), QStringLiteral("Blocks, block 15, LastIndex"),
               QStringLiteral("is %1 but the bank's last row is %2: %3").arg(next - 1).arg(rows - 1).arg(rule2));
    out.chop(2);
    return out + "}}";
}

QByteArray sectionPictures(Fields& def, Generator& gen, int rows, int& count)
{
    const QJsonArray list = def.array(QStringLiteral("SectionPictures"));
    count = static_cast<int>(list.size());
    if (count > runner::MaxSectionPictures)
        refuse(def.file(), QStringLiteral("SectionPictures"),
               QStringLiteral("there are %1 section pictures; at most 8 are allowed (rule 3)").arg(count));
    QByteArray out = "constexpr SectionPicture sectionPictures[] = {\n";
    int previousLast = -1;
    for (int k = 0; k < count; ++k) {
        Fields f(def.file(), QStringLiteral("SectionPictures, entry %1").arg(k + 1), list[k]);
        const Picture picture = gen.picture(f, QStringLiteral("Picture"));
        const QString tip = f.text(QStringLiteral("Tip"));
        const QString rangeRule = QStringLiteral("must be an index 0 to 255 (rule 3)");
        const int first = f.integer(QStringLiteral("FirstIndex"), 0, 255, rangeRule);
        const int last = f.integer(QStringLiteral("LastIndex"), 0, 255, rangeRule);
        f.finish();
        if (last < first)
            refuse(def.file(), f.where(QStringLiteral("LastIndex")),
                   QStringLiteral("lies before FirstIndex (rule 3)"));
        if (first <= previousLast)
            refuse(def.file(), f.where(QStringLiteral("FirstIndex")),
                   QStringLiteral("ranges must lie in increasing order without overlap, but this one begins at %1, "
                                  "not after the previous end %2 (rule 3)").arg(first).arg(previousLast));
        // A range wholly above the bank belongs to a picture that never shows; one that
        // runs past the bank's end is a slip.
        if (first < rows && last >= rows)
            refuse(def.file(), f.where(QStringLiteral("LastIndex")),
                   QStringLiteral("is %1, beyond the bank's last row %2; a range lies within the bank, or wholly "
                                  "above it for a picture that never shows (rule 3)").arg(last).arg(rows - 1));
        previousLast = last;
        out += "    {" + Generator::image(picture) + ", " + cppText(tip) + ", " + QByteArray::number(first) + ", " +
               QByteArray::number(last) + "},\n";
    }
    return out + "};\n";
}

QByteArray layout(Fields& def, int sectionPictureCount)
{
    const QJsonArray list = def.array(QStringLiteral("Layout"));
    QByteArray out = "constexpr LayoutEntry layout[] = {\n";
    for (int i = 0; i < list.size(); ++i) {
        Fields f(def.file(), QStringLiteral("Layout, entry %1").arg(i + 1), list[i]);
        const QString screen = f.text(QStringLiteral("Screen"));
        const QString control = f.text(QStringLiteral("Control"));
        const QString property = f.text(QStringLiteral("Property"));
        const QJsonValue value = f.take(QStringLiteral("Value"));
        f.finish();

        const auto screenIt = std::find(runner::ScreenNames.begin(), runner::ScreenNames.end(), screen.toStdString());
        if (screenIt == runner::ScreenNames.end())
            refuse(def.file(), f.where(QStringLiteral("Screen")),
                   QStringLiteral("%1 is no screen; a layout entry must name Form1, Form2, Form3 or Form4 (rule 5)").arg(screen));
        const auto screenId = static_cast<runner::Screen>(screenIt - runner::ScreenNames.begin());
        const bool window = control == screen;
        if (!window && !runner::screenHasControl(screenId, control.toStdString(), sectionPictureCount))
            refuse(def.file(), f.where(QStringLiteral("Control")),
                   QStringLiteral("%1 has no control %2; a layout entry must name a control of its screen (rule 5)")
                       .arg(screen, control));
        if (runner::isTimer(control.toStdString()))
            refuse(def.file(), f.where(QStringLiteral("Control")),
                   QStringLiteral("%1 is a timer and is not drawn; it has no layout (rule 5)").arg(control));

        static const QStringList properties{"Left", "Top", "Width", "Height", "Font", "ForeColor", "Visible"};
        const int p = properties.indexOf(property);
        if (p < 0 || (window && p != 2 && p != 3))
            refuse(def.file(), f.where(QStringLiteral("Property")),
                   QStringLiteral("%1 is not a property that a layout entry can set on %2; %3 (rule 5)")
                       .arg(property, control,
                            window ? QStringLiteral("a window takes Width or Height")
                                   : QStringLiteral("a control takes Left, Top, Width, Height, Font, ForeColor or Visible")));

        const QString valuePlace = f.where(QStringLiteral("Value"));
        QByteArray entry = "    {Screen::" + screen.toLatin1() + ", " + cppText(control) + ", LayoutProperty::" +
                           property.toLatin1() + ", ";
        if (p <= 3) {
            const bool size = p >= 2;  // Width, Height
            const int twips =
                size ? f.toInteger(value, valuePlace, 1, 32767,
                                   QStringLiteral("a size must be a whole number of twips, 1 to 32767 (rule 5)"))
                     : f.toInteger(value, valuePlace, -32768, 32767,
                                   QStringLiteral("must be a whole number of twips, -32768 to 32767 (rule 5)"));
            entry += QByteArray::number(twips) + ", {}, {}, true";
        } else if (property == QLatin1String("Font")) {
            Fields font(def.file(), valuePlace, value);
            const QString face = font.text(QStringLiteral("Face"));
            const QJsonValue size = font.take(QStringLiteral("Size"));
            const QJsonValue bold = font.take(QStringLiteral("Bold"));
            font.finish();
            if (face.isEmpty())
                refuse(def.file(), font.where(QStringLiteral("Face")), QStringLiteral("a font needs a face (rule 5)"));
            if (!size.isDouble() || size.toDouble() <= 0 || size.toDouble() > 100)
                refuse(def.file(), font.where(QStringLiteral("Size")),
                       QStringLiteral("must be a size in points, above 0 and at most 100 (rule 5)"));
            if (!bold.isBool())
                refuse(def.file(), font.where(QStringLiteral("Bold")), QStringLiteral("must be true or false (rule 5)"));
            entry += "0, FontSpec{" + cppText(face) + ", " + QByteArray::number(size.toDouble(), 'g', 17) + ", " +
                     (bold.toBool() ? "true" : "false") + "}, {}, true";
        } else if (property == QLatin1String("ForeColor")) {
            const QString rule = QStringLiteral("a colour is a list of three numbers 0 to 255 (rule 5)");
            if (!value.isArray() || value.toArray().size() != 3)
                refuse(def.file(), valuePlace, rule);
            QByteArray rgb = "Rgb{";
            for (const QJsonValue& c : value.toArray())
                rgb += QByteArray::number(f.toInteger(c, valuePlace, 0, 255, rule)) + ", ";
            rgb.chop(2);
            entry += "0, {}, " + rgb + "}, true";
        } else {
            if (!value.isBool())
                refuse(def.file(), valuePlace, QStringLiteral("Visible must be true or false (rule 5)"));
            entry += QByteArray("0, {}, {}, ") + (value.toBool() ? "true" : "false");
        }
        out += entry + "},\n";
    }
    return list.isEmpty() ? QByteArray() : out + "};\n";
}

}  // namespace

QSize jpegSize(const QByteArray& d)
{
    if (d.size() < 4 || static_cast<quint8>(d[0]) != 0xFF || static_cast<quint8>(d[1]) != 0xD8)
        return {};
    qsizetype at = 2;
    while (at + 4 <= d.size()) {
        if (static_cast<quint8>(d[at]) != 0xFF)
            return {};
        const quint8 marker = static_cast<quint8>(d[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)  // end of image, start of scan: no frame seen
            return {};
        const quint16 length = bigEndian16(d, at + 2);
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > d.size())
                return {};
            return QSize(bigEndian16(d, at + 7), bigEndian16(d, at + 5));
        }
        at += 2 + length;
    }
    return {};
}

QSize gifSize(const QByteArray& d)
{
    if (d.size() < 10 || !(d.startsWith("GIF87a") || d.startsWith("GIF89a")))
        return {};
    return QSize(littleEndian16(d, 6), littleEndian16(d, 8));
}

Compiled compileDefinition(const QString& definitionFile, const QString& programName)
{
    Compiled result;
    try {
        const QString directory = QFileInfo(definitionFile).absolutePath();
        Generator gen(directory);
        gen.inputs << QFileInfo(definitionFile).absoluteFilePath();
        const QJsonDocument doc =
            parseJson(definitionFile, readFile(definitionFile, definitionFile, QStringLiteral("the whole file")));
        if (!doc.isObject())
            refuse(definitionFile, QStringLiteral("the whole file"), QStringLiteral("must be a JSON object"));
        Fields def(definitionFile, QString(), doc.object());

        const QString bankName = def.text(QStringLiteral("QuestionBank"));
        const QString bankFile = QDir::cleanPath(QDir(directory).absoluteFilePath(bankName));
        if (!QFileInfo(bankFile).isFile())
            refuse(definitionFile, QStringLiteral("QuestionBank"), QStringLiteral("the bank %1 does not exist").arg(bankName));
        gen.inputs << bankFile;
        int rows = 0;
        const QByteArray bank = questionBank(bankFile, rows);

        QByteArray fields;
        auto text = [&](const char* key) { fields += "    " + cppText(def.text(QLatin1String(key))) + ",\n"; };
        auto image = [&](const char* key) { fields += "    " + Generator::image(gen.picture(def, QLatin1String(key))) + ",\n"; };
        text("CourseTitle");
        text("TestTitle");
        image("StartPicture");
        text("StartPictureTip");
        text("ResultsCaption");
        image("ResultsPicture");
        text("ResultsPictureTip");
        image("QuestionScreenPicture");

        int sectionCount = 0;
        const QByteArray sections = sectionPictures(def, gen, rows, sectionCount);
        const QByteArray layoutEntries = layout(def, sectionCount);
        const QByteArray blockList = blocks(def, rows);
        const int gradeAt13 = def.integer(QStringLiteral("GradeAt13"), 0, 10,
                                          QStringLiteral("must be a whole number 0 to 10 (rule 4)"));
        def.finish();

        QByteArray& src = result.source;
        src += "// Generated by compile_definition from the test folder of " + programName.toUtf8() +
               "; edit the folder, not this file.\n";
        src += "#include \"test_definition.h\"\n\nnamespace runner {\nnamespace {\n\n";
        src += gen.arrays + "\n" + bank + "\n";
        if (sectionCount > 0)
            src += sections + "\n";
        src += layoutEntries + "\n";
        src += "constexpr TestDefinition definition{\n" + fields;
        src += layoutEntries.isEmpty() ? "    {},\n" : "    std::span<const LayoutEntry>{layout},\n";
        src += "    std::span<const Question>{bank},\n";
        src += "    " + blockList + ",\n";
        src += sectionCount > 0 ? "    std::span<const SectionPicture>{sectionPictures},\n" : "    {},\n";
        src += "    " + QByteArray::number(gradeAt13) + ",\n};\n\n}  // namespace\n\n";
        src += "const TestDefinition& Definition() { return definition; }\n\n";
        src += "Text ProgramTitle() { return " + cppText(programName) + "; }\n\n}  // namespace runner\n";
        result.inputs = gen.inputs;
    } catch (const Refusal& refusal) {
        result.error = refusal.message;
        result.source.clear();
    }
    return result;
}

}  // namespace compiler
