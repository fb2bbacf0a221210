// One whole run of a deliverable through its real screens, with its own definition: every
// task asks a question of its block, shows it with its answers and the section picture
// whose range holds it (covering the question screen's own picture), answers are judged
// by the option chosen, and 13 right answers give the test's GradeAt13.
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "run_logic.h"
#include "screen_session.h"

using namespace runner;
using namespace screen_session;

class TestProgramRun : public QObject {
    Q_OBJECT

private slots:
    void wholeRun()
    {
        const TestDefinition& d = Definition();
        Session s;
        int wrongThoughRightElsewhere = 0;
        s.runSteps({[&] { s.registerPupil("Иванов", "Пётр", "6Б"); },
                    [&] {
                        Form2* q = s.question();
                        const QSize corner(d.QuestionScreenPicture.width, d.QuestionScreenPicture.height);
                        for (int task = 1; task <= 15; ++task) {
                            const int index = q->run().CurrentIndex;
                            QVERIFY2(d.Blocks[task - 1].FirstIndex <= index && index <= d.Blocks[task - 1].LastIndex,
                                     qPrintable(QStringLiteral("task %1 asked row %2").arg(task).arg(index)));
                            const Question& row = d.QuestionBank[index];
                            QCOMPARE(child<QPlainTextEdit>(q, "Text1")->toPlainText(), qs(row.QuestionText));
                            QCOMPARE(child<QRadioButton>(q, "Option1")->text(), qs(row.Answer1));
                            QCOMPARE(child<QRadioButton>(q, "Option2")->text(), qs(row.Answer2));
                            QCOMPARE(child<QRadioButton>(q, "Option3")->text(), qs(row.Answer3));

                            const int shown = SectionPictureFor(d, index);
                            for (int k = 1; k <= int(d.SectionPictures.size()); ++k) {
                                QLabel* box = child<QLabel>(q, qPrintable(QStringLiteral("Picture%1").arg(k)));
                                QCOMPARE(box->isVisible(), k == shown);
                                if (k == shown)
                                    QVERIFY(box->geometry().contains(QRect(QPoint(0, 0), corner)));
                            }
                            if (d.SectionPictures.empty())
                                QVERIFY(!q->findChild<QLabel*>("Picture1"));

                            // Tasks 14 and 15 are answered with the second option, even
                            // where its text is the right answer of another row.
                            const bool right = task <= 13;
                            if (!right)
                                for (const Question& other : d.QuestionBank)
                                    wrongThoughRightElsewhere += other.Answer1 == row.Answer2;
                            s.answer(right ? 1 : 2);
                        }
                    }});
        QCOMPARE(s.closer.boxes.size(), 15);
        QCOMPARE(s.closer.boxes.last().title, QStringLiteral("Увы!"));
        QCOMPARE(s.result("Label8"), QStringLiteral("15"));
        QCOMPARE(s.result("Label9"), QStringLiteral("13"));
        QCOMPARE(s.result("Label10"), QString::number(d.GradeAt13));
        if (wrongThoughRightElsewhere)
            qInfo("%d wrong answers were the right answer of another row", wrongThoughRightElsewhere);
    }
};

QTEST_MAIN(TestProgramRun)
#include "tst_program_run.moc"
