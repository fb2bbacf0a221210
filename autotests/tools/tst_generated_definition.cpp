// A test folder reaches the program unchanged: texts byte for byte, pictures as stored,
// every list in order.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "test_definition.h"

using namespace runner;

namespace {
QJsonValue readJson(const QString& name)
{
    QFile f(QStringLiteral(FIXTURE_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

QString str(Text t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

QByteArray bytes(const Image& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data.data()), qsizetype(image.data.size()));
}

QByteArray fileBytes(const QJsonObject& picture)
{
    QFile f(QStringLiteral(FIXTURE_DIR "/") + picture["File"].toString());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestGeneratedDefinition : public QObject {
    Q_OBJECT

private slots:
    void textsAndPicturesArriveUnchanged()
    {
        const QJsonObject json = readJson("definition.json").toObject();
        const TestDefinition& d = Definition();
        QCOMPARE(str(d.CourseTitle), json["CourseTitle"].toString());
        QCOMPARE(str(d.TestTitle), json["TestTitle"].toString());
        QVERIFY(str(d.TestTitle).contains("\r\n"));
        QCOMPARE(str(d.ResultsCaption), json["ResultsCaption"].toString());
        QCOMPARE(str(ProgramTitle()), QStringLiteral("torvan_fixture"));
        QCOMPARE(bytes(d.StartPicture), fileBytes(json["StartPicture"].toObject()));
        QCOMPARE(bytes(d.QuestionScreenPicture), fileBytes(json["QuestionScreenPicture"].toObject()));
        QCOMPARE(d.StartPicture.width, 60);
        QCOMPARE(d.StartPicture.format, ImageFormat::Jpeg);
        QCOMPARE(d.SectionPictures.size(), std::size_t(2));
        QCOMPARE(str(d.SectionPictures[1].Tip), QStringLiteral("§ 2. Второй"));
        QCOMPARE(int(d.SectionPictures[1].FirstIndex), 8);
        QCOMPARE(d.GradeAt13, 8);
    }

    void bankAndBlocksArriveInOrder()
    {
        const QJsonArray rows = readJson("bank.json").toArray();
        const TestDefinition& d = Definition();
        QCOMPARE(qsizetype(d.QuestionBank.size()), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            const Question& q = d.QuestionBank[i];
            QCOMPARE(str(q.QuestionText), row["QuestionText"].toString());
            QCOMPARE(str(q.Answer1), row["Answer1"].toString());
            QCOMPARE(str(q.Answer2), row["Answer2"].toString());
            QCOMPARE(str(q.Answer3), row["Answer3"].toString());
        }
        QCOMPARE(int(d.Blocks[0].LastIndex), 5);
        QCOMPARE(int(d.Blocks[14].LastIndex), 19);
    }

    void layoutEntries()
    {
        const TestDefinition& d = Definition();
        QCOMPARE(d.Layout.size(), std::size_t(9));
        const LayoutEntry& font = d.Layout[0];
        QCOMPARE(font.screen, Screen::Form1);
        QCOMPARE(str(font.control), QStringLiteral("Command2"));
        QCOMPARE(font.property, LayoutProperty::Font);
        QCOMPARE(str(font.font.face), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.font.points, 9.75);
        QVERIFY(font.font.bold);
        QVERIFY(d.Layout[1].color == (Rgb{0, 0, 128}));
        QCOMPARE(d.Layout[3].twips, 7140);
        QVERIFY(!d.Layout[7].font.bold);
    }
};

QTEST_GUILESS_MAIN(TestGeneratedDefinition)
#include "tst_generated_definition.moc"
