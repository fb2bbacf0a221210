// Every message box of the program: a fixed prompt, a title and an icon, with one OK button.
#pragma once

#include "test_definition.h"

namespace runner {

enum class MessageIcon : std::uint8_t { None, Question };

struct Message {
    Text prompt;
    Text title;  // empty: the program's title
    MessageIcon icon;
};

inline constexpr Message NoChoiceMessage{"Вы не выбрали вариант ответа!", "Ошибка!", MessageIcon::Question};
inline constexpr Message RightMessage{"Правильно!", "", MessageIcon::None};
inline constexpr Message WrongMessage{"Ошибка!", "Увы!", MessageIcon::Question};
inline constexpr Message UnfinishedMessage{"Вы не закончили тест!", "Ошибка!", MessageIcon::Question};
inline constexpr Message EmptyFieldsMessage{"Необходимо заполнить все поля: Фамилия, Имя, Класс", "Ошибка!",
                                            MessageIcon::Question};

}  // namespace runner
