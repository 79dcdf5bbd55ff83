// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help window: captioned «Справка», closed by Escape as by its close box,
// with a picture area that shows one help page at a time and links that
// each show another page. Every activation shows its first page again and
// sets its links at rest. A topic's help window is one of these:
//
//   TFormN::TFormN() : app::HelpWindow({.client = {527, 380}}, HelpPage::First) {
//       setObjectName(QStringLiteral("FormN"));
//       Label1 = AddLink(this, "Label1", {20, 4}, QStringLiteral("…"), HelpPage::Second);
//       Image1 = AddPicture(this, {0, 25});
//   }

#include "app/pages/helppages.h"
#include "app/widgets/form.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace app {

class Image;
class LinkLabel;

class HelpWindow : public Form {
    Q_OBJECT
public:
    // The caption and Escape of `style` are the help's own.
    HelpWindow(FormStyle style, artwork::HelpPage first);

    // Shows the page in the picture area, named by its heading and described
    // by its text for a screen reader; on failure the picture and what a
    // screen reader is told of it stay as they were, and the error
    // propagates to the handler's boundary.
    void ShowPage(artwork::HelpPage page);

protected:
    // The picture area, of the first page's size, with its top-left corner
    // at `at` in `parent`, named Image1.
    Image* AddPicture(QWidget* parent, QPoint at);
    // A link in the program's link face that shows `page`.
    LinkLabel* AddLink(QWidget* parent, const char* name, QPoint at, const QString& text, artwork::HelpPage page);

    void FormActivate() override;

private:
    artwork::HelpPage first_;
    Image* picture_ = nullptr;
};

} // namespace app
