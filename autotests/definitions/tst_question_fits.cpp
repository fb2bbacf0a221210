// Every question of this program's bank shows whole in the question box, as the pupil
// sees it: laid out in the real Text1 of the question screen, with the font and width
// that the program's layout gives it, wrapped as the box wraps. A question that needs
// the scroll bar hides its end, often the words that the answers complete.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "form2.h"
#include "form3.h"
#include "random.h"
#include "test_definition.h"

using namespace runner;

namespace {
class FrozenClock final : public Clock {
public:
    double now() override { return 0; }
};

class IdlePump final : public EventPump {
public:
    void serveUntil(double) override {}
};
}  // namespace

class TestQuestionFits : public QObject {
    Q_OBJECT

    FrozenClock clock_;
    IdlePump pump_;
    ClockSeededRandom random_;
    std::unique_ptr<Form3> results_;
    std::unique_ptr<Form2> screen_;
    QPlainTextEdit* text1_ = nullptr;

private slots:
    void initTestCase()
    {
        results_ = std::make_unique<Form3>(Definition(), random_);
        screen_ = std::make_unique<Form2>(Definition(), random_, clock_, pump_, *results_, [] {});
        screen_->showScreen();  // the box sizes its scroll bar only while it shows
        text1_ = screen_->findChild<QPlainTextEdit*>("Text1");
        QVERIFY(text1_);
    }

    void cleanupTestCase()
    {
        screen_.reset();
        results_.reset();
    }

    void questionShowsWhole_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(Definition().QuestionBank.size()); ++i)
            QTest::addRow("row %d", i) << i;
    }
    void questionShowsWhole()
    {
        QFETCH(int, index);
        const Text question = Definition().QuestionBank[index].QuestionText;
        text1_->setPlainText(QString::fromUtf8(question.data(), qsizetype(question.size())));
        QCoreApplication::processEvents();
        const QScrollBar* bar = text1_->verticalScrollBar();
        QVERIFY2(bar->maximum() == 0,
                 qPrintable(QStringLiteral("%1 lines, %2 of them below the box")
                                .arg(text1_->document()->lineCount())
                                .arg(bar->maximum())));
    }
};

QTEST_MAIN(TestQuestionFits)
#include "tst_question_fits.moc"
