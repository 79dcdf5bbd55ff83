#include "engine/codetext.h"

#include "engine/integer.h"

#include <cstdint>

namespace engine {

namespace {

// "0 " ... "255 ", so coding a text is one table look-up per character.
const std::array<std::string, 256>& CodeWords() {
    static const std::array<std::string, 256> words = [] {
        std::array<std::string, 256> w;
        for (int code = 0; code < 256; ++code) w[static_cast<std::size_t>(code)] = IntToStr(code) + ' ';
        return w;
    }();
    return words;
}

} // namespace

CharacterTable FillCharacterTable() {
    CharacterTable table;
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            const int code = kFirstTableCode + kTableColumns * row + column;
            std::string& cell = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (code <= 255) cell.assign(1, static_cast<char>(static_cast<unsigned char>(code)));
        }
    }
    return table;
}

std::string CodeOfCell(std::string_view cell) {
    if (cell.empty()) return {};
    return IntToStr(static_cast<unsigned char>(cell.front()));
}

std::string TextToCode(std::string_view text) {
    const auto& words = CodeWords();
    std::string code;
    code.reserve(text.size() * 4);
    for (const char c : text) code += words[static_cast<unsigned char>(c)];
    return code;
}

// One pass: every run of spaces counts as one separator and a leading one
// separates nothing, so each piece between spaces is read exactly once.
std::string poisk(std::string_view codeText) {
    std::string text;
    text.reserve(codeText.size() / 2);
    std::size_t i = 0;
    const std::size_t n = codeText.size();
    while (i < n) {
        if (codeText[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = codeText.find(' ', i);
        if (end == std::string_view::npos) end = n;
        const auto value = static_cast<std::uint32_t>(StrToInt(codeText.substr(i, end - i)));
        text += static_cast<char>(static_cast<unsigned char>(value & 0xFFu));
        i = end;
    }
    return text;
}

} // namespace engine
