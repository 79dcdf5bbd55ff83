// SPDX-License-Identifier: GPL-3.0-or-later
// Result files written and read back, refused with the reason when damaged,
// re-checked against the variant's tasks (a verdict or a total edited by
// hand is found), marks at and around each threshold, and CSV that a
// spreadsheet reads as the table it was.

#include "engine/practice_numbers.h"
#include "engine/practice_text.h"
#include "engine/results.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine::results;
using engine::practice::Task;

// Encodes each UTF-16 unit by itself and does not join surrogate pairs, so the text must stay
// within the basic plane; a pair would come out as two three-byte groups, which is not valid
// UTF-8. Ж, U+0416, takes the two-byte branch: 0xC0 | 0x10 = D0, then 0x80 | 0x16 = 96.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (const char16_t ch : text) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else if (ch < 0x800) {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (ch >> 12));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

// Variant 3 of every kind, answered right on odd tasks, as the window
// records it.
ResultRecord Answered() {
    ResultRecord r{.name = "Иванова Мария-Луиза «Ёлка»", .form = "8Б", .variant = 3,
                   .finishedAt = "25.12.2026 08:00", .seconds = 245};
    r.kinds = engine::practice::KindsOfVariant(engine::practice::AllKinds(), 8);
    // Eight tasks have to come out of this: the tests below expect eight verdicts and the text "
    // из 8".
    const std::vector<Task> tasks = engine::practice::MakeTasks(3, r.kinds, engine::practice::Windows1251());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // The index starts at zero, so tasks 1, 3, 5 and 7 are right, four of eight. "ЖЖ" must
        // differ from the right answers, or the expected verdicts would be off.
        const bool right = i % 2 == 0;
        r.tasks.push_back({"задание " + std::to_string(i + 1), right ? Utf8(tasks[i].answer) : "ЖЖ",
                           Utf8(tasks[i].answer), right});
        r.writtenRight += right ? 1 : 0;
    }
    r.writtenTotal = static_cast<int>(tasks.size());
    return r;
}

// Changes only the first occurrence. A pattern that is not there fails the test, but the text
// comes back as it was.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace

TEST(Results, WrittenAndReadBack) {
    const ResultRecord record = Answered();
    const std::string bytes = WriteResultFile(record);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    EXPECT_NE(bytes.find("Время работы: 4 мин 05 с\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Фамилия и имя: Иванова Мария-Луиза «Ёлка»\r\n"), std::string::npos);
    EXPECT_EQ(ReadResultFile(bytes), record);
    // Lines by LF only, and no byte order mark, read the same.
    std::string unix = bytes.substr(3);
    std::erase(unix, '\r');
    EXPECT_EQ(ReadResultFile(unix), record);
    // Minutes do not carry into hours: 3723 = 62 · 60 + 3. Seconds get two digits only behind a
    // minute count, hence "0 с" but "1 мин 00 с".
    for (const auto& [seconds, text] : {std::pair{0, "0 с"}, {59, "59 с"}, {60, "1 мин 00 с"}, {3723, "62 мин 03 с"}})
        EXPECT_EQ(Duration(seconds), text);
}

TEST(Results, RecheckFindsHandEdits) {
    const ResultRecord record = Answered();
    const Rechecked fair = Recheck(record, engine::practice::Windows1251());
    EXPECT_FALSE(fair.edited);
    EXPECT_EQ(fair.rightCount, 4);
    EXPECT_EQ(fair.right, (std::vector<bool>{true, false, true, false, true, false, true, false}));

    ResultRecord verdict = record;
    verdict.tasks[1].right = true; // a wrong answer marked right
    // The total is raised with the verdict, 4 to 5, so the two agree; only judging the answer
    // itself again shows the edit, and the count stays at 4.
    ++verdict.writtenRight;
    const Rechecked a = Recheck(verdict, engine::practice::Windows1251());
    EXPECT_TRUE(a.edited);
    EXPECT_EQ(a.rightCount, 4);

    ResultRecord total = record;
    total.writtenRight = 8;
    EXPECT_TRUE(Recheck(total, engine::practice::Windows1251()).edited);

    ResultRecord answer = record; // an answer made right by hand, verdict and total along
    answer.tasks[1].answer = answer.tasks[1].rightAnswer;
    answer.tasks[1].right = true;
    answer.writtenRight = 5;
    const Rechecked b = Recheck(answer, engine::practice::Windows1251());
    EXPECT_FALSE(b.edited); // the file agrees with itself: the answer is judged as it stands
    EXPECT_EQ(b.rightCount, 5);
}

struct Damage {
    const char* name;
    std::string from;
    std::string to;
    Fault fault;
};

