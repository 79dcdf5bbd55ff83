#pragma once
// Errors the engine raises. They carry the offending input, never a message
// for the user: the windows decide how a failure is worded.

#include <stdexcept>
#include <string>

namespace engine {

// A text that should have been an integer was not one. `text` is the piece
// of input exactly as it was read (Windows-1251 bytes).
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string offending)
        : std::runtime_error("not a valid integer value"), text(std::move(offending)) {}
    std::string text;
};

} // namespace engine
