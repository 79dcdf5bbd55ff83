// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textarea/history.h"

#include <utility>

namespace app {

// Keeps the edits of a text on two stacks, one to undo and one to redo. Record empties the redo
// stack, then either grows the last edit or pushes a new one; Step moves edits from one stack to
// the other, handing each to the caller to apply. chars_ counts the text on both stacks, so a step
// leaves it unchanged.
void EditHistory::Record(Edit edit) {
    for (const Edit& dropped : redo_) chars_ -= dropped.removed.size() + dropped.inserted.size();
    redo_.clear();
    const std::size_t size = edit.removed.size() + edit.inserted.size();
    chars_ += size;
    const bool joins = !stepClosed_;
    stepClosed_ = false;
    if (joins && !undo_.empty() && !edit.withPrevious) {
        Edit& last = undo_.back();
        // A run of typed characters, or of Backspace or Delete presses, is
        // undone as one.
        if (edit.kind == EditKind::Typing && last.kind == EditKind::Typing && edit.removed.empty() &&
            last.at + last.inserted.size() == edit.at) {
            last.inserted += edit.inserted;
            return;
        }
        if (edit.kind == EditKind::EraseBack && last.kind == EditKind::EraseBack && last.inserted.empty() &&
            edit.at + edit.removed.size() == last.at) {
            // Backspace walks backwards, so the newly removed text goes before the old and the
            // edit's offset moves down with it.
            last.removed.insert(0, edit.removed);
            last.at = edit.at;
            return;
        }
        if (edit.kind == EditKind::EraseForward && last.kind == EditKind::EraseForward && last.inserted.empty() &&
            edit.at == last.at) {
            last.removed += edit.removed;
            return;
        }
    }
    undo_.push_back(std::move(edit));
    // The newest edit stays even when it alone is over the limit.
    while (chars_ > kKeptChars && undo_.size() > 1) {
        chars_ -= undo_.front().removed.size() + undo_.front().inserted.size();
        undo_.erase(undo_.begin());
    }
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
    chars_ = 0;
}

bool EditHistory::Step(bool undo, const Apply& apply) {
    std::vector<Edit>& source = undo ? undo_ : redo_;
    std::vector<Edit>& target = undo ? redo_ : undo_;
    const bool any = !source.empty();
    bool more = any;
    while (more) {
        Edit edit = std::move(source.back());
        source.pop_back();
        const std::u16string& now = undo ? edit.inserted : edit.removed;
        const std::u16string& then = undo ? edit.removed : edit.inserted;
        // `apply` must not call Record, which would clear the redo stack in the middle of the
        // step.
        apply(edit.at, now, then);
        // Undo goes on while the edit just undone belongs with the one before; redo has to look at
        // the next edit's flag instead. A move recorded as removal, then insertion is undone
        // insertion first and redone removal first.
        more = undo ? edit.withPrevious : (!source.empty() && source.back().withPrevious);
        target.push_back(std::move(edit));
        more = more && !source.empty();
    }
    stepClosed_ = true;
    return any;
}

} // namespace app
