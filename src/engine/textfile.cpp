#include "engine/textfile.h"

#include <cstddef>

namespace engine {

namespace {

// Bytes that need a decision: CR, LF and the byte 0. Everything else is
// copied in runs.
constexpr bool IsSpecial(char c) { return c == '\r' || c == '\n' || c == '\0'; }

} // namespace

bool TextFileDecoder::Append(std::string_view bytes, std::string& text) {
    if (ended_) return false;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p != end) {
        const char* run = p;
        while (p != end && !IsSpecial(*p)) ++p;
        if (p != run) {
            text.append(run, static_cast<std::size_t>(p - run));
            afterCr_ = false;
            if (p == end) break;
        }
        switch (*p) {
        case '\0':
            ended_ = true;
            return false;
        case '\r':
            text.append("\r\n", 2);
            afterCr_ = true;
            break;
        default: // '\n': the second half of a CR LF, or a lone LF
            if (!afterCr_) text.append("\r\n", 2);
            afterCr_ = false;
            break;
        }
        ++p;
    }
    return true;
}

std::string TextOfFileBytes(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    TextFileDecoder decoder;
    decoder.Append(bytes, text);
    return text;
}

} // namespace engine
