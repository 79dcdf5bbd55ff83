// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/editcombo.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace app {

// Turns typing and choosing in an editable list into two signals. A printable key is first tried
// as the start of an item; if none matches, the key goes on to the line edit, whose textEdited
// then clears the selection. List signals are blocked while code changes the index, and the
// class's own signals follow once the state is settled.
EditableComboBox::EditableComboBox(QWidget* parent, const char* name, QRect geometry, const QStringList& items)
    : QComboBox(parent) {
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setEditable(true);
    // A typed text is never added to the list, and completion is our own:
    // it must choose the item at once, not on Enter.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(items);
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &EditableComboBox::ItemChosen);
    connect(lineEdit(), &QLineEdit::textEdited, this, &EditableComboBox::TextEdited);
}

void EditableComboBox::ItemChosen() {
    emit clicked();
    emit changed();
}

void EditableComboBox::TextEdited(const QString& text) {
    // What the user typed selects no item, even when it spells one.
    const int caret = lineEdit()->cursorPosition();
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(caret);
    }
    emit changed();
}

bool EditableComboBox::Complete(const QString& typed) {
    QLineEdit* edit = lineEdit();
    // The selected rest of an earlier completion does not count as typed. With an item "Binary",
    // typing "b" gives "binary" with "inary" selected; a following "i" then searches for "bi".
    const QString start = (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text()) + typed;
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (!item.startsWith(start, Qt::CaseInsensitive)) continue;
        {
            const QSignalBlocker quiet(this);
            setCurrentIndex(i);
        }
        // Selecting the item wrote its own text into the field; this restores the letters as the
        // user typed them.
        edit->setText(start + item.mid(start.size()));
        edit->setSelection(start.size(), item.size() - start.size());
        ItemChosen();
        return true;
    }
    return false;
}

void EditableComboBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed.front().isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable && Complete(typed)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace app
