// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of task on measuring information and on codes of unequal
// length. What their tasks hold beyond the common fields is read here, so
// the windows never index `values`.

#include "engine/information.h"
#include "engine/practice.h"
#include "engine/prefixcode.h"

namespace engine::practice {

inline constexpr std::string_view kAlphabetBits = "alphabet-bits";         // the weight of a symbol of N
inline constexpr std::string_view kMessageVolume = "message-volume";       // K symbols of an alphabet of N, in bits
inline constexpr std::string_view kAlphabetFromVolume = "alphabet-power";  // the most symbols K in V bits allow
inline constexpr std::string_view kUnits = "information-units";            // an amount in a smaller unit
inline constexpr std::string_view kWordCount = "word-count";               // M^L words
inline constexpr std::string_view kIdentifiers = "identifiers-volume";     // identifiers in whole bytes each
inline constexpr std::string_view kCompletion = "code-completion";         // the least total length of new words
inline constexpr std::string_view kShortestWord = "shortest-code-word";    // the shortest, smallest word for one letter
inline constexpr std::string_view kDecodeMessage = "decode-message";       // a message read by a prefix code
inline constexpr std::string_view kUniqueString = "unique-decoding";       // which of four strings reads one way only
inline constexpr std::string_view kDeletedWord = "deleted-word";           // the word struck out of a list

std::span<const TaskKind> MeasureKinds();

// Alphabet bits: N. Message volume: N, K. Alphabet power: (unused), K, V bits.
inline int PowerOf(const Task& task) { return task.values.at(0); }
inline int SymbolsOf(const Task& task) { return task.values.at(1); }
inline int VolumeBitsOf(const Task& task) { return task.values.at(2); }
// Units: the amount, the unit it is given in and the unit asked for.
inline int AmountOf(const Task& task) { return task.values.at(0); }
inline InfoUnit FromUnitOf(const Task& task) { return kInfoUnits.at(static_cast<std::size_t>(task.values.at(1))); }
inline InfoUnit ToUnitOf(const Task& task) { return kInfoUnits.at(static_cast<std::size_t>(task.values.at(2))); }
// Words: M, L. Identifiers: the count, L, M.
inline int WordPowerOf(const Task& task) { return task.values.at(0); }
inline int WordLengthOf(const Task& task) { return task.values.at(1); }
inline int IdentifierCountOf(const Task& task) { return task.values.at(0); }
inline int IdentifierLengthOf(const Task& task) { return task.values.at(1); }
inline int IdentifierPowerOf(const Task& task) { return task.values.at(2); }
// Completion: the code (texts[0], as ReadCode reads it) and the number of
// symbols still to code.
inline PrefixCode CodeOfTask(const Task& task) { return ReadCode(task.texts.at(0)); }
inline int MissingOf(const Task& task) { return task.values.at(0); }
// Shortest word: the code (texts[0]), no values; the answer is the word of
// 0s and 1s for the letter after the code's letters.
// Decode message: the code (texts[0]) and the bits (texts[1]); the answer is
// the word of letters.
inline std::string BitsOfTask(const Task& task) { return task.texts.at(1); }
// Unique decoding: the code (texts[0]) that breaks the condition and four
// strings (texts[1] to texts[4]); the answer is the number of the one that
// reads in one way only.
inline std::string CandidateOf(const Task& task, int number) { return task.texts.at(static_cast<std::size_t>(number)); }
// Deleted word: the bits of a character (8 or 16), the bytes the text
// shrank by, and the words of the list (texts, UTF-8) whose sentence is
// "W1, W2, …, Wn — <kind>."; the answer is the word struck out.
inline int CharacterBitsOf(const Task& task) { return task.values.at(0); }
inline int ShrinkOf(const Task& task) { return task.values.at(1); }

// Words of letters compared as the lesson does: case aside, Ё as Е.
Verdict CheckWord(const Task& task, std::u16string_view typed);

} // namespace engine::practice
