#include "form2.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

#include "form3.h"

namespace runner {

namespace {
QString timeCaption(int seconds) { return QString::asprintf("%02d-%02d", seconds / 60, seconds % 60); }

// Label5 to Label32 show 1:15 to 8:00; Label3, Label2, Label1, Label4 the last minute.
QString timeLabelCaption(int number)
{
    switch (number) {
    case 3: return timeCaption(60);
    case 2: return timeCaption(45);
    case 1: return timeCaption(30);
    case 4: return timeCaption(15);
    default: return timeCaption(75 + (number - 5) * 15);
    }
}

int labelNumber(Text name) { return std::stoi(std::string(name.substr(5))); }  // "Label12" -> 12

QLineEdit* makeReadOnlyBox(QWidget* parent, const char* name, QRect place, const QString& text, const QFont& font,
                           Qt::Alignment alignment)
{
    QLineEdit* box = makeLineEdit(parent, name, place, font);
    box->setText(text);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setAlignment(alignment);
    return box;
}
}  // namespace

Form2::Form2(const TestDefinition& definition, RandomSource& random, Clock& clock, EventPump& pump, Form3& results,
             std::function<void()> showResults)
    : ScreenWindow(Screen::Form2, 10905, 7170, true),
      random_(random),
      results_(results),
      showResults_(std::move(showResults)),
      logic_(definition, *this, random),
      countdown_(clock, pump, *this)
{
    setBackColor(this, Qt::white);
    setWindowPicture(definition.QuestionScreenPicture);
    const QFont bold12 = screenFont("MS Sans Serif", 12, true);
    const QColor darkRed(128, 0, 0);
    const QPalette system = QApplication::palette();

    for (std::size_t k = 0; k < definition.SectionPictures.size(); ++k) {
        const SectionPicture& entry = definition.SectionPictures[k];
        const QByteArray name = "Picture" + QByteArray::number(int(k) + 1);
        QLabel* box = makePictureControl(this, name.constData(), {0, 0}, entry.Picture, entry.Tip);
        box->resize(px(1935), px(2415));
        pictures_.push_back(box);
    }
    Command2 = makeButton(this, "Command2", twipsRect(4560, 6600, 3015, 375), "Записать ответ",
                          "Прежде чем щелкнуть, проверьте ответ!", bold12);
    Text4 = makeReadOnlyBox(this, "Text4", twipsRect(7680, 6600, 3000, 300), "Время вышло!", bold12, Qt::AlignHCenter);
    setForeColor(Text4, QColor(255, 0, 0));
    setBackColor(Text4, Qt::white);
    Text4->hide();
    Text3 = makeReadOnlyBox(this, "Text3", twipsRect(7920, 6600, 1200, 300), "Время", bold12, Qt::AlignRight);
    Text3->setToolTip("Остаток времени");
    setForeColor(Text3, system.color(QPalette::Highlight));
    setBackColor(Text3, system.color(QPalette::Light));
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    Text2 = makeLineEdit(this, "Text2", twipsRect(600, 6480, 615, 285), QFont());
    Text2->hide();

    const int optionHeights[3] = {1215, 1100, 1100};
    const int optionTops[3] = {2520, 3960, 5280};
    OptionButton* options[3];
    for (int i = 0; i < 3; ++i) {
        options[i] = new OptionButton(this);
        options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        options[i]->setGeometry(twipsRect(120, optionTops[i], 10700, optionHeights[i]));
        options[i]->setFont(bold12);
        setForeColor(options[i], darkRed);
        setBackColor(options[i], Qt::white);
    }
    Option1 = options[0];
    Option2 = options[1];
    Option3 = options[2];

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(twipsRect(2040, 120, 8775, 2175));
    Text1->setToolTip("Вопрос");
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(screenFont("Times New Roman", 14.25, false));
    setForeColor(Text1, darkRed);
    setBackColor(Text1, Qt::white);

    Label33 = makeLabel(this, "Label33", twipsRect(0, 6480, 4455, 375), QString(), screenFont("Arial", 12, true), true,
                        Qt::AlignHCenter | Qt::AlignTop);
    setBackColor(Label33, Qt::white);
    setForeColor(Label33, QColor(0, 192, 0));
    Label33->hide();

    std::vector<QWidget*> stored(pictures_.rbegin(), pictures_.rend());
    stored.insert(stored.end(), {Command2, Text4, Text3, Text2, Option1, Option2, Option3, Text1, Label33});
    for (Text name : TimeLabels) {
        const int number = labelNumber(name);
        QLabel* label = makeLabel(this, QByteArray(name.data(), qsizetype(name.size())).constData(),
                                  twipsRect(9240, 6600, 960, 300), timeLabelCaption(number), bold12, true,
                                  Qt::AlignHCenter | Qt::AlignTop);
        setBackColor(label, system.color(QPalette::Light));
        setForeColor(label, number <= 4 ? QColor(255, 0, 0) : QColor(0, 0, 192));
        timeLabels_[number] = label;
        stored.push_back(label);
    }

    // The section pictures come last in the focus order.
    std::vector<QWidget*> focus{Text1, Option3, Option2, Option1, Text2, Text4, Text3, Command2};
    focus.insert(focus.end(), pictures_.begin(), pictures_.end());
    finishSetup(stored, focus, definition.Layout, Text1);
    // Option1, the correct answer, is the tallest: a caption centred in its own height
    // would stand lower than the others and give it away.
    const int band = std::min({Option1->height(), Option2->height(), Option3->height()});
    for (OptionButton* o : {Option1, Option2, Option3})
        o->setCaptionBand(band);

    connect(Timer1, &QTimer::timeout, this, &Form2::BlinkLastLabels);
    connect(Command2, &QPushButton::clicked, this, [this] { logic_.RecordAnswer(); });
    Timer1->start();
    logic_.PrepareRun();
}

void Form2::setPupilLine(const QString& line) { Text2->setText(line); }

void Form2::runCountdown() { countdown_.RunCountdown(); }

bool Form2::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !activated_ && isVisible()) {
        activated_ = true;
        emit firstActivated();
    }
    return ScreenWindow::event(event);
}

