// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of task on text: the code of a character, the character of a
// code, and the information volume of a text. What their tasks hold beyond
// the common fields is read here, so the windows never index `values`.

#include "engine/practice.h"

namespace engine::practice {

inline constexpr std::string_view kCharacterCodes = "character-codes"; // a character and its code in `table`
inline constexpr std::string_view kTextVolume = "text-volume";         // a text's volume in bits or bytes

std::span<const TaskKind> TextKinds();

// Character codes: the code (also in `given`), its character, and which of
// the two is asked.
inline int CodeOf(const Task& task) { return task.values.at(0); }
inline char16_t CharacterOf(const Task& task) { return static_cast<char16_t>(task.values.at(1)); }
inline bool AsksCharacter(const Task& task) { return task.values.at(2) == 1; }

// Text volume: the text's length, the bits of a character (8 in a
// single-byte table, 16 in UTF-16), and the unit of the answer.
enum class Unit { Bits, Bytes };
inline int CharactersOf(const Task& task) { return task.values.at(0); }
inline int BitsPerCharacter(const Task& task) { return task.values.at(1); }
inline Unit UnitOf(const Task& task) { return task.values.at(2) == 0 ? Unit::Bits : Unit::Bytes; }
// The text's bits, and the answer's number in its unit.
inline int BitsOf(const Task& task) { return task.values.at(3); }
inline int AnswerOf(const Task& task) { return task.values.at(4); }

} // namespace engine::practice
