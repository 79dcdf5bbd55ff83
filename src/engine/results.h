// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results of the self-check as files, and a class's results from them: the
// result file written and read back (UTF-8), each recorded answer checked
// again against the variant's own tasks, the mark on the five-point scale,
// and the class's table as CSV for a spreadsheet.
//
// The result file is text a person reads, in lines (the labels below are
// the file's format, as a reader of it expects them):
//   Проверь себя
//   Фамилия и имя: <name>
//   Класс: <class>
//   Вариант: <variant>
//   Дата и время: <dd.MM.yyyy hh:mm>
//   Время работы: <N мин SS с | N с>
//   Виды заданий: <the kind's id of each task, by spaces>
//   <empty>
//   then for each task four lines: "<k>. <task>", "   Ответ: <typed>",
//   "   Правильный ответ: <answer>", "   Верно" or "   Неверно"
//   <empty>
//   Итого: верно <right> из <total>

#include "engine/practice.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::results {

struct TaskRecord {
    std::string text;        // the task as it was set (UTF-8)
    std::string answer;      // what the student typed
    std::string rightAnswer; // the right answer as the program showed it
    bool right = false;      // the verdict written

    bool operator==(const TaskRecord&) const = default;
};

struct ResultRecord {
    std::string name;
    std::string form; // the class: "8Б"
    int variant = 0;
    std::string finishedAt;
    std::int64_t seconds = 0;
    std::vector<std::string> kinds; // the kind of each task
    std::vector<TaskRecord> tasks;
    int writtenRight = 0; // the total as written
    int writtenTotal = 0;

    bool operator==(const ResultRecord&) const = default;
};

// "4 мин 05 с", "35 с".
std::string Duration(std::int64_t seconds);

// The file's bytes: UTF-8 with a byte order mark (so that every editor,
// also on Windows, shows the name as it is), lines ended by CR LF.
std::string WriteResultFile(const ResultRecord& record);

// Why a file is not a result file that can be checked again.
enum class Fault {
    NotAResultFile, // not text of the format at all (or not UTF-8)
    MissingField,   // a line of the heading missing or out of its place
    BadNumber,      // the variant, the time or a total not a number
    NoKinds,        // written by a program that recorded no kinds of tasks (the older one, in Windows-1251)
    UnknownKind,    // a kind this program does not know
    BadTask,        // a task's four lines broken
    CountMismatch,  // fewer or more tasks than kinds
    NoTotal,        // the total line missing
};

class ResultFileError : public std::runtime_error {
public:
    ResultFileError(Fault why, int where) : std::runtime_error("not a result file"), fault(why), line(where) {}
    Fault fault;
    int line; // from 1; 0 for the file as a whole
};

// Throws ResultFileError.
ResultRecord ReadResultFile(std::string_view bytes);

// Each recorded answer checked again against the variant's own tasks.
struct Rechecked {
    std::vector<practice::Task> tasks;
    std::vector<bool> right;
    int rightCount = 0;
    // A written verdict or total that the check does not give: the file was
    // edited by hand.
    bool edited = false;
};
// Throws practice::UnknownKindError for a kind this program does not know.
Rechecked Recheck(const ResultRecord& record, const practice::CharacterSet& table);

// The school's five-point scale: the least share in per cent for a 5, 4, 3.
struct Thresholds {
    int five = 90;
    int four = 75;
    int three = 50;
    bool operator==(const Thresholds&) const = default;
};
// Whether the thresholds make a scale: 0 < three < four < five <= 100.
bool Valid(const Thresholds& thresholds);
// 5, 4, 3 or 2 for `right` out of `total` (a share of exactly a threshold
// reaches it); 2 for no tasks.
int Mark(int right, int total, const Thresholds& thresholds);

// A table as CSV that a spreadsheet with Russian settings opens as it is:
// UTF-8 with a byte order mark, cells by semicolons, lines by CR LF, a cell
// holding a semicolon, a quote or a line break in quotes with its quotes
// doubled.
std::string WriteCsv(const std::vector<std::vector<std::string>>& rows);
// Reads such a table back (with or without the mark; lines by LF or CR LF).
std::vector<std::vector<std::string>> ReadCsv(std::string_view bytes);

} // namespace engine::results
