// The definition compiler accepts a valid test folder, keeps its texts byte for byte, and
// refuses each broken folder with one message naming the file, the place and the rule.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "definition_compiler.h"
#include "picture_check.h"

namespace {

// A JPEG header as far as the compiler reads it: start of image, an APP0 segment, a
// baseline frame header of the given size.
QByteArray jpegHeader(int width, int height)
{
    QByteArray d = QByteArray::fromHex("FFD8FFE000104A46494600010100000100010000");
    d += QByteArray::fromHex("FFC00011") + char(8);
    d += char(height >> 8) + QByteArray(1, char(height & 0xFF));
    d += char(width >> 8) + QByteArray(1, char(width & 0xFF));
    d += QByteArray::fromHex("03012200021101031101FFD9");
    return d;
}

QByteArray gif(int width, int height)
{
    QByteArray d = "GIF89a";
    d += char(width & 0xFF) + QByteArray(1, char(width >> 8));
    d += char(height & 0xFF) + QByteArray(1, char(height >> 8));
    d += QByteArray::fromHex("800000000000FFFFFF2C000000000100010000020144003B");
    return d;
}

// A whole JPEG of the given size, as the pictures of the tests are.
QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(120, 60, 30));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return buffer.data();
}

// The data with everything after its first scan header, or after its header, set to zero.
QByteArray zeroedBody(QByteArray d)
{
    const qsizetype scan = d.indexOf("\xFF\xDA");
    const qsizetype from = scan >= 0 ? scan + 14 : 13;
    for (qsizetype i = from; i < d.size(); ++i)
        d[i] = 0;
    return d;
}

QJsonObject picture(const char* file, const char* format, int w, int h)
{
    return {{"File", file}, {"Format", format}, {"Width", w}, {"Height", h}};
}

// 20 rows; block 1 holds rows 0 to 5, blocks 2 to 15 one row each.
QJsonObject validDefinition()
{
    QJsonArray blocks{QJsonObject{{"FirstIndex", 0}, {"LastIndex", 5}}};
    for (int i = 6; i < 20; ++i)
        blocks.append(QJsonObject{{"FirstIndex", i}, {"LastIndex", i}});
    return {
        {"CourseTitle", "    Курс "},
        {"TestTitle", "Тест: \"Раздел \r\nвторой\"."},
        {"StartPicture", picture("start.jpg", "JPEG", 20, 10)},
        {"StartPictureTip", "Подсказка"},
        {"ResultsCaption", "     Результат тестирования"},
        {"ResultsPicture", picture("results.gif", "GIF", 3, 3)},
        {"ResultsPictureTip", "Итог"},
        {"QuestionScreenPicture", picture("start.jpg", "JPEG", 20, 10)},
        {"GradeAt13", 8},
        {"QuestionBank", "bank.json"},
        {"Blocks", blocks},
        {"SectionPictures", QJsonArray{QJsonObject{{"Picture", picture("start.jpg", "JPEG", 20, 10)},
                                                   {"Tip", "§ 1"}, {"FirstIndex", 0}, {"LastIndex", 9}},
                                       QJsonObject{{"Picture", picture("start.jpg", "JPEG", 20, 10)},
                                                   {"Tip", ""}, {"FirstIndex", 10}, {"LastIndex", 19}},
                                       QJsonObject{{"Picture", picture("start.jpg", "JPEG", 20, 10)},
                                                   {"Tip", "§ 3"}, {"FirstIndex", 25}, {"LastIndex", 255}}}},
        {"Layout", QJsonArray{QJsonObject{{"Screen", "Form1"}, {"Control", "Command2"}, {"Property", "Font"},
                                          {"Value", QJsonObject{{"Face", "MS Sans Serif"}, {"Size", 9.75},
                                                                {"Bold", true}}}},
                              QJsonObject{{"Screen", "Form2"}, {"Control", "Form2"}, {"Property", "Height"},
                                          {"Value", 7140}},
                              QJsonObject{{"Screen", "Form2"}, {"Control", "Picture2"}, {"Property", "Width"},
                                          {"Value", 1800}},
                              QJsonObject{{"Screen", "Form1"}, {"Control", "Label3"}, {"Property", "ForeColor"},
                                          {"Value", QJsonArray{0, 0, 128}}}}},
    };
}

QJsonArray bank(int rows)
{
    QJsonArray list;
    for (int i = 0; i < rows; ++i)
        list.append(QJsonObject{{"QuestionText", QStringLiteral("  Вопрос ''%1'' -").arg(i)},
                                {"Answer1", QStringLiteral("  да %1").arg(i)},
                                {"Answer2", QStringLiteral("  нет %1 ").arg(i)},
                                {"Answer3", QStringLiteral("  может быть %1").arg(i)}});
    return list;
}

