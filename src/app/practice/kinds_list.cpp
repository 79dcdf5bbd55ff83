// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the files of task kinds of the window layer, and the table of
// the groups the topics choice shows them in. See kinds.h.
#include "app/practice/kinds.h"

#include <vector>

namespace app::practice {

// One line a file of kinds.
std::span<const KindText> NumberTexts(); // kinds_numbers.cpp
std::span<const KindText> TextTexts();   // kinds_text.cpp
std::span<const KindText> BaseTexts();   // kinds_bases.cpp
std::span<const KindText> MeasureTexts(); // kinds_measure.cpp
std::span<const KindText> ImageTexts();  // kinds_images.cpp
std::span<const KindText> SoundTexts();  // kinds_sound.cpp

std::span<const KindText> KindTexts() {
    static const std::vector<KindText> all = [] {
        std::vector<KindText> rows;
        for (const std::span<const KindText> file : {
                 NumberTexts(),
                 TextTexts(),
                 BaseTexts(),
                 MeasureTexts(),
                 ImageTexts(),
                 SoundTexts(),
             })
            rows.insert(rows.end(), file.begin(), file.end());
        return rows;
    }();
    return all;
}

// The topics in the order the topics window lists them; a group's id is the
// `group` of its kinds' engine rows.
const TaskGroup kGroups[] = {
    {"to-decimal", "Перевод в десятичную систему"},
    {"from-decimal", "Перевод из десятичной системы"},
    {"binary-arithmetic", "Сложение и вычитание двоичных чисел"},
    {"text", "Кодирование текста"},
    {"bases-2-8-16", "Перевод между системами 2, 8, 16"},
    {"base-arithmetic", "Арифметика в системах счисления"},
    {"measure", "Измерение информации"},
    {"codes", "Неравномерные коды"},
    {"images", "Кодирование изображений"},
    {"sound", "Кодирование звука"},
};

std::span<const TaskGroup> TaskGroups() { return kGroups; }

const KindText* FindKindText(std::string_view id) {
    for (const KindText& row : KindTexts()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

} // namespace app::practice
