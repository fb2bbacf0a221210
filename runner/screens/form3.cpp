#include "form3.h"

#include "credit.h"

namespace runner {

Form3::Form3(const TestDefinition& definition, RandomSource& random)
    : ScreenWindow(Screen::Form3, 7800, 4605, false), random_(random)
{
    setWindowTitle(qText(definition.ResultsCaption));
    setBackColor(this, Qt::white);
    const QFont bold12 = screenFont("MS Sans Serif", 12, true);

    Command1 = makeButton(this, "Command1", twipsRect(480, 3960, 3015, 375), "О тесте", QString::fromUtf8(CreditTip),
                          screenFont("MS Sans Serif", 9.75, true));
    Command2 = makeButton(this, "Command2", twipsRect(4080, 3975, 3255, 375), "Выход", "Покажите результат учителю",
                          bold12);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(250);
    Image1 = makePictureControl(this, "Image1", {px(3840), px(600)}, definition.ResultsPicture,
                                definition.ResultsPictureTip);
    Label11 = makeLabel(this, "Label11", twipsRect(4080, 3960, 3285, 435), QString(), bold12, true);
    Label5 = makeLabel(this, "Label5", twipsRect(450, 2760, 1155, 300), "ОЦЕНКА", bold12, false,
                       Qt::AlignHCenter | Qt::AlignTop);
    Label4 = makeLabel(this, "Label4", twipsRect(120, 2040, 2700, 300), "Правильных ответов", bold12, false);
    Label3 = makeLabel(this, "Label3", twipsRect(120, 1440, 1875, 300), "Всего ответов", bold12, false);
    Label2 = makeLabel(this, "Label2", twipsRect(120, 720, 2010, 300), "Всего вопросов", bold12, false);
    Label1 = makeLabel(this, "Label1", twipsRect(120, 120, 1680, 300), "Тестируемый", bold12, false);
    Label6 = makeLabel(this, "Label6", twipsRect(2400, 720, 315, 300), "15", bold12, false);
    Label7 = makeLabel(this, "Label7", twipsRect(2280, 120, 5235, 480), QString(),
                       screenFont("MS Sans Serif", 9.75, true), false);
    Label7->setWordWrap(true);
    Label8 = makeLabel(this, "Label8", twipsRect(2280, 1440, 0, 300), QString(), bold12, false);
    Label9 = makeLabel(this, "Label9", twipsRect(3120, 2040, 0, 300), QString(), bold12, false);
    Label10 = makeLabel(this, "Label10", twipsRect(2280, 2760, 0, 300), QString(), bold12, false);
    for (QLabel* label : {Label5, Label4, Label3, Label2, Label1, Label6, Label7, Label8, Label9, Label10})
        setForeColor(label, QColor(128, 0, 0));

    finishSetup({Command1, Command2, Image1, Label11, Label5, Label4, Label3, Label2, Label1, Label6, Label7, Label8,
                 Label9, Label10},
                {Command2, Command1}, definition.Layout, Command2);

    connect(Timer1, &QTimer::timeout, this, &Form3::BlinkExitFrame);
    connect(Command1, &QPushButton::clicked, this, &Form3::aboutClicked);
    connect(Command2, &QPushButton::clicked, this, &Form3::exitClicked);
    Timer1->start();
    BlinkExitFrame();
}

void Form3::setPupilLine(const QString& line) { Label7->setText(line); }

void Form3::setResultLabel(int label, const QString& text)
{
    QLabel* target = label == 8 ? Label8 : label == 9 ? Label9 : Label10;
    target->setText(text);
    target->resize(target->sizeHint().width(), target->height());  // sized to its text
}

void Form3::BlinkExitFrame() { setBackColor(Label11, qColor(drawColor(random_, 15))); }

}  // namespace runner
