#include "form4.h"

namespace runner {

Form4::Form4(const TestDefinition& definition) : ScreenWindow(Screen::Form4, 5085, 2850, true)
{
    setWindowTitle("Авторизация");
    const QFont bold12 = screenFont("MS Sans Serif", 12, true);
    const QFont plain = screenFont("MS Sans Serif", 9.75, false);

    Command1 = makeButton(this, "Command1", twipsRect(720, 2280, 3495, 375), "Начать тестирование",
                          "Заполните все 3 окна", bold12);
    Text3 = makeLineEdit(this, "Text3", twipsRect(1680, 1680, 2895, 360), plain);
    Text2 = makeLineEdit(this, "Text2", twipsRect(1680, 960, 2895, 360), plain);
    Text1 = makeLineEdit(this, "Text1", twipsRect(1680, 360, 2895, 360), plain);
    Label3 = makeLabel(this, "Label3", twipsRect(120, 1680, 1215, 300), "Класс:", bold12, false);
    Label2 = makeLabel(this, "Label2", twipsRect(120, 960, 1215, 300), "Имя:", bold12, false);
    Label1 = makeLabel(this, "Label1", twipsRect(120, 360, 1215, 300), "Фамилия:", bold12, false);

    finishSetup({Command1, Text3, Text2, Text1, Label3, Label2, Label1}, {Text1, Text2, Text3, Command1},
                definition.Layout, Text1);
    connect(Command1, &QPushButton::clicked, this, &Form4::registerClicked);
}

bool Form4::closeRequested(bool byProgram)
{
    if (!byProgram)
        emit closedByPupil();
    return true;
}

}  // namespace runner
