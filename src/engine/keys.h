// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Codes of typed keys as the key rules see them.

namespace engine {

// Backspace, which the key rules let through where they say so.
inline constexpr char kBackspace = 8;
// Enter, which presses the button of a window that says so.
inline constexpr char kEnter = 13;

} // namespace engine
