// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list whose text can also be typed, with the two events a
// window hangs its handlers on:
//   clicked() - an item was chosen: in the list, with the arrow keys or the
//               wheel, or by typing the start of its text, which completes
//               the text with the rest of the item (the rest selected);
//   changed() - the text changed; after clicked() when an item was chosen,
//               alone when the user typed or pasted a text that completes to
//               no item. Such a text selects no item: currentIndex() is -1
//               and the text stays as typed.

#include <QComboBox>

namespace app {

class EditableComboBox : public QComboBox {
    Q_OBJECT
public:
    EditableComboBox(QWidget* parent, const char* name, QRect geometry, const QStringList& items);

signals:
    void clicked();
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ItemChosen();
    void TextEdited(const QString& text);
    // Completes to the first item that starts with the text before the
    // selection followed by `typed`; false when there is none.
    bool Complete(const QString& typed);
};

} // namespace app
