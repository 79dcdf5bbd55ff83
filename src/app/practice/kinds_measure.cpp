// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of task on measuring information and on codes of unequal
// length as the windows show them. Each solution is its lines of working,
// drawn on the board and read out alike; the completion draws the code's
// tree beside them.
#include "app/practice/kinds.h"
#include "app/practice/solution.h"
#include "app/practice/wording.h"

#include "app/pages/codetree.h"
#include "app/text.h"
#include "app/units.h"
#include "engine/practice_measure.h"

namespace app::practice {

namespace {

using namespace artwork;
namespace ep = engine::practice;

QString Answer(const Task& task) { return FromChars(task.answer); }
// This suits the kinds whose answer is a number. For an answer in letters the conversion fails and
// gives 0.
std::uint64_t Value(const Task& task) { return FromChars(task.answer).toULongLong(); }

QString Pow2(int e) { return QStringLiteral("2^{%1}").arg(e); }

// "2^{4} < 20 ≤ 2^{5}" or "32 = 2^{5}".
QString Place(std::uint64_t power, int bits) {
    // The exact power is tried first, so the strict sign below holds on the left. The bits have to
    // be the smallest number that covers the power: for 33 they are 6, and 2^{5} < 33 ≤ 2^{6} is
    // true.
    if (power == engine::AlphabetForBits(bits)) return QStringLiteral("%1 = %2").arg(power).arg(Pow2(bits));
    return QStringLiteral("%1 < %2 ≤ %3").arg(Pow2(bits - 1)).arg(power).arg(Pow2(bits));
}

// The lines of working of each kind, in the markup.
QStringList Working(const Task& task) {
    // Each kind returns from its own branch, and a kind that matches none is worked as the
    // completion at the end. A new kind therefore needs its branch before that point. Draw and
    // Spoken both take their lines from here.
    if (task.kind == ep::kAlphabetBits) {
        const auto n = static_cast<std::uint64_t>(ep::PowerOf(task));
        const int i = engine::BitsForAlphabet(n);
        return {QStringLiteral("Вес символа *i*\u00A0— наименьшее число с 2^{*i*} ≥ *N*."),
                QStringLiteral("*N* = %1: %2, значит *i* = %3.").arg(n).arg(Place(n, i)).arg(Bits(i))};
    }
    if (task.kind == ep::kMessageVolume) {
        const auto n = static_cast<std::uint64_t>(ep::PowerOf(task));
        // The bits of one symbol are found again from the alphabet, while the total is read from
        // the stored answer. With 20 letters a symbol takes 5 bits, and 40 symbols take 200.
        const int i = engine::BitsForAlphabet(n);
        return {QStringLiteral("*N* = %1: %2, *i* = %3.").arg(n).arg(Place(n, i)).arg(Bits(i)),
                QStringLiteral("*I* = *K* · *i* = %1 · %2 = %3.").arg(ep::SymbolsOf(task)).arg(i).arg(Bits(static_cast<int>(Value(task))))};
    }
    if (task.kind == ep::kAlphabetFromVolume) {
        const int k = ep::SymbolsOf(task);
        const int v = ep::VolumeBitsOf(task);
        // Integer division, so the equality in the line needs a volume that is a multiple of the
        // number of symbols: 200 : 40 = 5 bits, which allows at most 2^{5} = 32 letters. The
        // number of symbols must not be zero.
        const int i = v / k;
        return {QStringLiteral("На символ приходится *i* = *I* : *K* = %1 : %2 = %3.").arg(v).arg(k).arg(Bits(i)),
                QStringLiteral("Наибольшая мощность алфавита *N* = 2^{*i*} = %1 = %2.").arg(Pow2(i)).arg(Value(task))};
    }
    if (task.kind == ep::kUnits) {
        const engine::ExactAmount amount = engine::AmountOf(static_cast<std::uint64_t>(ep::AmountOf(task)));
        QStringList lines{QStringLiteral("1 байт = 8 бит; 1 Кбайт = 1024 байта; 1 Мбайт = 1024 Кбайт; 1 Гбайт = 1024 Мбайт.")};
        engine::InfoUnit unit = ep::FromUnitOf(task);
        engine::ExactAmount value = amount;
        // The amount goes down one unit at a time and each step gets its own line. The loop ends
        // on reaching the target, so the starting unit must not be smaller than it; when the two
        // are equal, just the table of units is shown.
        while (unit != ep::ToUnitOf(task)) {
            // The next smaller unit is found by position, so kInfoUnits has to list the units in
            // the order of the enum, from small to large. Stepping below the first one would give
            // an index outside the table.
            const auto lower = engine::kInfoUnits.at(static_cast<std::size_t>(static_cast<int>(unit) - 1));
            const engine::ExactAmount next = engine::ConvertAmount(value, unit, lower);
            // The factor is 8 for the step from bytes to bits and 1024 for the others. From 3
            // Мбайт to bytes the lines are 3 · 1024 = 3072 Кбайт and then 3072 · 1024 = 3145728
            // байт.
            lines << FormatAmountIn(value, unit) + QStringLiteral(" = %1 · %2 = ")
                                                     .arg(FormatAmount(value))
                                                     .arg(unit == engine::InfoUnit::Byte ? 8 : 1024) +
                         FormatAmountIn(next, lower) + QLatin1Char('.');
            value = next;
            unit = lower;
        }
        return lines;
    }
    // Each place is filled independently, so the choices multiply: 3 symbols in words of length 4
    // make 3^{4} = 81 words.
    if (task.kind == ep::kWordCount) {
        return {QStringLiteral("На каждое из *L* мест слова\u00A0— любой из *M* символов: *M*^{*L*} слов."),
                QStringLiteral("%1^{%2} = %3.").arg(ep::WordPowerOf(task)).arg(ep::WordLengthOf(task)).arg(Value(task))};
    }
    if (task.kind == ep::kIdentifiers) {
        // The rounding up to bytes is made for one identifier, before multiplying. Seven symbols
        // of 5 bits are 35 bits, so 5 bytes, and 20 identifiers take 100 bytes; rounding the 700
        // bits at the end would give 88.
        const auto v = engine::IdentifiersVolume(static_cast<std::uint64_t>(ep::IdentifierCountOf(task)),
                                                 static_cast<std::uint64_t>(ep::IdentifierLengthOf(task)),
                                                 static_cast<std::uint64_t>(ep::IdentifierPowerOf(task)));
        const auto m = static_cast<std::uint64_t>(ep::IdentifierPowerOf(task));
        return {QStringLiteral("*M* = %1: %2, символ\u00A0— %3.").arg(m).arg(Place(m, v.bitsPerSymbol)).arg(Bits(v.bitsPerSymbol)),
                QStringLiteral("Один идентификатор: %1 · %2 = %3, в целых байтах\u00A0— %4.")
                    .arg(ep::IdentifierLengthOf(task))
                    .arg(v.bitsPerSymbol)
                    .arg(Bits(static_cast<int>(v.bitsEach)))
                    .arg(Octets(static_cast<int>(v.bytesEach))),
                QStringLiteral("Все: %1 · %2 = %3.").arg(ep::IdentifierCountOf(task)).arg(v.bytesEach).arg(Octets(static_cast<int>(v.bytesAll)))};
    }
    if (task.kind == ep::kShortestWord) {
        const engine::PrefixCode code = ep::CodeOfTask(task);
        QStringList free;
        // The free branches are listed for the reader to compare, while the word itself comes from
        // the stored answer. With the words 0 and 100 the branches 11 and 101 are free, and 11 is
        // the shorter.
        for (const std::string& f : engine::FreeBranches(code)) free << QString::fromLatin1(f);
        return {QStringLiteral("Новое слово не может начинать ни одно слово кода и начинаться ни с одного из них: "
                               "оно лежит на свободной ветви дерева."),
                QStringLiteral("Свободные ветви: ") + free.join(QStringLiteral(", ")) +
                    QStringLiteral("; кратчайшая из них, а из равных — с наименьшим значением: ") + Answer(task) +
                    QLatin1Char('.')};
    }
    if (task.kind == ep::kDecodeMessage) {
        const engine::PrefixCode code = ep::CodeOfTask(task);
        const engine::Decoding d = engine::Decode(code, ep::BitsOfTask(task));
        QStringList pieces;
        // The first reading is taken without a check, so the message must be one that the code can
        // read; front on an empty list is undefined. Each cut names a row of the code, which gives
        // both the word and its letter.
        for (const engine::Cut& cut : d.readings.front())
            pieces << QString::fromLatin1(code[cut.row].word) + QStringLiteral(" → ") + SymbolText(code[cut.row].symbol);
        return {QStringLiteral("Код префиксный: строка режется на слова слева направо одним способом."),
                pieces.join(QStringLiteral(", ")) + QLatin1Char('.'),
                QStringLiteral("Сообщение: «") + Answer(task) + QStringLiteral("».")};
    }
    if (task.kind == ep::kUniqueString) {
        const engine::PrefixCode code = ep::CodeOfTask(task);
        QStringList lines{QStringLiteral("Код не удовлетворяет условию Фано; считаем прочтения каждой строки:")};
        // The candidates are numbered from 1, as in Wording, because the stored answer is the
        // number of a string and not the string.
        for (int k = 1; k <= 4; ++k) {
            // The 3 limits the readings listed, and the test of d.total below uses the same
            // number, so the two must change together. A string with 5 readings shows three of
            // them and an ellipsis.
            const auto d = engine::Decode(code, ep::CandidateOf(task, k), 3);
            QStringList readings;
            for (const engine::Reading& r : d.readings) {
                QString word;
                for (const engine::Cut& cut : r) word += SymbolText(code[cut.row].symbol);
                readings << word;
            }
            lines << QStringLiteral("%1) %2: %3").arg(k).arg(QString::fromLatin1(ep::CandidateOf(task, k)))
                         .arg(readings.join(QStringLiteral(", ")) + (d.total > 3 ? QStringLiteral(", …") : QString()));
        }
        lines << QStringLiteral("Единственным способом читается строка ") + Answer(task) + QLatin1Char('.');
        return lines;
    }
    if (task.kind == ep::kDeletedWord) {
        const int bits = ep::CharacterBitsOf(task);
        // Bytes become bits before the division: 12 bytes at 16 bits a character are 12 · 8 / 16 =
        // 6 characters. Two of them are the comma and the space that went with the word, so it has
        // 4 letters.
        const int characters = ep::ShrinkOf(task) * 8 / bits;
        return {QStringLiteral("Символ занимает %1, значит текст стал короче на %2 · 8 : %3 = %4.")
                    .arg(Bits(bits)).arg(ep::ShrinkOf(task)).arg(bits)
                    .arg(Counted(characters, QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов"))),
                QStringLiteral("Вместе со словом ушли запятая и пробел: в слове %1, это «%2».")
                    .arg(Counted(characters - 2, QStringLiteral("буква"), QStringLiteral("буквы"), QStringLiteral("букв")))
                    .arg(Answer(task))};
    }
    // The completion.
    const engine::PrefixCode code = ep::CodeOfTask(task);
    // The stored answer holds just the total length, so the words themselves are built again here.
    // With 0 and 10 in the code, two new letters must share the branch 11: they get 110 and 111, 6
    // bits in all.
    const auto words = engine::CompleteCode(code, static_cast<std::size_t>(ep::MissingOf(task)));
    QStringList free;
    for (const std::string& f : engine::FreeBranches(code)) free << QString::fromLatin1(f);
    QStringList added;
    for (const std::string& w : words) added << QString::fromLatin1(w);
    return {QStringLiteral("Свободные ветви дерева: ") + free.join(QStringLiteral(", ")) + QLatin1Char('.'),
            QStringLiteral("Кратчайшие новые слова: ") + added.join(QStringLiteral(", ")) +
                QStringLiteral("; суммарная длина %1.").arg(Value(task))};
}

// The letters still to code: the ones after the code's letters.
std::vector<char32_t> NewLetters(const Task& task) {
    const engine::PrefixCode code = ep::CodeOfTask(task);
    std::vector<char32_t> letters;
    // The shortest-word kind has one new letter by its nature and does not ask the task for a
    // number.
    const int missing = task.kind == ep::kShortestWord ? 1 : ep::MissingOf(task);
    // The letter is counted from А by the size of the code, so three words give А + 3 = Г. This
    // holds while the code's own letters run from А without a gap; Ё lies outside that run in
    // Unicode.
    for (int k = 0; k < missing; ++k) letters.push_back(static_cast<char32_t>(U'А' + code.size() + static_cast<std::size_t>(k)));
    return letters;
}

QString CodeText(const Task& task) {
    QString text = QString::fromStdString(task.texts.at(0));
    // A dash is put between a letter and its word: "А 0" becomes "А — 0". The word is recognised
    // by a space before its first digit, so such a space may not stand anywhere else. The first
    // replacement leaves no " 1" behind, so the second cannot add another dash to the same word.
    return text.replace(QStringLiteral(" 0"), QStringLiteral(" — 0")).replace(QStringLiteral(" 1"), QStringLiteral(" — 1"));
}

QString Wording(const Task& task) {
    if (task.kind == ep::kAlphabetBits)
        return QStringLiteral("Алфавит содержит %1. Сколько бит несёт один его символ (наименьшее целое)?")
            .arg(Counted(ep::PowerOf(task), QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов")));
    // After "из" the noun is in the genitive, so the forms differ from the other questions: "из 21
    // символа", but "из 22 символов", which is why the second and third forms are the same.
    if (task.kind == ep::kMessageVolume)
        return QStringLiteral("Сообщение из %1 записано в алфавите из %2, каждый символ — наименьшим целым числом бит. "
                              "Каков объём сообщения в битах?")
            .arg(Counted(ep::SymbolsOf(task), QStringLiteral("символа"), QStringLiteral("символов"), QStringLiteral("символов")),
                 Counted(ep::PowerOf(task), QStringLiteral("символа"), QStringLiteral("символов"), QStringLiteral("символов")));
    if (task.kind == ep::kAlphabetFromVolume)
        return QStringLiteral("Сообщение из %1 занимает %2. Какова наибольшая мощность его алфавита?")
            .arg(Counted(ep::SymbolsOf(task), QStringLiteral("символа"), QStringLiteral("символов"), QStringLiteral("символов")),
                 Bits(ep::VolumeBitsOf(task)));
    // Bits and bytes are spelled out because after "сколько" they need the forms "бит" and "байт";
    // the larger units take the name that UnitName gives.
    if (task.kind == ep::kUnits)
        return QStringLiteral("Сколько %1 в %2?")
            .arg(ep::ToUnitOf(task) == engine::InfoUnit::Bit    ? QStringLiteral("бит")
                 : ep::ToUnitOf(task) == engine::InfoUnit::Byte ? QStringLiteral("байт")
                                                                : UnitName(ep::ToUnitOf(task)),
                 FormatAmountIn(engine::AmountOf(static_cast<std::uint64_t>(ep::AmountOf(task))), ep::FromUnitOf(task)));
    if (task.kind == ep::kWordCount)
        return QStringLiteral("Сколько различных слов длины %1 можно составить из алфавита, в котором %2?")
            .arg(ep::WordLengthOf(task))
            .arg(Counted(ep::WordPowerOf(task), QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов")));
    if (task.kind == ep::kIdentifiers)
        return QStringLiteral("Идентификатор состоит из %1 алфавита мощностью %2; каждый символ кодируется наименьшим "
                              "целым числом бит, идентификатор — наименьшим целым числом байт. Сколько байт займут %3?")
            .arg(Counted(ep::IdentifierLengthOf(task), QStringLiteral("символа"), QStringLiteral("символов"), QStringLiteral("символов")))
            .arg(ep::IdentifierPowerOf(task))
            .arg(Counted(ep::IdentifierCountOf(task), QStringLiteral("идентификатор"), QStringLiteral("идентификатора"),
                         QStringLiteral("идентификаторов")));
    // The letter comes from NewLetters, as in the tree that Draw makes, so the question and the
    // picture name the same one.
    if (task.kind == ep::kShortestWord)
        return QStringLiteral("Для кодирования букв использован код, удовлетворяющий условию Фано: %1. Укажите кратчайшее "
                              "кодовое слово для буквы %2, при котором код по-прежнему удовлетворяет условию Фано; "
                              "если таких несколько — с наименьшим числовым значением.")
            .arg(CodeText(task), SymbolText(NewLetters(task).front()));
    if (task.kind == ep::kDecodeMessage)
        return QStringLiteral("Буквы закодированы префиксным кодом: %1. Раскодируйте сообщение %2.")
            .arg(CodeText(task), QString::fromLatin1(ep::BitsOfTask(task)));
    if (task.kind == ep::kUniqueString) {
        QStringList strings;
        for (int k = 1; k <= 4; ++k) strings << QStringLiteral("%1) %2").arg(k).arg(QString::fromLatin1(ep::CandidateOf(task, k)));
        return QStringLiteral("Буквы закодированы так: %1. Какая из строк раскодируется единственным способом? "
                              "Укажите её номер. ").arg(CodeText(task)) + strings.join(QStringLiteral("; ")) + QLatin1Char('.');
    }
    if (task.kind == ep::kDeletedWord) {
        QStringList words;
        // In this kind the first text is the end of the sentence after the dash, and the list of
        // words starts at index 1. In the kinds with a code the first text is the code.
        for (std::size_t k = 1; k < task.texts.size(); ++k) words << QString::fromStdString(task.texts[k]);
        QString sentence = words.join(QStringLiteral(", ")) + QStringLiteral(" — ") + QString::fromStdString(task.texts[0]) + QLatin1Char('.');
        // The list opens the sentence, so its first letter is raised after joining. The stored
        // word is left as it is, and the answer shows it in its own spelling.
        sentence[0] = sentence[0].toUpper();
        return QStringLiteral("В кодировке, где каждый символ занимает %1, ученик написал текст: «%2» Он вычеркнул из списка "
                              "одно слово, а также лишние запятую и пробел. Текст стал на %3 меньше. Какое слово вычеркнуто?")
            .arg(Bits(ep::CharacterBitsOf(task)), sentence, Octets(ep::ShrinkOf(task)));
    }
    const auto letters = NewLetters(task);
    // The names cover one letter or two, so a completion has to ask for one or two new words. With
    // none, letters[0] would lie outside the vector.
    const QString named = letters.size() == 1 ? QStringLiteral("букве ") + SymbolText(letters[0])
                                              : QStringLiteral("буквам ") + SymbolText(letters[0]) +
                                                    QStringLiteral(" и ") + SymbolText(letters[1]);
    // One letter gets a wording of its own, about the length of a word; two are asked for the sum
    // of their lengths.
    if (letters.size() == 1)
        return QStringLiteral("Для кодирования букв использован код, удовлетворяющий условию Фано: %1. Какова наименьшая "
                              "длина кодового слова для буквы %2, при которой условие Фано по-прежнему выполняется?")
            .arg(CodeText(task), SymbolText(letters[0]));
    return QStringLiteral("Для кодирования букв использован код, удовлетворяющий условию Фано: %1. Какова наименьшая "
                          "суммарная длина кодовых слов, которые можно дать %2, чтобы условие Фано выполнялось?")
        .arg(CodeText(task), named);
}

// A printed task is read back by its words: plain spaces only.
QString TaskText(const Task& task) { return Wording(task).replace(QChar(0x00A0), QLatin1Char(' ')); }

QString AnswerText(const Task& task) {
    // The stored answer is a bare number or word, and the unit or the quotation marks are added
    // here by kind. A kind not named below is shown as stored.
    if (task.kind == ep::kMessageVolume) return Bits(static_cast<int>(Value(task)));
    if (task.kind == ep::kAlphabetBits) return Bits(static_cast<int>(Value(task)));
    if (task.kind == ep::kIdentifiers) return Octets(static_cast<int>(Value(task)));
    if (task.kind == ep::kUnits)
        return FormatAmountIn(engine::AmountOf(Value(task)), ep::ToUnitOf(task)).replace(QChar(0x00A0), QLatin1Char(' '));
    if (task.kind == ep::kDeletedWord || task.kind == ep::kDecodeMessage)
        return QStringLiteral("«") + Answer(task) + QStringLiteral("»");
    return Answer(task);
}

void Draw(Page& page, const Task& task) {
    const QRectF board = WholeBoard(page);
    // These two kinds add words to a code, so the tree with the new branches takes the right half
    // of the board and the text keeps to the left half.
    const bool tree = task.kind == ep::kCompletion || task.kind == ep::kShortestWord;
    const bool cuts = task.kind == ep::kDecodeMessage;
    const qreal left = board.left() + 14;
    const qreal width = (tree ? board.width() * 0.5 : board.width()) - 28;
    qreal y = board.top() + 10;
    // The lines from Working do not single out an answer, so they are all drawn alike and the red
    // answer line is added separately below.
    for (const QString& line : Working(task)) y = page.Paragraph(left, y, width, Rich(line), 16) + 8;
    if (cuts) {
        const engine::PrefixCode code = ep::CodeOfTask(task);
        const std::string bits = ep::BitsOfTask(task);
        const engine::Decoding d = engine::Decode(code, bits);
        // A bit gets 22 units at most and less when the message is long, so that the row fits the
        // width: 40 bits on a width of 600 get 15 each.
        const qreal cell = std::min<qreal>(22, width / static_cast<qreal>(bits.size()));
        // DrawCuts gives back a height, which is added to y, while Paragraph gives back a
        // position, which replaces it.
        y += DrawCuts(page.painter(), {left, y + 4}, cell, bits, d.readings.front(), d.readings.front().size(), code) + 8;
    }
    page.Paragraph(left, y + 4, width, Plain(QStringLiteral("Ответ: ") + AnswerText(task), clRed, true), 16);
    if (!tree) return;
    // This is the function's own copy of the code, and the new words are added to it below before
    // the tree is built.
    engine::PrefixCode code = ep::CodeOfTask(task);
    // For the shortest word the stored answer is the word itself. For a completion it is just the
    // total length, so the words are found again, by the same call as in Working.
    const auto words = task.kind == ep::kShortestWord
                           ? std::vector<std::string>{FromChars(task.answer).toStdString()}
                           : engine::CompleteCode(code, static_cast<std::size_t>(ep::MissingOf(task)));
    TreeMarks marks;
    const auto letters = NewLetters(task);
    for (std::size_t k = 0; k < words.size(); ++k) {
        // The index is recorded before the row is added, when the size of the code is exactly the
        // place the new row will take. After push_back it would point one row too far.
        marks.newRows.insert(code.size());
        code.push_back({letters[k], words[k]});
    }
    // The tree is built from the enlarged code, so the marked rows exist in it. It starts at the
    // middle of the board and leaves 8 units free at the right edge.
    DrawCodeTree(page.painter(), engine::BuildCodeTree(code), code,
                 QRectF(board.center().x(), board.top() + 6, board.width() / 2 - 8, board.height() - 12), marks);
}

QString Spoken(const Task& task) {
    QStringList lines;
    for (const QString& line : Working(task)) {
        QString plain = line;
        // The markup is turned into speech by hand: "2^{*i*}" loses its stars, "^{" becomes words
        // and the closing brace goes, which gives "2 в степени i". Braces are thus free to stand
        // for powers alone in the lines of Working.
        plain.remove(QLatin1Char('*')).replace(QStringLiteral("^{"), QStringLiteral(" в степени ")).remove(QLatin1Char('}'));
        plain.replace(QChar(0x00A0), QLatin1Char(' '));
        lines << plain;
    }
    return lines.join(QLatin1Char('\n'));
}

// The rows share the same four functions, which choose by task.kind. A new row therefore also
// needs its branches in Working, Wording and AnswerText, or it is worded and worked as a
// completion.
const KindText kRows[] = {
    {ep::kAlphabetBits, "Вес символа алфавита", TaskText, AnswerText, Draw, Spoken},
    {ep::kMessageVolume, "Объём сообщения", TaskText, AnswerText, Draw, Spoken},
    {ep::kAlphabetFromVolume, "Мощность алфавита по объёму", TaskText, AnswerText, Draw, Spoken},
    {ep::kUnits, "Единицы измерения информации", TaskText, AnswerText, Draw, Spoken},
    {ep::kWordCount, "Количество слов", TaskText, AnswerText, Draw, Spoken},
    {ep::kIdentifiers, "Объём идентификаторов", TaskText, AnswerText, Draw, Spoken},
    {ep::kCompletion, "Кратчайший код для новых букв", TaskText, AnswerText, Draw, Spoken},
    {ep::kShortestWord, "Кратчайшее кодовое слово", TaskText, AnswerText, Draw, Spoken},
    {ep::kDecodeMessage, "Раскодирование сообщения", TaskText, AnswerText, Draw, Spoken},
    {ep::kUniqueString, "Однозначное раскодирование", TaskText, AnswerText, Draw, Spoken},
    {ep::kDeletedWord, "Вычеркнутое слово", TaskText, AnswerText, Draw, Spoken},
};

} // namespace

// The table has static storage, so the span stays valid after the call, and KindTexts can copy its
// rows into the common list.
std::span<const KindText> MeasureTexts() { return kRows; }

} // namespace app::practice
