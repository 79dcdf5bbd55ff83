#pragma once
// Codes of typed keys as the key rules see them.

namespace engine {

// Backspace, which the key rules let through where they say so.
inline constexpr char kBackspace = 8;

} // namespace engine
