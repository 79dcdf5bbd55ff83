#pragma once
// The bytes of a text file and the text a text area holds. A file is
// single-byte text with no header or mark; its lines may end in CR LF, a lone
// CR or a lone LF, while a text area's line breaks are always CR LF. A byte 0
// ends the text: nothing after it belongs to it.
//
// Writing needs no rule of its own: a file receives the text unchanged.

#include <string>
#include <string_view>

namespace engine {

// Turns a file's bytes into text as they arrive, in pieces of any size, so a
// file is read in one pass without first holding all of it. A CR at the end
// of one piece and an LF at the start of the next are one line break.
class TextFileDecoder {
public:
    // Appends to `text` what `bytes`, the next bytes of the file, stand for.
    // Returns false once a byte 0 has ended the text; every later byte is
    // ignored.
    bool Append(std::string_view bytes, std::string& text);

    bool Ended() const { return ended_; }

private:
    bool afterCr_ = false; // the last byte was a CR, already written as CR LF
    bool ended_ = false;
};

// The text of a whole file's bytes.
std::string TextOfFileBytes(std::string_view bytes);

} // namespace engine
