// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit history of a text area, in terms of its text: each edit is the
// characters it removed and those it inserted at one offset. A run of typed
// characters, or of Backspace or Delete presses, is one step; an edit made
// together with the one before (a dragged piece taken away and dropped) is
// undone and redone with it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class EditKind { Typing, EraseBack, EraseForward, Other };

struct Edit {
    std::size_t at;
    std::u16string removed;
    std::u16string inserted;
    EditKind kind;
    bool withPrevious; // undone and redone together with the edit before it
};

class EditHistory {
public:
    // The history keeps about this much text (128 MB); older steps are
    // forgotten.
    static constexpr std::size_t kKeptChars = std::size_t{64} * 1024 * 1024;

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    // An edit made; what could be redone is forgotten.
    void Record(Edit edit);
    void Clear();

    // Text [at, at + now.size()), which holds `now`, becomes `then`.
    using Apply = std::function<void(std::size_t at, std::u16string_view now, std::u16string_view then)>;
    // Takes back the last step, or makes the next one again, by `apply` for
    // each of its edits in turn; whether there was one. Typing after it
    // starts a step of its own.
    bool Undo(const Apply& apply) { return Step(true, apply); }
    bool Redo(const Apply& apply) { return Step(false, apply); }

private:
    bool Step(bool undo, const Apply& apply);

    std::vector<Edit> undo_;
    std::vector<Edit> redo_;
    std::size_t chars_ = 0;
    bool stepClosed_ = false; // the last step takes no more typing
};

} // namespace app
