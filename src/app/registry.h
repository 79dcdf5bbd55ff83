#pragma once
// The window registry: one slot per window kind. Opening a window on demand
// creates a new instance into its slot; the replaced instance, already
// hidden, is freed.

#include <QPointer>

class QWidget;
class TStart;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;

namespace app {

struct WindowRegistry {
    QPointer<TStart> Start;
    QPointer<TForm2> Form2;
    QPointer<TForm3> Form3;
    QPointer<TForm4> Form4;
    QPointer<TForm5> Form5;
    QPointer<TForm6> Form6;
    QPointer<TForm7> Form7;
    QPointer<TForm8> Form8;
    QPointer<TForm9> Form9;
    QPointer<TForm10> Form10;
    QPointer<TForm11> Form11;
};

WindowRegistry& Windows();

// A new instance into the slot; the one it replaces is freed once the
// event loop gets back to it.
template <class T>
T* CreateInto(QPointer<T>& slot) {
    if (slot) slot->deleteLater();
    slot = new T();
    return slot.data();
}

// The start-up sequence after the framework is set up: the main window
// Start, then the hidden arithmetic help Form11. Showing Start is left to
// the caller.
void CreateStartWindows();

// Frees every window still alive; the program's end.
void DestroyAllWindows();

// Hides a topic window and shows the topics window again.
void ReturnToTopics(QWidget* topic);

} // namespace app
