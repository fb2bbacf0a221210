// What the pupil meets on the real screens beyond their tables: the results screen after
// the credit, answer captions that give nothing away, registration texts of any length and
// the toolkit's own texts in Russian.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include "screen_session.h"
#include "program_run.h"

using namespace screen_session;

namespace {

// Every draw gives the same value, so a test chooses the placement of the answers.
class ConstantRandom final : public RandomSource {
public:
    explicit ConstantRandom(double value) : value_(value) {}
    double uniform() override { return value_; }
    void reseedFromClock() override {}

private:
    double value_;
};

// The first row, from the top of the button, where something is drawn between the columns
// `from` and `to`: the indicator left of column 30, the caption right of it.
int firstDrawnRow(QRadioButton* option, int from, int to)
{
    const QImage image = option->grab().toImage();
    const QColor background = option->palette().color(QPalette::Window);
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < std::min(to, image.width()); ++x)
            if (image.pixelColor(x, y) != background)
                return y;
    return -1;
}

QStringList menuTexts(QLineEdit* edit)
{
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section('\t', 0, 0).remove('&');
    return texts;
}

}  // namespace

class TestScreenBehaviour : public QObject {
    Q_OBJECT

private slots:
    // The credit hides the results screen and brings it back as it was: the focus stays on
    // "О тесте", so Enter shows the credit again rather than ending the program.
    void creditLeavesTheResultsScreenAsItWas()
    {
        Session s;
        QSignalSpy finished(s.program.get(), &ProgramRun::finished);
        s.runSteps({[&] { s.registerPupil("Иванов", "Пётр", "6Б"); }, [&] { s.question()->close(); }, [&] {}});
        Form3* r = s.results();
        auto* about = child<QPushButton>(r, "Command1");
        auto* exit = child<QPushButton>(r, "Command2");
        QVERIFY(r->focusWidget() == exit);
        const QPoint place = r->pos();

        QTest::keyClick(r->focusWidget(), Qt::Key_Tab);
        QVERIFY(r->focusWidget() == about);
        for (int credit = 1; credit <= 2; ++credit) {
            QTest::keyClick(r->focusWidget(), Qt::Key_Return);
            QCOMPARE(s.closer.boxes.size(), 1 + credit);  // the close warning first
            QCOMPARE(s.closer.boxes.last().title, QStringLiteral("torvan_fixture"));
            QVERIFY(r->isVisible());
            QTRY_VERIFY(r->isActiveWindow());
            QVERIFY(r->focusWidget() == about);
            QCOMPARE(r->pos(), place);
            QCOMPARE(finished.count(), 0);
        }
    }

    // Option1 holds the correct answer and is taller than the other two; its caption must
    // stand as high in its slot as theirs, wherever the placement puts it.
    void answerCaptionsStandAlike_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("option1Top");
        QTest::addRow("correct answer on top") << 0.1 << 2520;
        QTest::addRow("correct answer in the middle") << 0.5 << 3960;
        QTest::addRow("correct answer at the bottom") << 0.9 << 5280;
    }

    void answerCaptionsStandAlike()
    {
        QFETCH(double, draw);
        QFETCH(int, option1Top);
        ManualClock clock;
        ConstantRandom random(draw);
        ProgramRun program(Definition(), random, clock);
        program.start();
        QTest::mouseClick(child<QPushButton>(program.startScreen(), "Command2"), Qt::LeftButton);
        Form4* reg = program.registrationScreen();
        for (const char* box : {"Text1", "Text2", "Text3"})
            child<QLineEdit>(reg, box)->insert("x");
        QTest::mouseClick(child<QPushButton>(reg, "Command1"), Qt::LeftButton);
        Form2* q = program.questionScreen();
        QVERIFY(q);

        auto* option1 = child<QRadioButton>(q, "Option1");
        QCOMPARE(option1->y(), px(option1Top));
        const int indicatorRow = firstDrawnRow(option1, 0, 30);
        const int captionRow = firstDrawnRow(option1, 30, option1->width());
        QVERIFY(indicatorRow > 0 && captionRow > 0);
        for (const char* name : {"Option2", "Option3"}) {
            auto* other = child<QRadioButton>(q, name);
            QCOMPARE(firstDrawnRow(other, 30, other->width()), captionRow);
            QCOMPARE(firstDrawnRow(other, 0, 30), indicatorRow);
        }
    }

    // A registration box takes a text beyond the toolkit's usual limit of a line edit; all
    // of it reaches the question screen's caption and the results screen.
    void registrationKeepsAnyLength()
    {
        const QString surname = QString(40000, QChar(u'ж')) + QStringLiteral("конец");
        Session s;
        QString caption;
        s.runSteps({[&] {
                        QTest::mouseClick(child<QPushButton>(s.program->startScreen(), "Command2"), Qt::LeftButton);
                        Form4* reg = s.program->registrationScreen();
                        QApplication::clipboard()->setText(surname);
                        child<QLineEdit>(reg, "Text1")->paste();
                        child<QLineEdit>(reg, "Text2")->insert("Пётр");
                        child<QLineEdit>(reg, "Text3")->insert("6Б");
                        QTest::mouseClick(child<QPushButton>(reg, "Command1"), Qt::LeftButton);
                    },
                    [&] { caption = s.question()->windowTitle(); }});
        QCOMPARE(caption.size(), surname.size() + 10);
        QCOMPARE(caption, "6Б  " + surname + "  Пётр");
        QCOMPARE(s.result("Label7"), caption);
    }

    // The toolkit's own words are Russian whatever the machine's locale, loaded by the
    // program itself as the registration screen opens; the message boxes keep their fixed
    // "OK".
    void toolkitTextsInRussian()
    {
        Session s;
        QTest::mouseClick(child<QPushButton>(s.program->startScreen(), "Command2"), Qt::LeftButton);
        const QStringList menu = menuTexts(child<QLineEdit>(s.program->registrationScreen(), "Text1"));
        QVERIFY2(menu.contains(QStringLiteral("Вставить")), qPrintable(menu.join(", ")));
        QVERIFY(menu.contains(QStringLiteral("Выделить всё")));

        s.closer.whileOpen = [](const Box&) {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
        };
        QTest::mouseClick(child<QPushButton>(s.program->registrationScreen(), "Command1"), Qt::LeftButton);
        QCOMPARE(s.closer.boxes.size(), 1);
    }
};

QTEST_MAIN(TestScreenBehaviour)
#include "tst_screen_behaviour.moc"
