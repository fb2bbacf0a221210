// The program's own font configuration: it is in force from the application's start, it
// knows only the faces the screens draw with, and every name a screen or a Layout entry
// may give a font resolves to the installed face that stands for it.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "controls.h"

using namespace runner;

class TestFontConfiguration : public QObject {
    Q_OBJECT
private slots:
    // The generic names are Qt's own aliases, there with any configuration.
    void knowsOnlyTheFacesInUse()
    {
        QStringList faces = QFontDatabase::families();
        faces.removeIf([](const QString& f) { return QStringList{"Monospace", "Sans Serif", "Serif"}.contains(f); });
        QCOMPARE(faces, QStringList({"DejaVu Sans", "Liberation Sans", "Liberation Serif"}));
    }

    void namesResolve_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("style");
        QTest::addRow("MS Sans Serif bold") << screenFont("MS Sans Serif", 12, true) << "Liberation Sans" << "Bold";
        QTest::addRow("MS Sans Serif") << screenFont("MS Sans Serif", 9.75, false) << "Liberation Sans" << "Regular";
        QTest::addRow("Arial bold") << screenFont("Arial", 12, true) << "Liberation Sans" << "Bold";
        QTest::addRow("Times New Roman") << screenFont("Times New Roman", 14.25, false) << "Liberation Serif"
                                         << "Regular";
        QTest::addRow("Times New Roman bold") << screenFont("Times New Roman", 12, true) << "Liberation Serif"
                                              << "Bold";
        // The classic names by themselves too, as fontconfig aliases.
        QTest::addRow("plain Arial") << QFont("Arial", 12) << "Liberation Sans" << "Regular";
        QTest::addRow("plain Times New Roman") << QFont("Times New Roman", 12) << "Liberation Serif" << "Regular";
        // Message boxes and the unstyled boxes draw with the application's default font.
        QTest::addRow("default") << QApplication::font() << "DejaVu Sans" << "Book";
        // Its bold sizes a message box to its title: a face made bold by the renderer is
        // narrower than the bold face, and the box with it.
        QFont bold = QApplication::font();
        bold.setBold(true);
        QTest::addRow("default bold") << bold << "DejaVu Sans" << "Bold";
    }
    void namesResolve()
    {
        QFETCH(QFont, font);
        const QFontInfo info(font);
        QFETCH(QString, family);
        QFETCH(QString, style);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.styleName(), style);
    }
};

QTEST_MAIN(TestFontConfiguration)
#include "tst_font_configuration.moc"
