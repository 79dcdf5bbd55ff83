// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of task on text as the windows show them: character codes and
// the information volume of a text.
#include "app/practice/kinds.h"
#include "app/practice/solution.h"
#include "app/practice/wording.h"

#include "app/text.h"
#include "engine/practice_text.h"

#include <algorithm>

namespace app::practice {

namespace {

using namespace artwork;
using engine::practice::AnswerOf;
using engine::practice::AsksCharacter;
using engine::practice::BitsOf;
using engine::practice::BitsPerCharacter;
using engine::practice::CharacterOf;
using engine::practice::CharactersOf;
using engine::practice::CodeOf;
using engine::practice::Unit;
using engine::practice::UnitOf;

// The name comes as a plain char string and is read as Latin-1. Every text of this kind takes the
// table's name from here, so the question, the drawing and the spoken line agree.
QString TableName(const Task& task) { return QString::fromLatin1(task.table.name); }

// --- Character codes ----------------------------------------------------------

QString CodeTask(const Task& task) {
    // A code task runs one way or the other: given the code, find the character, or given the
    // character, find its code. CodeAnswer and DrawCode branch on the same AsksCharacter, so the
    // question and the answer have to keep the same sense of it.
    if (AsksCharacter(task)) {
        return QStringLiteral("Какой символ имеет код %1 в кодовой таблице %2?").arg(CodeOf(task)).arg(TableName(task));
    }
    // A character with a look-alike is named with its alphabet: «русская
    // буква «Н»», never only «Н», which could be the Latin H.
    const char16_t ch = CharacterOf(task);
    // All three strings go in with one arg() call, which does not scan inserted text for place
    // markers again. That matters here because the shown character can be any in the table, a
    // percent sign included. The first string is in the genitive, to follow «у».
    return QStringLiteral("Какой десятичный код у %1 %2 в кодовой таблице %3?")
        .arg(engine::practice::HasLookAlike(ch) ? AlphabetGenitive(ch) : QStringLiteral("символа"), CharacterShown(ch),
             TableName(task));
}

// A character answer is given through CharacterNamed, so it carries its alphabet when it has a
// look-alike. A code answer is the task's stored characters as they stand.
QString CodeAnswer(const Task& task) {
    return AsksCharacter(task) ? CharacterNamed(CharacterOf(task)) : FromChars(task.answer);
}

// Draws a strip of the code table with the asked cell marked, then a sentence that reads the
// answer off it. The drawing shows both the code and the character, so one picture serves both
// directions of the task.
void DrawCode(Page& page, const Task& task) {
    const QRectF board = WholeBoard(page);
    qreal y = page.Paragraph(board.left() + 10, board.top() + 8, board.width() - 20,
                             Plain(QStringLiteral("Часть кодовой таблицы ") + TableName(task) +
                                       QStringLiteral(": под каждым символом — его десятичный код."),
                                   HeadingColor, true),
                             kNoteSize);
    // Seven cells round the asked one, within the printable codes.
    constexpr int kCells = 7;
    constexpr qreal kCell = 64;
    const int code = CodeOf(task);
    // The asked cell is in the middle unless the strip would run past either end. Code 198 gives
    // cells 195–201; code 33 would start at 30 and is moved to 32, so it is the second cell; code
    // 255 would start at 252 and is moved to 249, so it is the last. A code below 32 would get no
    // marked cell.
    const int first = std::clamp(code - kCells / 2, 32, 256 - kCells);
    // On a 608-wide page the board is 604 wide and the strip 7 · 64 = 448, so the strip starts at
    // 2 + 78 = 80.
    const qreal left = board.left() + (board.width() - kCell * kCells) / 2;
    const qreal top = y + 12;
    for (int i = 0; i < kCells; ++i) {
        const int cellCode = first + i;
        const bool asked = cellCode == code;
        const QRectF cell(left + kCell * i, top, kCell - 4, 76);
        page.Rule(cell.left(), cell.top(), cell.width(), cell.height(), asked ? LightColor : PaperColor);
        // The clamp above keeps cellCode at 255 or less, so the cast to one byte loses nothing.
        const QChar ch(task.table.toUnicode(static_cast<unsigned char>(cellCode)));
        page.Write(cell.center().x(), cell.top() + 6 + Ascent(28), Plain(QString(ch), clBlue, true), 28,
                   Qt::AlignHCenter);
        page.Write(cell.center().x(), cell.bottom() - 8, Plain(QString::number(cellCode), asked ? clRed : InkColor, asked),
                   16, Qt::AlignHCenter);
    }
    // The sentence goes from what was given to what was asked. arg() fills the lowest-numbered
    // marker wherever it stands, and all its repeats: the character goes to %1 even where %2 comes
    // first, and one arg(code) fills both %2.
    const QString sentence =
        !AsksCharacter(task)
            ? QStringLiteral("Символ %1 стоит в таблице над кодом %2: его код — %2.").arg(CharacterShown(CharacterOf(task))).arg(code)
            : QStringLiteral("Над кодом %2 в таблице стоит символ %1.").arg(CharacterShown(CharacterOf(task))).arg(code);
    // Both paragraphs are placed from the strip's top, not from each other: the cells are 76 high,
    // the sentence starts 20 below them, and the note 34 below the sentence's top.
    page.Paragraph(board.left() + 10, top + 96, board.width() - 20, Plain(sentence, InkColor, true), 16, Qt::AlignHCenter);
    page.Paragraph(board.left() + 10, top + 130, board.width() - 20,
                   Plain(QStringLiteral("Заглавные и строчные буквы — разные символы с разными кодами."), HeadingColor),
                   kNoteSize, Qt::AlignHCenter);
}

QString CodeSpoken(const Task& task) {
    // One sentence serves both directions, since it states the code and the character together.
    // The character goes in last, so no later arg() scans its text.
    return QStringLiteral("В таблице %1 код %2 — %3.").arg(TableName(task)).arg(CodeOf(task)).arg(CharacterNamed(CharacterOf(task)));
}

// --- Text volume ----------------------------------------------------------------

QString EncodingName(const Task& task) {
    // At 16 bits per character the task's table plays no part in the name; at any other width the
    // table names the encoding.
    return BitsPerCharacter(task) == 16 ? QStringLiteral("UTF-16") : TableName(task);
}

QString VolumeTask(const Task& task) {
    // After «из» the noun is in the genitive, so the forms differ from a plain count: «1 символа»,
    // but «2 символов» and «5 символов». That is why few and many are the same word.
    return QStringLiteral("Текст из %1 записан в кодировке %2 (%3 на символ). Каков его информационный объём в %4?")
        .arg(Counted(CharactersOf(task), QStringLiteral("символа"), QStringLiteral("символов"),
                     QStringLiteral("символов")),
             EncodingName(task), Bits(BitsPerCharacter(task)),
             UnitOf(task) == Unit::Bits ? QStringLiteral("битах") : QStringLiteral("байтах"));
}

// AnswerOf is taken as already counted in the asked unit; only the noun is chosen here, with no
// conversion.
QString VolumeAnswer(const Task& task) {
    return UnitOf(task) == Unit::Bits ? Bits(AnswerOf(task)) : Octets(AnswerOf(task));
}

// Shows the rule, the size of one character, and then the volume in bits and in bytes. Both
// results are drawn whichever unit is asked, and only the asked one is red.
void DrawVolume(Page& page, const Task& task) {
    const QRectF board = WholeBoard(page);
    constexpr int kFormula = 20;
    const qreal left = board.left() + 16;
    const qreal width = board.width() - 32;
    qreal y = page.Paragraph(left, board.top() + 10, width,
                             Rich(u"Информационный объём текста *I*\u00A0=\u00A0*K*\u00A0·\u00A0*i*, где *K*\u00A0— "
                                  u"число символов, а *i*\u00A0— число бит, которыми кодируется один символ."),
                             kNoteSize);
    const int perCharacter = BitsPerCharacter(task);
    // The product is not worked out here: the equation below prints CharactersOf, BitsPerCharacter
    // and BitsOf side by side, so these three have to agree. For 130 characters of 8 bits, BitsOf
    // must be 1040, and the last line then gives 130 bytes.
    const int bits = BitsOf(task);
    // The division is in whole numbers, so the width has to be a multiple of 8: 8 bits give 1
    // byte, 16 give 2.
    y = page.Paragraph(left, y + 8, width,
                       Plain(QStringLiteral("В кодировке ") + EncodingName(task) +
                                 QStringLiteral(" каждый символ занимает ") + Octets(perCharacter / 8) +
                                 QStringLiteral(" = ") + Bits(perCharacter) + u'.'),
                       kNoteSize);
    qreal baseline = y + 14 + Ascent(kFormula);
    page.Write(left + 20, baseline,
               Rich(QStringLiteral("*I* = %1 · %2 = ").arg(CharactersOf(task)).arg(perCharacter)) +
                   Plain(Bits(bits), UnitOf(task) == Unit::Bits ? clRed : InkColor, true),
               kFormula);
    baseline += 36;
    page.Write(left + 20, baseline,
               Plain(Bits(bits) + QStringLiteral(" : 8 = ")) +
                   Plain(Octets(bits / 8), UnitOf(task) == Unit::Bytes ? clRed : InkColor, true),
               kFormula);
    page.Paragraph(left, baseline + 20, width, Plain(QStringLiteral("В одном байте 8 бит."), HeadingColor), kNoteSize);
}

// Gives both units on one line, whatever the task asks. The answer sheet prints this line after
// the answer, so it has to stay short.
QString VolumeSpoken(const Task& task) {
    const int bits = BitsOf(task);
    return QStringLiteral("I = %1 · %2 = %3 = %4")
        .arg(CharactersOf(task))
        .arg(BitsPerCharacter(task))
        .arg(Bits(bits), Octets(bits / 8));
}

// The entries are matched to fields by position. The task, answer and spoken functions have the
// same signature, so swapping two of them would still compile and show the wrong text. The name is
// read as UTF-8 by KindName.
const KindText kRows[] = {
    {engine::practice::kCharacterCodes, "Коды символов", CodeTask, CodeAnswer, DrawCode, CodeSpoken},
    {engine::practice::kTextVolume, "Информационный объём текста", VolumeTask, VolumeAnswer, DrawVolume, VolumeSpoken},
};

} // namespace

// The span views a static array, so it stays valid while the program runs and the caller owns
// nothing.
std::span<const KindText> TextTexts() { return kRows; }

} // namespace app::practice
