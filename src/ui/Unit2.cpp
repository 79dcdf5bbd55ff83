// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit2.h"

#include "app/widgets/access.h"
#include "app/widgets/artwork.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/pictures.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit12.h"
#include "ui/Unit15.h"
#include "ui/Unit16.h"
#include "ui/Unit17.h"
#include "ui/Unit19.h"
#include "ui/Unit20.h"
#include "ui/Unit18.h"

#include <QLineEdit>

#include <tuple>

namespace {

// Builds a menu of eleven links and opens the window behind the link that is clicked. MakeRow
// makes the widgets of a row and hands them back as a Row of plain pointers; the constructor
// copies these into the window's members and only then connects the links. Each click handler
// passes a slot of ui::Windows() to OpenTopic, which fills it, hides the menu and shows the topic.
// Closing the menu closes the start window as well.
struct Row {
    QFrame* panel;
    app::Image* arrow;
    app::LinkLabel* link;
};

// One row of the menu: a panel with the arrow picture and the topic's link.
Row MakeRow(QWidget* parent, int index, const char* panel, const char* image, const char* label,
            const QString& caption) {
    // index is the place on the screen, 33 pixels a row, so row 10 starts at 330 and eleven rows
    // fill the 363 pixels of the window. The names are given to the objects only and need not
    // follow that order. The panel is the parent of the picture and the link.
    Row row;
    row.panel = app::MakePanel(parent, panel, {0, 33 * index, 523, 33});
    row.arrow = new app::Image(row.panel, 19, 8, 17, 17);
    row.arrow->setObjectName(QLatin1String(image));
    row.arrow->Draw(&app::artwork::TopicArrow);
    app::SetAccessibleName(row.arrow, QStringLiteral("Стрелка"));
    row.link = new app::LinkLabel(caption, row.panel);
    row.link->setObjectName(QLatin1String(label));
    row.link->setFont(app::Font(11, true));
    row.link->move(40, 12);
    // The size is fitted last, since it depends on the font set above.
    app::FitToText(row.link);
    return row;
}

// Opens a topic: a fresh window into its slot, the menu hidden.
template <class T>
T* OpenTopic(QPointer<T>& slot, QWidget* topics) {
    // The topic is created before the menu is hidden: if its constructor throws, hide is not
    // reached and the menu stays on screen. The pointer is returned for a caller that still has to
    // set something in the window, as Label3Click does.
    T* topic = app::CreateInto(slot);
    topics->hide();
    topic->show();
    return topic;
}

} // namespace