// Sets (or with an undefined value removes) the element at a path like "Blocks/3/FirstIndex".
QJsonValue patched(const QJsonValue& root, QStringList path, const QJsonValue& value)
{
    if (path.isEmpty())
        return value;
    const QString key = path.takeFirst();
    if (root.isArray()) {
        QJsonArray a = root.toArray();
        const int i = key.toInt();
        if (value.isUndefined() && path.isEmpty())
            a.removeAt(i);
        else if (i == a.size())
            a.append(patched(QJsonValue(), path, value));
        else
            a[i] = patched(a[i], path, value);
        return a;
    }
    QJsonObject o = root.toObject();
    if (value.isUndefined() && path.isEmpty())
        o.remove(key);
    else
        o[key] = patched(o[key], path, value);
    return o;
}

QJsonValue parsed(const QString& json)
{
    if (json == QLatin1String("<remove>"))
        return QJsonValue(QJsonValue::Undefined);
    return QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array().at(0);
}

struct Folder {
    QTemporaryDir dir;
    QString definition() const { return dir.filePath("definition.json"); }

    void write(const QString& name, const QByteArray& data) const
    {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    Folder(const QJsonObject& definitionJson, const QJsonArray& bankJson)
    {
        write("definition.json", QJsonDocument(definitionJson).toJson());
        write("bank.json", QJsonDocument(bankJson).toJson());
        write("start.jpg", jpeg(20, 10));
        write("results.gif", gif(3, 3));
    }
};

}  // namespace

class TestCompileDefinition : public QObject {
    Q_OBJECT

private slots:
    void validFolderCompiles()
    {
        Folder folder(validDefinition(), bank(20));
        const compiler::Compiled c = compiler::compileDefinition(folder.definition(), "torvan_x");
        QCOMPARE(c.error, QString());
        // Blanks, CR LF, doubled apostrophes and Cyrillic survive byte for byte.
        QVERIFY(c.source.contains(R"(std::string_view{"    \320\232\321\203\321\200\321\201 ", 13})"));
        QVERIFY(c.source.contains(R"(\015\012)"));
        QVERIFY(c.source.contains(R"(std::string_view{"  \320\222\320\276\320\277\321\200\320\276\321\201 ''0'' -")"));
        QVERIFY(c.source.contains(R"(ProgramTitle() { return std::string_view{"torvan_x", 8}; })"));
        QVERIFY(c.source.contains("LayoutProperty::Font, 0, FontSpec{"));
        QCOMPARE(c.inputs.size(), 8);  // definition, bank and every picture reference
    }

    void imageHeaders()
    {
        QCOMPARE(compiler::jpegSize(jpegHeader(453, 99)), QSize(453, 99));
        QCOMPARE(compiler::gifSize(gif(3, 3)), QSize(3, 3));
        QVERIFY(!compiler::jpegSize(gif(3, 3)).isValid());
        QVERIFY(!compiler::gifSize(jpegHeader(3, 3)).isValid());
        QVERIFY(!compiler::jpegSize(QByteArray::fromHex("FFD8FFD9")).isValid());
    }

    // The folder table cuts and zeroes whole files; this one damages only what a header
    // walk cannot see.
    void imageData()
    {
        QCOMPARE(compiler::jpegDamage(jpeg(20, 10)), QString());
        QCOMPARE(compiler::gifDamage(gif(3, 3)), QString());
        QByteArray larger = gif(3, 3);  // the image claims the whole 3 x 3 screen but codes one pixel
        larger[24] = 3;
        larger[26] = 3;
        QCOMPARE(compiler::gifDamage(larger), u"an image's LZW data yields 1 of its 9 pixels"_qs);
    }