TEST(Results, DamagedFilesRefusedWithTheReason) {
    const std::string good = WriteResultFile(Answered());
    const Damage damages[] = {
        {"other text", "Проверь себя", "Список покупок", Fault::NotAResultFile},
        {"no name line", "Фамилия и имя: ", "Имя: ", Fault::MissingField},
        {"variant not a number", "Вариант: 3", "Вариант: три", Fault::BadNumber},
        {"time not a number", "4 мин 05 с", "долго", Fault::BadNumber},
        {"older file without kinds", "Виды заданий: ", "Темы: ", Fault::NoKinds},
        {"unknown kind", "to-decimal", "to-roman", Fault::UnknownKind},
        {"a task's verdict line", "   Неверно", "   Почти", Fault::BadTask},
        {"a task's answer line", "   Ответ: ", "   Ответ ", Fault::BadTask},
        {"no total", "Итого: верно ", "Всего ", Fault::NoTotal},
        {"total not a number", " из 8", " из восьми", Fault::BadNumber},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        try {
            ReadResultFile(Replaced(good, d.from, d.to));
            ADD_FAILURE() << "read";
        } catch (const ResultFileError& error) {
            // Only ResultFileError is caught; another exception type would end the test as a
            // failure with the remaining rows untried.
            EXPECT_EQ(error.fault, d.fault);
        }
    }
    // Half the bytes may end inside a line or a Cyrillic letter, so only the refusal is asked for,
    // not a certain fault.
    const std::string cut = good.substr(0, good.size() / 2);
    EXPECT_THROW(ReadResultFile(cut), ResultFileError);
    // The literal is in two parts because a hex escape takes in every hex digit after it, and the
    // b of binary is one.
    EXPECT_THROW(ReadResultFile("\xFF\xFE" "binary"), ResultFileError);
    EXPECT_THROW(ReadResultFile(""), ResultFileError);
    // The older program's single-byte file (Windows-1251) is told apart.
    try {
        ReadResultFile("\xCF\xF0\xEE\xE2\xE5\xF0\xFC \xF1\xE5\xE1\xFF\r\n\xD4\xE0\xEC\xE8\xEB\xE8\xFF: X\r\n");
        ADD_FAILURE() << "read";
    } catch (const ResultFileError& error) {
        // The same fault as for a UTF-8 file without its kinds line, not NotAResultFile.
        EXPECT_EQ(error.fault, Fault::NoKinds);
    }
}

TEST(Results, Marks) {
    const Thresholds school;
    struct Case {
        int right, total, mark;
    };
    // A score on a threshold gets the higher mark: 27 of 30 is 90% and gives 5, while 26 of 30 is
    // 86.7% and gives 4. Nothing out of nothing is a 2, with no division by zero.
    for (const Case c : {Case{10, 10, 5}, {9, 10, 5}, {8, 10, 4}, {27, 30, 5}, {26, 30, 4}, {3, 4, 4}, {15, 20, 4},
                         {14, 20, 3}, {5, 10, 3}, {1, 2, 3}, {4, 10, 2}, {0, 10, 2}, {0, 0, 2}}) {
        EXPECT_EQ(Mark(c.right, c.total, school), c.mark) << c.right << " of " << c.total;
    }
    const Thresholds strict{.five = 100, .four = 80, .three = 60};
    EXPECT_EQ(Mark(9, 10, strict), 4);
    EXPECT_EQ(Mark(10, 10, strict), 5);
    EXPECT_EQ(Mark(5, 10, strict), 2);
    EXPECT_TRUE(Valid(school));
    EXPECT_TRUE(Valid(strict));
    // Refused in turn: two equal thresholds, one above 100, one of zero, and an order that rises
    // instead of falling. The strict set shows that 100 itself is allowed.
    for (const Thresholds bad : {Thresholds{90, 90, 50}, {101, 75, 50}, {90, 75, 0}, {50, 75, 90}})
        EXPECT_FALSE(Valid(bad));
}

TEST(Results, CsvReadsBackAsTheTable) {
    // The last row holds what a plain join would break: the separator, quotes and a line break
    // inside cells, and an empty cell at the end.
    const std::vector<std::vector<std::string>> table = {
        {"Фамилия и имя", "Класс", "Верно", "Оценка"},
        {"Иванова Мария", "8Б", "9 из 10", "5"},
        {"Петров; Пётр", "8\"А\"", "строка\r\nдругая", ""},
    };
    const std::string csv = WriteCsv(table);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF" "Фамилия и имя;Класс;Верно;Оценка\r\n"));
    // A cell with a semicolon or quotes is wrapped in quotes and its own quotes are doubled, so
    // 8"А" is written as "8""А""".
    EXPECT_NE(csv.find("\"Петров; Пётр\";\"8\"\"А\"\"\""), std::string::npos);
    EXPECT_EQ(ReadCsv(csv), table);
    EXPECT_EQ(ReadCsv("a;b\nc;d"), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}}));
}
