// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors the engine raises. They carry the offending input, never a message
// for the user: the windows decide how a failure is worded.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// A text that should have been an integer was not one. `text` is the piece
// of input exactly as it was read (Windows-1251 bytes).
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string offending)
        : std::runtime_error("not a valid integer value"), text(std::move(offending)) {}
    std::string text;
};

// A number for the positional expansion that does not have exactly its six
// characters.
class IncompleteNumberError : public std::runtime_error {
public:
    explicit IncompleteNumberError(std::string offending)
        : std::runtime_error("number is not complete"), text(std::move(offending)) {}
    std::string text;
};

// A six-character number holding a character that is no digit of the chosen
// base (only pasted text can hold one). `position` is the first such place.
class NotADigitOfBaseError : public std::runtime_error {
public:
    NotADigitOfBaseError(std::string offending, std::size_t where)
        : std::runtime_error("not a digit of the base"), text(std::move(offending)),
          position(where) {}
    std::string text;
    std::size_t position;
};

// A decimal number given with a plus or minus sign where only digits belong.
// It is a ConversionError too, so a window that catches only that still
// reports it; catch this one first to word it on its own.
class SignedNumberError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

// A base that has no sound conversion: below 2 or above 256. `text` is the
// base text as given, `base` the value read from it.
class BaseOutOfRangeError : public std::runtime_error {
public:
    BaseOutOfRangeError(std::string offending, int value)
        : std::runtime_error("base out of range"), text(std::move(offending)), base(value) {}
    std::string text;
    int base;
};

// A character of a text that the chosen code table has no code for (a
// letter КОИ-8Р lacks, a lone half of a surrogate pair). `position` counts
// the characters before it, from 0; `line` and `column` count from 1, a line
// ending at each CR LF.
class CharacterNotInTableError : public std::runtime_error {
public:
    CharacterNotInTableError(char32_t ch, std::size_t at, std::size_t inLine, std::size_t atColumn)
        : std::runtime_error("character not in the code table"), character(ch), position(at), line(inLine),
          column(atColumn) {}
    char32_t character;
    std::size_t position;
    std::size_t line;
    std::size_t column;
};

// Where a code stands in a code text: `position` counts the characters
// before it, from 0; `line` and `column` count from 1, a line ending at each
// CR LF.
struct CodePlace {
    std::size_t position = 0;
    std::size_t line = 1;
    std::size_t column = 1;
};

// A code of a code text in any table but the first that stands for no
// character: written with other than the notation's digits, over the
// table's last code, or a code point that is no character (a half of a
// surrogate pair). `text` is the code as written (Windows-1251 bytes). It is
// a ConversionError too; catch this one first to word it on its own.
class CodeError : public ConversionError {
public:
    enum class Kind { NotDigits, OutOfRange, NotACharacter };
    CodeError(Kind what, std::string offending, CodePlace where)
        : ConversionError(std::move(offending)), kind(what), place(where) {}
    Kind kind;
    CodePlace place;
};

// Codes of a UTF-8 or UTF-16 code text that form no character: `text` is the
// part of the code text from the first code of the broken character to the
// code that breaks it, or to the end when the code text ends inside a
// character ("D0 41", "80", "E2 84"); `place` is where that part starts.
class Utf8CodeError : public std::runtime_error {
public:
    explicit Utf8CodeError(std::string offending, CodePlace where = {})
        : std::runtime_error("codes form no character"), text(std::move(offending)), place(where) {}
    std::string text;
    CodePlace place;
};

// File bytes that are not UTF-8: `offset` is the place of the first byte of
// the broken character in the file, counted from 0.
class Utf8FileError : public std::runtime_error {
public:
    explicit Utf8FileError(std::size_t at) : std::runtime_error("file is not UTF-8"), offset(at) {}
    std::size_t offset;
};

} // namespace engine
