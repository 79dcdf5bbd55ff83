// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/results.h"

#include "engine/utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine::results {

namespace {

// Turns a result record into labelled text lines and back, judges the recorded answers again,
// grades a score and converts tables to and from CSV. Writer and reader share the label constants
// below, so changing one changes both sides and files written with the old label stop being
// readable. Reading goes from bytes to line views to a record, and the first line that does not
// fit ends it with a ResultFileError. Recheck then takes such a record, builds the tasks again
// from its variant and kinds, and compares its own verdicts with the written ones. Nothing is kept
// between calls.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kTitle = "Проверь себя";
constexpr std::string_view kName = "Фамилия и имя: ";
constexpr std::string_view kForm = "Класс: ";
constexpr std::string_view kVariant = "Вариант: ";
constexpr std::string_view kFinished = "Дата и время: ";
constexpr std::string_view kTime = "Время работы: ";
constexpr std::string_view kKinds = "Виды заданий: ";
constexpr std::string_view kAnswer = "   Ответ: ";
constexpr std::string_view kRightAnswer = "   Правильный ответ: ";
constexpr std::string_view kRight = "   Верно";
constexpr std::string_view kWrong = "   Неверно";
constexpr std::string_view kTotal = "Итого: верно ";
constexpr std::string_view kOutOf = " из ";
constexpr std::string_view kMinutes = " мин ";
constexpr std::string_view kSeconds = " с";

// Accepts a number only when it fills the whole text: from_chars stops at the first character that
// does not fit, so "12a" leaves `end` short and gives nothing. Twelve characters at most cannot
// overflow 64 bits.
std::optional<std::int64_t> Whole(std::string_view text) {
    std::int64_t value = 0;
    if (text.empty() || text.size() > 12) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Lines of the text, by CR LF or LF.
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into the caller's bytes and are valid only as long as those are. A final
    // line end adds no empty line after it, while an empty line in the middle is kept, which the
    // reader relies on to find the end of the tasks.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool IsUtf8(std::string_view bytes) {
    utf8::Sequence sequence;
    for (const char byte : bytes) {
        if (sequence.Add(static_cast<unsigned char>(byte)) == utf8::Sequence::Step::Invalid) return false;
    }
    // A sequence still open here means the text stops in the middle of a character.
    return !sequence.Open();
}

std::u16string Utf16(std::string_view bytes) {
    // UTF-16 never needs more units than UTF-8 has bytes (four bytes become two units at most), so
    // this buffer is large enough; it is then cut to the length the decoder returns.
    std::u16string out(bytes.size(), u'\0');
    utf8::Break broken;
    out.resize(utf8::DecodeToUtf16(bytes, out.data(), &broken));
    return out;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        // With no further space, find gives npos and min turns it into the end of the text. Runs
        // of spaces yield no empty words.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

} // namespace

// There is no unit above minutes: 3605 gives 60 minutes and "05" seconds. Seconds are padded to
// two digits only after minutes.
std::string Duration(std::int64_t seconds) {
    if (seconds < 60) return std::to_string(seconds) + std::string(kSeconds);
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + std::string(kMinutes) + (rest < 10 ? "0" : "") + std::to_string(rest) +
           std::string(kSeconds);
}

std::string WriteResultFile(const ResultRecord& r) {
    std::string out(kBom);
    const auto line = [&out](std::string_view a, std::string_view b = {}) {
        out += a;
        out += b;
        out += "\r\n";
    };
    line(kTitle);
    line(kName, r.name);
    line(kForm, r.form);
    line(kVariant, std::to_string(r.variant));
    line(kFinished, r.finishedAt);
    line(kTime, Duration(r.seconds));
    std::string kinds;
    // A single space separates the kinds, and Words splits on it when reading, so a kind's id must
    // not contain one.
    for (const std::string& kind : r.kinds) kinds += (kinds.empty() ? "" : " ") + kind;
    line(kKinds, kinds);
    line({});
    for (std::size_t i = 0; i < r.tasks.size(); ++i) {
        const TaskRecord& t = r.tasks[i];
        line(std::to_string(i + 1) + ". ", t.text);
        line(kAnswer, t.answer);
        line(kRightAnswer, t.rightAnswer);
        line(t.right ? kRight : kWrong);
    }
    // This empty line is what ends the task loop in ReadResultFile; the total has to follow
    // directly after it.
    line({});
    // The total is written as recorded, not counted from the tasks, so Recheck can compare it with
    // its own count.
    line(kTotal, std::to_string(r.writtenRight) + std::string(kOutOf) + std::to_string(r.writtenTotal));
    return out;
}

ResultRecord ReadResultFile(std::string_view bytes) {
    if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
    // The older program wrote its results in Windows-1251, without the kinds.
    if (bytes.starts_with("\xCF\xF0\xEE\xE2\xE5\xF0\xFC \xF1\xE5\xE1\xFF\r\n"))
        throw ResultFileError(Fault::NoKinds, 0);
    // Comes after the test for the older program's heading, since those bytes are not valid UTF-8
    // and would be reported here as NotAResultFile instead of NoKinds.
    if (!IsUtf8(bytes)) throw ResultFileError(Fault::NotAResultFile, 0);
    const std::vector<std::string_view> lines = Lines(bytes);
    if (lines.empty() || lines[0] != kTitle) throw ResultFileError(Fault::NotAResultFile, 1);
    // Heading lines are found by position, not searched for, so their order is fixed. `at` counts
    // from 0, the line in the error from 1.
    const auto field = [&lines](std::size_t at, std::string_view label) {
        if (at >= lines.size() || !lines[at].starts_with(label))
            throw ResultFileError(Fault::MissingField, static_cast<int>(at) + 1);
        return lines[at].substr(label.size());
    };
    const auto number = [](std::string_view text, std::size_t at) {
        const std::optional<std::int64_t> value = Whole(text);
        // The bound lets the results be cast to int without loss and keeps minutes times 60 far
        // from overflow.
        if (!value || *value > 1000000) throw ResultFileError(Fault::BadNumber, static_cast<int>(at) + 1);
        return *value;
    };
    ResultRecord r;
    r.name = std::string(field(1, kName));
    r.form = std::string(field(2, kForm));
    r.variant = static_cast<int>(number(field(3, kVariant), 3));
    r.finishedAt = std::string(field(4, kFinished));
    std::string_view time = field(5, kTime);
    if (!time.ends_with(kSeconds)) throw ResultFileError(Fault::BadNumber, 6);
    time.remove_suffix(kSeconds.size());
    // With the seconds unit cut off, "4 мин 05" splits at the minutes label into 4 and 05, giving
    // 4 * 60 + 5 = 245. Without that label the whole rest is seconds.
    const std::size_t minutes = time.find(kMinutes);
    if (minutes == std::string_view::npos) {
        r.seconds = number(time, 5);
    } else {
        r.seconds = number(time.substr(0, minutes), 5) * 60 + number(time.substr(minutes + kMinutes.size()), 5);
    }
    // Has its own test instead of `field` because a missing line here means NoKinds, not
    // MissingField.
    if (lines.size() <= 6 || !lines[6].starts_with(kKinds)) throw ResultFileError(Fault::NoKinds, 7);
    r.kinds = Words(lines[6].substr(kKinds.size()));
    for (const std::string& kind : r.kinds) {
        if (!practice::FindKind(kind)) throw ResultFileError(Fault::UnknownKind, 7);
    }
    if (lines.size() <= 7 || !lines[7].empty()) throw ResultFileError(Fault::MissingField, 8);

    std::size_t at = 8;
    // Each pass takes four lines, until an empty line or the end of the file. With three tasks
    // they fill indexes 8 to 19, the empty line is 20 and the total 21.
    while (at < lines.size() && !lines[at].empty()) {
        const std::string prefix = std::to_string(r.tasks.size() + 1) + ". ";
        // The bounds test stands first so that the lines after `at` are read only if they exist.
        // Task numbers must run 1, 2, 3 without a gap, because the expected prefix comes from the
        // count read so far.
        if (at + 3 >= lines.size() || !lines[at].starts_with(prefix) || !lines[at + 1].starts_with(kAnswer) ||
            !lines[at + 2].starts_with(kRightAnswer) || (lines[at + 3] != kRight && lines[at + 3] != kWrong))
            throw ResultFileError(Fault::BadTask, static_cast<int>(at) + 1);
        r.tasks.push_back({std::string(lines[at].substr(prefix.size())), std::string(lines[at + 1].substr(kAnswer.size())),
                           std::string(lines[at + 2].substr(kRightAnswer.size())), lines[at + 3] == kRight});
        at += 4;
    }
    // Recheck pairs tasks with kinds by index, so the two lists must have the same length.
    if (r.tasks.size() != r.kinds.size()) throw ResultFileError(Fault::CountMismatch, static_cast<int>(at) + 1);
    // Steps over the empty line. If the loop ran to the end of the file instead, `at` is now past
    // it and the next test reports NoTotal.
    ++at;
    if (at >= lines.size() || !lines[at].starts_with(kTotal)) throw ResultFileError(Fault::NoTotal, static_cast<int>(at) + 1);
    const std::string_view total = lines[at].substr(kTotal.size());
    const std::size_t of = total.find(kOutOf);
    if (of == std::string_view::npos) throw ResultFileError(Fault::NoTotal, static_cast<int>(at) + 1);
    r.writtenRight = static_cast<int>(number(total.substr(0, of), at));
    r.writtenTotal = static_cast<int>(number(total.substr(of + kOutOf.size()), at));
    // Only empty lines may follow the total.
    for (std::size_t rest = at + 1; rest < lines.size(); ++rest) {
        if (!lines[rest].empty()) throw ResultFileError(Fault::NotAResultFile, static_cast<int>(rest) + 1);
    }
    return r;
}

Rechecked Recheck(const ResultRecord& record, const practice::CharacterSet& table) {
    Rechecked out;
    // The tasks come from the variant and the kinds alone; the recorded answer is judged against
    // these, not against the right answer written in the file.
    out.tasks = practice::MakeTasks(record.variant, record.kinds, table);
    for (std::size_t i = 0; i < out.tasks.size(); ++i) {
        const bool right = i < record.tasks.size() &&
                           practice::Check(out.tasks[i], Utf16(record.tasks[i].answer)) == practice::Verdict::Right;
        out.right.push_back(right);
        out.rightCount += right ? 1 : 0;
        // A task with no record counts as wrong and marks the file as edited, as does a written
        // verdict that differs from the new one.
        if (i >= record.tasks.size() || record.tasks[i].right != right) out.edited = true;
    }
    // Compares sizes too, since the loop runs over the generated tasks and would not notice extra
    // recorded ones.
    if (record.writtenRight != out.rightCount || record.writtenTotal != static_cast<int>(out.tasks.size()) ||
        record.tasks.size() != out.tasks.size())
        out.edited = true;
    return out;
}

bool Valid(const Thresholds& t) { return 0 < t.three && t.three < t.four && t.four < t.five && t.five <= 100; }

int Mark(int right, int total, const Thresholds& t) {
    if (total <= 0) return 2;
    // Multiplies instead of dividing, so no rounding moves a share across a threshold: 9 of 10
    // against 90 is 900 >= 900 and reaches it, 8 of 9 is 800 >= 810 and does not. The 64-bit casts
    // keep the products from overflowing int.
    const auto reaches = [&](int percent) {
        return static_cast<std::int64_t>(right) * 100 >= static_cast<std::int64_t>(percent) * total;
    };
    // Tested from the highest mark down, which gives the right mark only for thresholds in the
    // order Valid asks for.
    return reaches(t.five) ? 5 : reaches(t.four) ? 4 : reaches(t.three) ? 3 : 2;
}

std::string WriteCsv(const std::vector<std::vector<std::string>>& rows) {
    std::string out(kBom);
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) out += ';';
            const std::string& cell = row[c];
            // A cell without special characters goes out bare. Otherwise it is quoted and its
            // quotes doubled: a"b becomes "a""b".
            if (cell.find_first_of(";\"\r\n") == std::string::npos) {
                out += cell;
                continue;
            }
            out += '"';
            for (const char ch : cell) {
                if (ch == '"') out += '"';
                out += ch;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

// Goes through the bytes once, with `quoted` telling whether separators and line ends are data or
// structure. `any` tells whether something was read since the last line end.
std::vector<std::vector<std::string>> ReadCsv(std::string_view bytes) {
    if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        any = true;
        if (quoted) {
            // Must be tested before the closing quote: two quotes in a row stand for one, and the
            // second is skipped here so that it does not close the cell.
            if (ch == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ';') {
            row.push_back(std::move(cell));
            // A moved-from string has an unspecified value, so it is cleared before the next cell
            // is collected.
            cell.clear();
        } else if (ch == '\n' || ch == '\r') {
            // CR LF counts as one line end; taking the CR alone would add an extra row at the LF.
            if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            cell += ch;
        }
    }
    // Keeps a last line that has no line end. After a line end `any` is false, so no empty row is
    // added.
    if (any) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace engine::results
