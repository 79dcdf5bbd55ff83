// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of a text area: its own text, not the blocks
// the widget shows it in. Offsets count characters as the assistive
// technology's text interface does (a surrogate pair is one character), so a
// folded line of 10,000 characters reads as 10,000 characters, its caret at
// its end at 10,000. Every character is read as the character it is: CR LF
// is the line break, a lone CR or LF and the control codes are read as
// themselves, not as the pictures the screen shows for them.
//
// A line is a line of the screen (with word wrap, a wrapped piece of a text
// line; without it, a line of the text), a fold never ends one; a paragraph
// is a line of the text. Edits a screen reader makes go through the memo's
// own editing, with its history, character set and capacity.

namespace app {

class Memo;

// Makes `memo` answer with the interface above. Called first thing as a
// memo is made, and once more when it is made: the toolkit may have asked
// for the interface of the text widget it was while it was being built.
void InstallMemoAccessible(Memo* memo);

// A result that has just appeared in `memo` is announced when it is short
// enough to be listened to.
void AnnounceShortResult(Memo* memo);

} // namespace app
