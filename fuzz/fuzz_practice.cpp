// SPDX-License-Identifier: GPL-3.0-or-later
// Practice tasks of any variant, task number and topic, and any typed
// answer. Each task is made the same way twice, its own answer checks
// right with spaces around it, and a typed answer is judged right only
// when a reading of its own agrees. Before the first input, the tasks of
// variant 7 are held against their pinned answers, so this build of the
// generator, with clang, gives a class the same tasks as every other.

#include "engine/cp1251.h"
#include "engine/practice.h"
#include "engine/practice_numbers.h"
#include "engine/practice_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace engine::practice;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsSpace(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == 0x00A0; }

// A whole number typed in plain digits: trimmed, upper case, no zeros in
// front; empty when it holds anything else.
std::u16string PlainDigits(std::u16string text) {
    while (!text.empty() && IsSpace(text.front())) text.erase(text.begin());
    while (!text.empty() && IsSpace(text.back())) text.pop_back();
    for (char16_t& ch : text) {
        if (ch >= u'a' && ch <= u'z') ch = static_cast<char16_t>(ch - u'a' + u'A');
        if (!((ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'F'))) return {};
    }
    const std::size_t first = text.find_first_not_of(u'0');
    if (text.empty()) return {};
    return first == std::u16string::npos ? std::u16string(u"0") : text.substr(first);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char16_t* const pinned[] = {u"4066", u"259",  u"201,5", u"1010110", u"г",   u"40",
                                      u"2508", u"101011", u"2101,2", u"1001011", u"Н", u"560"};
    const std::vector<Task> tasks = MakeVariant(
        7,
        std::vector<std::string>{std::string(kToDecimal), std::string(kFromDecimal), std::string(kFraction),
                                 std::string(kBinaryArithmetic), std::string(kCharacterCodes), std::string(kTextVolume)},
        12, Windows1251());
    Require(tasks.size() == 12);
    for (std::size_t i = 0; i < tasks.size(); ++i) Require(tasks[i].answer == pinned[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int variant = data[0] | (data[1] << 8);
    const int number = 1 + data[2];
    const std::string_view kind = Kinds()[data[3] % Kinds().size()].id;
    const Task task = MakeTask(variant, number, kind, Windows1251());
    Require(task == MakeTask(variant, number, kind, Windows1251()));
    Require(Check(task, task.answer) == Verdict::Right);
    Require(Check(task, u" " + task.answer + u"\t") == Verdict::Right);
    for (const char16_t ch : task.answer) Require(MayType(task, ch));

    // The rest is the answer typed, one byte a character of the code page.
    std::u16string typed;
    bool blank = true;
    for (std::size_t i = 4; i < size; ++i) {
        typed += engine::cp1251::ToUnicode(data[i]);
        blank = blank && IsSpace(typed.back());
    }
    const Verdict verdict = Check(task, typed);
    Require((verdict == Verdict::Empty) == blank);
    // Plain ASCII digits and letters (no base written after them, no
    // Russian-layout letters, which the check also takes) against a reading
    // of its own, for a kind checked by its form alone.
    const bool plain = std::all_of(typed.begin(), typed.end(), [](char16_t ch) {
        return ch < 0x80 && ch != u'(' && ch != u'[' && ch != u'_';
    }) || typed.find_first_not_of(u" \t\u00A0") == std::u16string::npos;
    if (task.form == AnswerForm::Digits && plain && !FindKind(task.kind)->check)
        Require((verdict == Verdict::Right) == (!PlainDigits(typed).empty() && PlainDigits(typed) == task.answer));
    if (task.form == AnswerForm::Character && verdict == Verdict::Right)
        Require(typed.find(task.answer) != std::u16string::npos);
    return 0;
}