    void brokenFolderIsRefused_data()
    {
        QTest::addColumn<QString>("file");   // the file that is changed
        QTest::addColumn<QString>("path");   // what in it
        QTest::addColumn<QString>("value");  // JSON, or <remove>
        QTest::addColumn<int>("bankRows");
        QTest::addColumn<QString>("message");

        QTest::addRow("14 rows") << "" << "" << "" << 14
                                 << "bank.json: the whole file: the bank holds 14 rows; it must hold 15 to 256 (rule 1)";
        QTest::addRow("257 rows") << "" << "" << "" << 257 << "the bank holds 257 rows";
        QTest::addRow("empty answer") << "bank.json" << "12/Answer2" << R"("")" << 20
                                      << "bank.json: row 12, Answer2: every text of a row must be present and not empty (rule 1)";
        QTest::addRow("missing question") << "bank.json" << "3/QuestionText" << "<remove>" << 20
                                          << "bank.json: row 3, QuestionText: the field is missing";
        QTest::addRow("answer not a text") << "bank.json" << "4/Answer3" << "7" << 20
                                           << "bank.json: row 4, Answer3: must be a text";
        QTest::addRow("misspelt field in a row") << "bank.json" << "5/Answer4" << R"("x")" << 20
                                                 << "bank.json: row 5, Answer4: unknown field";
        QTest::addRow("14 blocks") << "definition.json" << "Blocks/14" << "<remove>" << 20
                                   << "definition.json: Blocks: there are 14 blocks, not 15 (rule 2)";
        QTest::addRow("gap between blocks") << "definition.json" << "Blocks/3/FirstIndex" << "9" << 20
                                            << "definition.json: Blocks, block 4, FirstIndex: is 9 but must be 8";
        QTest::addRow("empty block") << "definition.json" << "Blocks/1/LastIndex" << "5" << 20
                                     << "Blocks, block 2, LastIndex: lies before FirstIndex";
        QTest::addRow("blocks end before the bank") << "definition.json" << "Blocks/14/LastIndex" << "19" << 21
                                                    << "Blocks, block 15, LastIndex: is 19 but the bank's last row is 20";
        QTest::addRow("block beyond the bank") << "definition.json" << "Blocks/14/LastIndex" << "20" << 20
                                               << "Blocks, block 15, LastIndex: is 20, beyond the bank's last row 19";
        QTest::addRow("block index above 255") << "definition.json" << "Blocks/14/LastIndex" << "256" << 20
                                               << "Blocks, block 15, LastIndex: must be an index 0 to 255 (rule 2)";
        QTest::addRow("overlapping pictures") << "definition.json" << "SectionPictures/1/FirstIndex" << "9" << 20
                                              << "SectionPictures, entry 2, FirstIndex: ranges must lie in increasing order";
        QTest::addRow("picture range reversed") << "definition.json" << "SectionPictures/1/LastIndex" << "5" << 20
                                                << "SectionPictures, entry 2, LastIndex: lies before FirstIndex (rule 3)";
        QTest::addRow("picture index negative") << "definition.json" << "SectionPictures/0/LastIndex" << "-1" << 20
                                                << "SectionPictures, entry 1, LastIndex: must be an index 0 to 255 (rule 3)";
        QTest::addRow("grade above 10") << "definition.json" << "GradeAt13" << "11" << 20
                                        << "definition.json: GradeAt13: must be a whole number 0 to 10 (rule 4)";
        QTest::addRow("grade not whole") << "definition.json" << "GradeAt13" << "8.5" << 20 << "GradeAt13: must be a whole number";
        QTest::addRow("layout: no such control") << "definition.json" << "Layout/0/Control" << R"("Label9")" << 20
                                                 << "Layout, entry 1, Control: Form1 has no control Label9; a layout entry "
                                                    "must name a control of its screen (rule 5)";
        QTest::addRow("layout: picture box beyond the pictures")
            << "definition.json" << "Layout/2/Control" << R"("Picture4")" << 20 << "Form2 has no control Picture4";
        QTest::addRow("layout: no such screen") << "definition.json" << "Layout/0/Screen" << R"("Form5")" << 20
                                                << "Layout, entry 1, Screen: Form5 is no screen";
        QTest::addRow("layout: no such property") << "definition.json" << "Layout/0/Property" << R"("Colour")" << 20
                                                  << "Layout, entry 1, Property: Colour is not a property";
        QTest::addRow("layout: window moved") << "definition.json" << "Layout/1/Property" << R"("Left")" << 20
                                              << "a window takes Width or Height (rule 5)";
        QTest::addRow("layout: timer") << "definition.json" << "Layout/1/Control" << R"("Timer1")" << 20
                                       << "Timer1 is a timer and is not drawn";
        QTest::addRow("layout: colour out of range") << "definition.json" << "Layout/3/Value" << "[0, 0, 256]" << 20
                                                     << "Layout, entry 4, Value: a colour is a list of three numbers 0 to 255";
        QTest::addRow("layout: font without size") << "definition.json" << "Layout/0/Value/Size" << "<remove>" << 20
                                                   << "Layout, entry 1, Value, Size: the field is missing";
        QTest::addRow("picture missing") << "definition.json" << "StartPicture/File" << R"("none.jpg")" << 20
                                         << "definition.json: StartPicture, File: the picture none.jpg does not exist";
        QTest::addRow("picture of another size") << "definition.json" << "StartPicture/Width" << "21" << 20
                                                 << "StartPicture, File: the picture start.jpg is 20 x 10 pixels, not the stated 21 x 10";
        QTest::addRow("picture of another format") << "definition.json" << "ResultsPicture/Format" << R"("JPEG")" << 20
                                                   << "ResultsPicture, File: the picture results.gif is not a JPEG file";
        QTest::addRow("section picture of another size")
            << "definition.json" << "SectionPictures/1/Picture/Height" << "11" << 20
            << "SectionPictures, entry 2, Picture, File: the picture start.jpg is 20 x 10 pixels";
        QTest::addRow("picture range runs past the bank") << "definition.json" << "SectionPictures/1/LastIndex" << "20" << 20
                                                          << "SectionPictures, entry 2, LastIndex: is 20, beyond the bank's last row 19";
        QTest::addRow("JPEG cut off") << "start.jpg" << "" << "<cut>" << 20
                                      << "StartPicture, File: the picture start.jpg cannot be decoded whole";
        QTest::addRow("JPEG body zeroed") << "start.jpg" << "" << "<zeroed>" << 20
                                          << "StartPicture, File: the picture start.jpg cannot be decoded whole";
        QTest::addRow("GIF cut off") << "results.gif" << "" << "<cut>" << 20
                                     << "ResultsPicture, File: the picture results.gif cannot be decoded whole";
        QTest::addRow("GIF body zeroed") << "results.gif" << "" << "<zeroed>" << 20
                                         << "ResultsPicture, File: the picture results.gif cannot be decoded whole";
        QTest::addRow("field given twice") << "definition.json" << "GradeAt13" << "<twice>99" << 20
                                           << "GradeAt13: the field is given twice";
        QTest::addRow("field of a row given twice") << "bank.json" << "2/Answer1" << "<twice>\"  нет\"" << 20
                                                    << "bank.json: line 15, Answer1: the field is given twice";
        QTest::addRow("layout: zero width") << "definition.json" << "Layout/2/Value" << "0" << 20
                                            << "Layout, entry 3, Value: a size must be a whole number of twips, 1 to 32767";
        QTest::addRow("layout: negative window height") << "definition.json" << "Layout/1/Value" << "-7140" << 20
                                                        << "Layout, entry 2, Value: a size must be a whole number of twips";
        QTest::addRow("misspelt field") << "definition.json" << "GradeAt14" << "8" << 20
                                        << "definition.json: GradeAt14: unknown field";
        QTest::addRow("missing text") << "definition.json" << "CourseTitle" << "<remove>" << 20
                                      << "definition.json: CourseTitle: the field is missing";
    }
    void brokenFolderIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, path);
        QFETCH(QString, value);
        QFETCH(int, bankRows);
        QFETCH(QString, message);
        QJsonValue definition = validDefinition();
        QJsonValue rows = bank(bankRows);
        // "<twice>JSON" puts the field in front of itself with that value: QJsonObject
        // cannot hold a key twice, so the text is changed after it is written.
        const bool twice = value.startsWith(QLatin1String("<twice>"));
        if (file == QLatin1String("definition.json") && !twice)
            definition = patched(definition, path.split('/'), parsed(value));
        else if (file == QLatin1String("bank.json") && !twice)
            rows = patched(rows, path.split('/'), parsed(value));
        Folder folder(definition.toObject(), rows.toArray());
        if (twice) {
            const QJsonDocument doc(file == QLatin1String("bank.json") ? QJsonDocument(rows.toArray())
                                                                        : QJsonDocument(definition.toObject()));
            QByteArray text = doc.toJson();
            const QByteArray key = '"' + path.section('/', -1).toUtf8() + "\": ";
            qsizetype at = text.indexOf(key);
            for (int row = path.contains('/') ? path.section('/', 0, 0).toInt() : 0; row > 0; --row)
                at = text.indexOf(key, at + 1);
            text.insert(at, key + value.mid(7).toUtf8() + ", ");
            folder.write(file, text);
        } else if (value == QLatin1String("<cut>")) {
            QFile f(folder.dir.filePath(file));
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.resize(f.size() * 2 / 3);
        } else if (value == QLatin1String("<zeroed>")) {
            QFile f(folder.dir.filePath(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray data = zeroedBody(f.readAll());
            f.close();
            folder.write(file, data);
        }

        const compiler::Compiled c = compiler::compileDefinition(folder.definition(), "torvan_x");
        QVERIFY2(c.error.contains(message), qPrintable(c.error));
        QVERIFY(c.error.startsWith(folder.dir.path()));  // the file is named by its path
        QVERIFY(c.source.isEmpty());
    }

    void invalidJsonNamesTheLine()
    {
        Folder folder(validDefinition(), bank(20));
        folder.write("bank.json", "[\n  {\"QuestionText\": \"a\",\n  \"Answer1\" \"b\"}\n]");
        const compiler::Compiled c = compiler::compileDefinition(folder.definition(), "torvan_x");
        QVERIFY2(c.error.contains("bank.json: line 3: not valid JSON"), qPrintable(c.error));
    }
};

QTEST_GUILESS_MAIN(TestCompileDefinition)
#include "tst_compile_definition.moc"
