#include "form1.h"

namespace runner {

namespace {
const char* const Rules =
    "Для выполнения теста предоставляется 8 минут, после чего тест прекращается и показывается "
    "достигнутый результат. Следите за  индикатором времени.\r\n"
    "Для выбора правильного или наиболее полного ответа используйте левую кнопку мыши.";
}

Form1::Form1(const TestDefinition& definition, RandomSource& random)
    : ScreenWindow(Screen::Form1, 7860, 6075, true), random_(random)
{
    setWindowTitle(qText(definition.CourseTitle));
    setBackColor(this, Qt::white);
    const QFont bold12 = screenFont("MS Sans Serif", 12, true);
    const QColor darkRed(128, 0, 0);

    Command2 = makeButton(this, "Command2", twipsRect(2160, 5520, 3255, 360), "Начать тестирование",
                          "Авторизация и начало тестирования", bold12);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(250);
    Image1 = makePictureControl(this, "Image1", {px(4440), px(1920)}, definition.StartPicture,
                                definition.StartPictureTip);
    Label3 = makeLabel(this, "Label3", twipsRect(240, 1680, 4095, 3615), QString::fromUtf8(Rules), bold12, false);
    Label3->setWordWrap(true);
    Label3->setToolTip("Условия выполнения");
    setForeColor(Label3, darkRed);
    Label1 = makeLabel(this, "Label1", twipsRect(120, 120, 7575, 1095), qText(definition.TestTitle), bold12, false,
                       Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setToolTip("Тема");
    setForeColor(Label1, darkRed);
    Label2 = makeLabel(this, "Label2", twipsRect(4560, 1320, 2685, 300), "15 заданий - 8 минут", bold12, false,
                       Qt::AlignHCenter | Qt::AlignTop);
    Label2->setToolTip("Выделенное время");
    setForeColor(Label2, QColor(192, 64, 0));
    Label4 = makeLabel(this, "Label4", twipsRect(2145, 5490, 3285, 435), QString(), bold12, true);

    finishSetup({Command2, Image1, Label3, Label1, Label2, Label4}, {Command2}, definition.Layout, Command2);

    connect(Timer1, &QTimer::timeout, this, &Form1::BlinkStartFrame);
    connect(Command2, &QPushButton::clicked, this, &Form1::startClicked);
    Timer1->start();
}

void Form1::BlinkStartFrame() { setBackColor(Label4, qColor(drawColor(random_, 15))); }

bool Form1::closeRequested(bool byProgram)
{
    if (!byProgram)
        emit closedByPupil();
    return true;
}

}  // namespace runner