// Rows are placed by index and not by the number in their names: r5, the self-check, goes to the
// bottom at index 10, and r6 takes index 4. A new topic needs a row, a taller window, an
// assignment to its members and a connection.
TForm2::TForm2()
    : app::Form({.caption = QStringLiteral("Темы"), .client = {523, 33 * 11}, .color = app::clSilver}) {
    setObjectName(QStringLiteral("Form2"));
    app::DescribeWindow(this, QStringLiteral("Выберите тему"));
    const Row r1 = MakeRow(this, 0, "Panel1", "Image1", "Label1",
                           QStringLiteral("Перевод из заданной системы счисления в десятичную систему счисления"));
    const Row r2 = MakeRow(this, 1, "Panel2", "Image3", "Label2",
                           QStringLiteral("Перевод из десятичной системы счисления в двоичную систему счисления"));
    const Row r3 = MakeRow(this, 2, "Panel3", "Image2", "Label3",
                           QStringLiteral("Операции сложения и вычитания с двоичными числами"));
    const Row r4 = MakeRow(this, 3, "Panel4", "Image4", "Label4", QStringLiteral("Кодирование текстовой информации"));
    const Row r6 = MakeRow(this, 4, "Panel6", "Image6", "Label6", QStringLiteral("Перевод между системами 2, 8, 16"));
    const Row r7 = MakeRow(this, 5, "Panel7", "Image7", "Label7", QStringLiteral("Арифметика в системах счисления"));
    const Row r8 = MakeRow(this, 6, "Panel8", "Image8", "Label8", QStringLiteral("Измерение информации"));
    const Row r9 = MakeRow(this, 7, "Panel9", "Image9", "Label9", QStringLiteral("Неравномерные коды"));
    const Row r10 = MakeRow(this, 8, "Panel10", "Image10", "Label10", QStringLiteral("Кодирование изображений"));
    const Row r11 = MakeRow(this, 9, "Panel11", "Image11", "Label11", QStringLiteral("Кодирование звука"));
    const Row r5 = MakeRow(this, 10, "Panel5", "Image5", "Label5", QStringLiteral("Проверь себя"));
    std::tie(Panel1, Image1, Label1) = std::tie(r1.panel, r1.arrow, r1.link);
    // Numbers cross over here: the picture of the second row is Image3 and that of the third is
    // Image2, matching the object names given to MakeRow above.
    std::tie(Panel2, Image3, Label2) = std::tie(r2.panel, r2.arrow, r2.link);
    std::tie(Panel3, Image2, Label3) = std::tie(r3.panel, r3.arrow, r3.link);
    std::tie(Panel4, Image4, Label4) = std::tie(r4.panel, r4.arrow, r4.link);
    std::tie(Panel6, Image6, Label6) = std::tie(r6.panel, r6.arrow, r6.link);
    std::tie(Panel7, Image7, Label7) = std::tie(r7.panel, r7.arrow, r7.link);
    std::tie(Panel8, Image8, Label8) = std::tie(r8.panel, r8.arrow, r8.link);
    std::tie(Panel9, Image9, Label9) = std::tie(r9.panel, r9.arrow, r9.link);
    std::tie(Panel10, Image10, Label10) = std::tie(r10.panel, r10.arrow, r10.link);
    std::tie(Panel11, Image11, Label11) = std::tie(r11.panel, r11.arrow, r11.link);
    std::tie(Panel5, Image5, Label5) = std::tie(r5.panel, r5.arrow, r5.link);

    // The members hold no usable pointer before the assignments above, so the connections have to
    // come after them.
    connect(Label1, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label1Click));
    connect(Label2, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label2Click));
    connect(Label3, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label3Click));
    connect(Label4, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label4Click));
    connect(Label6, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label6Click));
    connect(Label7, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label7Click));
    connect(Label8, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label8Click));
    connect(Label9, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label9Click));
    connect(Label10, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label10Click));
    connect(Label11, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label11Click));
    connect(Label5, &app::LinkLabel::clicked, this, app::Handler(this, &TForm2::Label5Click));
}

void TForm2::FormActivate() { app::ResetLinkLabels(this); }

void TForm2::FormClose() {
    // The start window may be gone already, so its slot is checked before it is asked to close.
    if (ui::Windows().Start) ui::Windows().Start->close();
}

// The form numbers follow neither the labels nor the rows: the first link opens Form3, the second
// Form5 and the last Form12.
void TForm2::Label1Click() { OpenTopic(ui::Windows().Form3, this); }
void TForm2::Label2Click() { OpenTopic(ui::Windows().Form5, this); }
void TForm2::Label3Click() {
    TForm6* topic = OpenTopic(ui::Windows().Form6, this);
    // The cursor is put in Edit1 after OpenTopic has shown the window.
    topic->Edit1->setFocus();
}
void TForm2::Label4Click() { OpenTopic(ui::Windows().Form7, this); }
void TForm2::Label6Click() { OpenTopic(ui::Windows().Form15, this); }
void TForm2::Label7Click() { OpenTopic(ui::Windows().Form16, this); }
void TForm2::Label8Click() { OpenTopic(ui::Windows().Form19, this); }
void TForm2::Label9Click() { OpenTopic(ui::Windows().Form20, this); }
void TForm2::Label10Click() { OpenTopic(ui::Windows().Form17, this); }
void TForm2::Label11Click() { OpenTopic(ui::Windows().Form18, this); }
void TForm2::Label5Click() { OpenTopic(ui::Windows().Form12, this); }
