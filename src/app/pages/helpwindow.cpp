// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/helpwindow.h"

#include "app/widgets/access.h"
#include "app/widgets/errors.h"
#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"

namespace app {

namespace {

// Joins the table of help pages to a form: a picture, links that change it, and a return to the
// first page at each activation. A click on a link and an activation both end in ShowPage, which
// fills the picture that AddPicture made. AddPicture must therefore run before either can happen,
// as picture_ is null until then.
FormStyle HelpStyle(FormStyle style) {
    style.caption = QStringLiteral("Справка");
    style.escapeCloses = true;
    return style;
}

} // namespace

HelpWindow::HelpWindow(FormStyle style, artwork::HelpPage first) : Form(HelpStyle(std::move(style))), first_(first) {}

Image* HelpWindow::AddPicture(QWidget* parent, QPoint at) {
    const QSize area = artwork::HelpPictureOf(first_).area;
    picture_ = new Image(parent, at.x(), at.y(), area.width(), area.height());
    picture_->setObjectName(QStringLiteral("Image1"));
    // Until a page names it.
    SetAccessibleName(picture_, QStringLiteral("Рисунок справки"));
    return picture_;
}

LinkLabel* HelpWindow::AddLink(QWidget* parent, const char* name, QPoint at, const QString& text,
                               artwork::HelpPage page) {
    LinkLabel* link = MakeLinkLabel(parent, name, at, text);
    connect(link, &LinkLabel::clicked, this, [this, page] { Guard([&] { ShowPage(page); }); });
    return link;
}

void HelpWindow::ShowPage(artwork::HelpPage page) {
    const artwork::HelpPicture& help = artwork::HelpPictureOf(page);
    // The load comes before the name and the description, so an exception here leaves both still
    // matching the picture on show.
    LoadPicture(picture_, QStringLiteral("img/") + help.file);
    SetAccessibleName(picture_, help.title);
    picture_->setAccessibleDescription(artwork::HelpPageText(page));
}

void HelpWindow::FormActivate() {
    ResetLinkLabels(this);
    ShowPage(first_);
}

} // namespace app