bool Form2::closeRequested(bool byProgram)
{
    logic_.FinishOnClose(byProgram ? CloseCause::Program : CloseCause::Other);
    Timer1->stop();
    emit left();
    return true;
}

void Form2::BlinkLastLabels()
{
    setForeColor(timeLabels_[1], qColor(drawColor(random_, 15)));
    setForeColor(timeLabels_[2], qColor(drawColor(random_, 15)));
}

QRadioButton* Form2::option(int number) const { return number == 1 ? Option1 : number == 2 ? Option2 : Option3; }

void Form2::setQuestionText(Text text) { Text1->setPlainText(qText(text)); }
void Form2::setOptionCaption(int o, Text text) { option(o)->setText(qText(text)); }
void Form2::setOptionTop(int o, int twips) { option(o)->move(option(o)->x(), px(twips)); }
void Form2::setOptionTip(int o, Text tip) { option(o)->setToolTip(qText(tip)); }
void Form2::setOptionColor(int o, Rgb color) { setForeColor(option(o), qColor(color)); }

int Form2::selectedOption() const
{
    for (int o = 1; o <= 3; ++o)
        if (option(o)->isChecked())
            return o;
    return 0;
}

void Form2::clearSelection()
{
    for (int o = 1; o <= 3; ++o) {
        option(o)->setAutoExclusive(false);  // an exclusive group keeps one button checked
        option(o)->setChecked(false);
        option(o)->setAutoExclusive(true);
    }
}

void Form2::setPraiseVisible(bool visible) { Label33->setVisible(visible); }
void Form2::setPraiseColor(Rgb color) { setForeColor(Label33, qColor(color)); }
void Form2::setPraiseText(Text text) { Label33->setText(qText(text)); }
void Form2::setSectionPictureVisible(int picture, bool visible) { pictures_[picture - 1]->setVisible(visible); }
void Form2::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
std::string Form2::pupilLine() const { return Text2->text().toStdString(); }
void Form2::showMessage(const Message& message) { showMessageBox(this, message); }
void Form2::setResultLabel(int label, const std::string& text)
{
    results_.setResultLabel(label, QString::fromStdString(text));
}
void Form2::closeQuestionScreen() { closeByProgram(); }
void Form2::showResultsScreen() { showResults_(); }

void Form2::hideTimeLabel(Text label)
{
    const int number = labelNumber(label);
    timeLabels_[number]->hide();
}

void Form2::showTimeUp() { Text4->show(); }

void Form2::finishRun()
{
    logic_.WriteResults();
    logic_.GoToResults();
}

}  // namespace runner
