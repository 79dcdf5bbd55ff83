// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/utf16.h"

#include "engine/errors.h"

namespace engine::utf16 {

// Walks the text from its start, since only an index is known; a surrogate pair counts as one
// character, position from 0, line and column from 1.
void ThrowNotInTable(std::u16string_view text, std::size_t at) {
    std::size_t position = 0;
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t units = 1;
    for (std::size_t i = 0; i < at; i += units) {
        CharacterAt(text, i, units);
        ++position;
        ++column;
        // Only CR LF starts a line; a lone one just adds a column.
        if (text[i] == u'\n' && i > 0 && text[i - 1] == u'\r') {
            ++line;
            column = 1;
        }
    }
    throw CharacterNotInTableError(CharacterAt(text, at, units), position, line, column);
}

} // namespace engine::utf16
