// SPDX-License-Identifier: GPL-3.0-or-later
// The six-digit number of the first topic: "<base index><text>", the index a
// digit 0-2 (anything else is an unknown index). The text is converted as
// if pasted, and typed key by key into a model of the number field, whose
// expansion row must stay in step with the field.

#include "engine/errors.h"
#include "engine/keys.h"
#include "engine/positional.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void Convert(std::string_view text, int baseIndex, bool knownIndex) {
    try {
        const std::string decimal = engine::PositionalToDecimal(text, baseIndex);
        Check(knownIndex && text.size() == engine::kExpansionSlots);
        std::uint32_t expected = 0;
        const int base = engine::BaseOfIndex(baseIndex);
        std::from_chars(text.data(), text.data() + text.size(), expected, base);
        Check(decimal == std::to_string(expected));
    } catch (const engine::IncompleteNumberError& e) {
        Check(text.size() != engine::kExpansionSlots && e.text == text);
    } catch (const engine::NotADigitOfBaseError& e) {
        Check(e.position < text.size() && !engine::IsDigitOfBase(baseIndex, text[e.position]));
        for (std::size_t k = 0; k < e.position; ++k) Check(engine::IsDigitOfBase(baseIndex, text[k]));
    } catch (const std::out_of_range&) {
        Check(!knownIndex);
    }
}

void Type(std::string_view keys, int baseIndex) {
    std::string field;
    std::array<char, engine::kExpansionSlots> row{};
    for (const char typed : keys) {
        const auto length = static_cast<int>(field.size());
        const engine::ExpansionKey effect = engine::ApplyExpansionKey(baseIndex, typed, length);
        Check(effect.key == 0 || effect.key == engine::kBackspace || engine::IsDigitOfBase(baseIndex, effect.key));
        if (effect.fillSlot >= 0) {
            Check(effect.fillSlot == length && effect.key != engine::kBackspace);
            row[static_cast<std::size_t>(effect.fillSlot)] = effect.key;
        }
        if (effect.emptySlot >= 0) {
            Check(effect.emptySlot == length - 1 && effect.key == engine::kBackspace);
            row[static_cast<std::size_t>(effect.emptySlot)] = 0;
        }
        if (effect.key == engine::kBackspace) {
            if (!field.empty()) field.pop_back();
        } else if (effect.key != 0 && field.size() < engine::kExpansionSlots) {
            field += effect.key;
        }
        // Keys at the end: the key rule's row is the row of the field's text.
        Check(row == engine::ExpansionSlots(field));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int baseIndex = data[0] - '0';
    const bool knownIndex = baseIndex >= 0 && baseIndex <= 2;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Convert(text, baseIndex, knownIndex);
    Type(text, baseIndex);
    return 0;
}
