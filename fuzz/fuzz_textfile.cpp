// SPDX-License-Identifier: GPL-3.0-or-later
// A text file's bytes, whole or in pieces split anywhere: the same text as a
// plain byte-by-byte reading, every line break CR LF, nothing from a byte 0
// on.

#include "engine/textfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string PlainReading(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        if (bytes[i] == '\r') {
            text += "\r\n";
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (bytes[i] == '\n') {
            text += "\r\n";
        } else {
            text += bytes[i];
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses where the file is split into two reads.
    const std::size_t split = data[0] % size;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string expected = PlainReading(bytes);
    Check(engine::TextOfFileBytes(bytes) == expected);

    std::string text;
    engine::TextFileDecoder decoder;
    const std::size_t at = split < bytes.size() ? split : bytes.size();
    if (decoder.Append(bytes.substr(0, at), text)) decoder.Append(bytes.substr(at), text);
    Check(text == expected);
    Check(decoder.Ended() == (bytes.find('\0') != std::string_view::npos));
    return 0;
}
