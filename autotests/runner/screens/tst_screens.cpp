// The four real screens driven by clicks and keys through whole runs of the fixture
// test: registration, judging with its colours and messages, the three ways a run
// ends, the results screen, and the test's layout entries on the widgets.
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include "credit.h"
#include "palette.h"
#include "program_run.h"
#include "run_logic.h"
#include "test_definition.h"
#include "screen_session.h"

using namespace runner;

namespace {

}  // namespace

using namespace screen_session;

namespace {

QColor textColor(QWidget* w) { return w->palette().color(QPalette::WindowText); }

}  // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void registrationRefusesEmptyBoxes_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addRow("no surname") << "" << "Пётр" << "6Б";
        QTest::addRow("no first name") << "Иванов" << "" << "6Б";
        QTest::addRow("no class") << "Иванов" << "Пётр" << "";
        QTest::addRow("two empty") << "" << "" << "6Б";
        QTest::addRow("all empty") << "" << "" << "";
    }
    void registrationRefusesEmptyBoxes()
    {
        QFETCH(QString, surname);
        QFETCH(QString, name);
        QFETCH(QString, cls);
        Session s;
        s.runSteps({[&] { s.registerPupil(surname, name, cls); }});
        QCOMPARE(s.closer.boxes.size(), 1);
        QCOMPARE(s.closer.boxes[0].text, QStringLiteral("Необходимо заполнить все поля: Фамилия, Имя, Класс"));
        QCOMPARE(s.closer.boxes[0].title, QStringLiteral("Ошибка!"));
        QCOMPARE(s.closer.boxes[0].icon, QMessageBox::Question);
        Form4* form = s.program->registrationScreen();
        QVERIFY(form && form->isVisible());
        QCOMPARE(child<QLineEdit>(form, "Text1")->text(), surname);
        QCOMPARE(child<QLineEdit>(form, "Text3")->text(), cls);
        QVERIFY(!s.question());
        QVERIFY(!s.results());
    }

    void pupilLineIsKeptAsTyped_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("line");
        QTest::addRow("one word each") << "Иванов" << "Пётр" << "6Б" << "6Б  Иванов  Пётр";
        QTest::addRow("blank-only boxes pass") << " " << " " << " " << "       ";
        QTest::addRow("blanks kept") << " Сидорова " << "Анна  " << "6 А" << "6 А   Сидорова   Анна  ";
    }
    void pupilLineIsKeptAsTyped()
    {
        QFETCH(QString, surname);
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QFETCH(QString, line);
        Session s;
        s.runSteps({[&] { s.registerPupil(surname, name, cls); },
                    [&] {
                        QVERIFY(s.closer.boxes.isEmpty());
                        QVERIFY(!s.program->startScreen());
                        QVERIFY(!s.program->registrationScreen() || !s.program->registrationScreen()->isVisible());
                        QVERIFY(s.question()->isVisible());
                        QVERIFY(!s.results()->isVisible());  // exists, hidden
                        QCOMPARE(s.question()->windowTitle(), line);
                        QCOMPARE(child<QLabel>(s.results(), "Label7")->text(), line);
                    }});
    }

    // Judging with its colours, praise and messages, the captions, and a whole run to
    // the results: 13 of 15 right gives the grade 8.
    void wholeRunByAnswers()
    {
        Session s;
        QString captionAfterFirst;
        s.runSteps({[&] { s.registerPupil("Иванов", "Пётр", "6Б"); },
                    [&] {
                        Form2* q = s.question();
                        QCOMPARE(q->windowTitle(), QStringLiteral("6Б  Иванов  Пётр"));
                        QVERIFY(q->focusWidget() == child<QPlainTextEdit>(q, "Text1"));
                        for (const char* o : {"Option1", "Option2", "Option3"})
                            QVERIFY(!child<QRadioButton>(q, o)->isChecked());
                        QVERIFY(child<QLabel>(q, "Label32")->isVisible());
                        QVERIFY(!child<QLineEdit>(q, "Text4")->isVisible());
                        QVERIFY(!child<QLabel>(q, "Label33")->isVisible());

                        s.answer(0);  // no choice: refused
                        QCOMPARE(s.closer.boxes.last().text, QStringLiteral("Вы не выбрали вариант ответа!"));
                        QCOMPARE(s.closer.boxes.last().title, QStringLiteral("Ошибка!"));
                        QCOMPARE(s.closer.boxes.last().icon, QMessageBox::Question);
                        QCOMPARE(q->run().AnsweredCount, 0);
                        QCOMPARE(q->windowTitle(), QStringLiteral("6Б  Иванов  Пётр"));

                        s.closer.whileOpen = [&](const Box& box) {
                            QCOMPARE(box.text, QStringLiteral("Правильно!"));
                            QCOMPARE(box.title, QStringLiteral("torvan_fixture"));
                            QCOMPARE(box.icon, QMessageBox::NoIcon);
                            QLabel* praise = child<QLabel>(q, "Label33");
                            QVERIFY(praise->isVisible());
                            bool known = false;
                            for (Text phrase : PraisePhrases)
                                known |= praise->text() == qs(phrase);
                            QVERIFY(known);
                            QCOMPARE(textColor(child<QRadioButton>(q, "Option1")), QColor(50, 150, 5));
                        };
                        s.answer(1);
                        QVERIFY(!child<QLabel>(q, "Label33")->isVisible());
                        captionAfterFirst = q->windowTitle();

                        s.closer.whileOpen = [&](const Box& box) {
                            QCOMPARE(box.text, QStringLiteral("Ошибка!"));
                            QCOMPARE(box.title, QStringLiteral("Увы!"));
                            QCOMPARE(box.icon, QMessageBox::Question);
                            QCOMPARE(textColor(child<QRadioButton>(q, "Option1")), QColor(50, 150, 5));
                            QCOMPARE(textColor(child<QRadioButton>(q, "Option3")), QColor(250, 118, 46));
                        };
                        s.answer(3);
                        s.closer.whileOpen = nullptr;
                        for (const char* o : {"Option1", "Option2", "Option3"}) {
                            QCOMPARE(textColor(child<QRadioButton>(q, o)), QColor(128, 0, 0));
                            QVERIFY(!child<QRadioButton>(q, o)->isChecked());
                        }
                        for (int task = 3; task <= 15; ++task)
                            s.answer(task == 15 ? 2 : 1);
                    },
                    [&] {}});
        QCOMPARE(captionAfterFirst, QStringLiteral("6Б  Иванов  Пётр    задание 2     из 15"));
        QVERIFY(!s.question());  // destroyed once the countdown returned
        QVERIFY(s.results()->isVisible());
        QCOMPARE(s.resultsShown, 1);
        QCOMPARE(s.result("Label8"), QStringLiteral("15"));
        QCOMPARE(s.result("Label9"), QStringLiteral("13"));
        QCOMPARE(s.result("Label10"), QStringLiteral("8"));
        QCOMPARE(s.result("Label6"), QStringLiteral("15"));
        QCOMPARE(s.closer.boxes.size(), 16);  // no close warning
    }

    // Each task asks a question of its block and shows the section picture whose range
    // holds it; the fixture's pictures cover rows 0 to 5 and 8 to 19.
    void sectionPicturesFollowTheQuestion()
    {
        Session s;
        s.runSteps({[&] { s.registerPupil("А", "Б", "В"); },
                    [&] {
                        Form2* q = s.question();
                        const TestDefinition& d = Definition();
                        for (int task = 1; task <= 15; ++task) {
                            const int index = q->run().CurrentIndex;
                            QVERIFY(d.Blocks[task - 1].FirstIndex <= index && index <= d.Blocks[task - 1].LastIndex);
                            QCOMPARE(child<QPlainTextEdit>(q, "Text1")->toPlainText(),
                                     qs(d.QuestionBank[index].QuestionText));
                            QCOMPARE(child<QRadioButton>(q, "Option1")->text(), qs(d.QuestionBank[index].Answer1));
                            const bool first = index <= 5, second = index >= 8;
                            QCOMPARE(child<QLabel>(q, "Picture1")->isVisible(), first);
                            QCOMPARE(child<QLabel>(q, "Picture2")->isVisible(), second);
                            QList<int> tops;
                            for (const char* o : {"Option1", "Option2", "Option3"})
                                tops << child<QRadioButton>(q, o)->y();
                            std::sort(tops.begin(), tops.end());
                            QCOMPARE(tops, (QList<int>{px(2520), px(3960), px(5280)}));
                            if (task < 15)
                                s.answer(1);
                        }
                        s.answer(1);
                    }});
        QCOMPARE(s.result("Label10"), QStringLiteral("10"));
    }

    void timeUpEndsTheRun()
    {
        FastClock fast(2000);
        Session s(&fast, fast.speed());
        struct TimeUpWatch : QObject {
            QLabel* last = nullptr;
            bool seen = false;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Show)
                    seen = !last->isVisible();  // "00-15" gone when "Время вышло!" shows
                return false;
            }
        } watch;
        s.runSteps({[&] { s.registerPupil("Иванов", "Пётр", "6Б"); },
                    [&] {
                        watch.last = child<QLabel>(s.question(), "Label4");
                        child<QLineEdit>(s.question(), "Text4")->installEventFilter(&watch);
                    }},
                   false);
        // The steps ran inside the countdown, which held the loop until the time was up.
        QVERIFY(watch.seen);
        QVERIFY(s.closer.boxes.isEmpty());
        QVERIFY(s.results()->isVisible());
        QCOMPARE(s.resultsShown, 1);
        QCOMPARE(s.result("Label8"), QStringLiteral("0"));
        QCOMPARE(s.result("Label9"), QStringLiteral("0"));
        QCOMPARE(s.result("Label10"), QStringLiteral("0"));
        QTest::qWait(1);
        QVERIFY(!s.question());
    }

    // With the clock 2000 times faster, a box held open for 100 ms of real time spans
    // 200 s of countdown time, yet no time label goes while it is open.
    void messageBoxHoldsTheCountdown()
    {
        FastClock fast(2000);
        Session s(&fast, fast.speed());
        auto visibleTime = [&] {
            for (Text name : TimeLabels)
                if (QLabel* l = child<QLabel>(s.question(), std::string(name).c_str()); l->isVisible())
                    return l->text();
            return QString();
        };
        QString atOpen, atClose;
        s.closer.whileOpen = [&](const Box& box) {
            if (box.text != QStringLiteral("Правильно!"))
                return;
            atOpen = visibleTime();
            QTest::qWait(100);
            atClose = visibleTime();
        };
        s.runSteps({[&] { s.registerPupil("Иванов", "Пётр", "6Б"); }, [&] { s.answer(1); }});
        QVERIFY(!atOpen.isEmpty());
        QCOMPARE(atClose, atOpen);
        QCOMPARE(s.closer.boxes.first().text, QStringLiteral("Правильно!"));
    }

    void closeRequestWarnsAndShowsResults()
    {
        Session s;
        s.runSteps({[&] { s.registerPupil("Иванов", "Пётр", "6Б"); },
                    [&] {
                        s.answer(1);
                        s.question()->close();  // as the close box does
                    },
                    [&] {}});
        QCOMPARE(s.closer.boxes.last().text, QStringLiteral("Вы не закончили тест!"));
        QCOMPARE(s.closer.boxes.last().title, QStringLiteral("Ошибка!"));
        QCOMPARE(s.closer.boxes.last().icon, QMessageBox::Question);
        QCOMPARE(s.closer.boxes.size(), 2);
        QVERIFY(!s.question());
        QVERIFY(s.results()->isVisible());
        QCOMPARE(s.resultsShown, 1);
        QCOMPARE(s.result("Label8"), QStringLiteral("1"));
        QCOMPARE(s.result("Label9"), QStringLiteral("1"));
        QCOMPARE(s.result("Label10"), QStringLiteral("1"));
    }

    void resultsScreen()
    {
        Session s;
        QSignalSpy finished(s.program.get(), &ProgramRun::finished);
        s.runSteps({[&] { s.registerPupil("Иванов", "Пётр", "6Б"); }, [&] { s.question()->close(); }, [&] {}});
        Form3* r = s.results();
        QVERIFY(r->focusWidget() == child<QPushButton>(r, "Command2"));  // "Выход"

        r->close();  // a window manager's close: refused, the result stays
        QVERIFY(r->isVisible());

        s.closer.whileOpen = [&](const Box& box) {
            QCOMPARE(box.text, QString::fromUtf8(CreditText));
            QCOMPARE(box.title, QStringLiteral("torvan_fixture"));
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QVERIFY(!r->isVisible());
        };
        s.runSteps({[&] { QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton); }});
        QVERIFY(r->isVisible());
        QCOMPARE(s.result("Label8"), QStringLiteral("0"));
        QCOMPARE(finished.count(), 0);

        QTest::keyClick(child<QPushButton>(r, "Command2"), Qt::Key_Space);  // "Выход"
        QCOMPARE(finished.count(), 1);
        QVERIFY(!r->isVisible());
    }

    void closingStartOrRegistrationEndsTheProgram()
    {
        {
            Session s;
            s.program->startScreen()->close();
            QVERIFY(s.finished);
        }
        {
            Session s;
            QTest::mouseClick(child<QPushButton>(s.program->startScreen(), "Command2"), Qt::LeftButton);
            QVERIFY(!s.finished);
            s.program->registrationScreen()->close();
            QVERIFY(s.finished);
            QVERIFY(s.closer.boxes.isEmpty());
        }
    }

    // The fixture's layout entries are on the widgets; what they do not name keeps the
    // common layout.
    void layoutEntriesAreApplied()
    {
        Session s;
        Form1* start = s.program->startScreen();
        QCOMPARE(start->width(), px(8445));
        QCOMPARE(start->height(), px(6075));
        QFont button = child<QPushButton>(start, "Command2")->font();
        QCOMPARE(button.pixelSize(), 13);
        QVERIFY(button.bold());
        QCOMPARE(textColor(child<QLabel>(start, "Label3")), QColor(0, 0, 128));
        QCOMPARE(child<QLabel>(start, "Label1")->font().pixelSize(), 16);
        QCOMPARE(child<QLabel>(start, "Label1")->text(), qs(Definition().TestTitle));
        QCOMPARE(child<QLabel>(start, "Image1")->geometry(), QRect(px(4440), px(1920), 60, 40));
        QCOMPARE(start->windowTitle(), qs(Definition().CourseTitle));

        s.runSteps({[&] {
                        QTest::mouseClick(child<QPushButton>(start, "Command2"), Qt::LeftButton);
                        Form4* reg = s.program->registrationScreen();
                        QCOMPARE(child<QLabel>(reg, "Label1")->font().pixelSize(), 13);
                        QVERIFY(!child<QLabel>(reg, "Label1")->font().bold());
                        QVERIFY(child<QLabel>(reg, "Label2")->font().bold());
                        QCOMPARE(child<QPushButton>(reg, "Command1")->x(), px(840));
                        QCOMPARE(reg->size(), QSize(px(5085), px(2850)));
                        s.registerPupil("А", "Б", "В");
                    },
                    [&] {
                        Form2* q = s.question();
                        QCOMPARE(q->size(), QSize(px(10905), px(7140)));
                        QFont text = child<QPlainTextEdit>(q, "Text1")->font();
                        QCOMPARE(QFontInfo(text).family(), QStringLiteral("Liberation Sans"));
                        QCOMPARE(text.pixelSize(), 16);
                        QVERIFY(text.bold());
                        QCOMPARE(child<QLabel>(q, "Label33")->x(), px(120));
                        QCOMPARE(child<QLabel>(q, "Label33")->width(), px(4455));
                        QCOMPARE(child<QPushButton>(q, "Command2")->font().pixelSize(), 16);
                        QCOMPARE(child<QLabel>(q, "Label4")->geometry(), QRect(px(9240), px(6600), px(960), px(300)));
                        QCOMPARE(child<QLabel>(s.results(), "Image1")->y(), px(1320));
                        QCOMPARE(child<QLabel>(s.results(), "Image1")->x(), px(3840));
                        q->close();
                    },
                    [&] {}});
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
