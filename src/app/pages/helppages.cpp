// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/helppages.h"

#include "app/pages/helpdrawings.h"
#include "app/pages/page.h"

#include <QPainter>
#include <QPicture>

#include <cstddef>
#include <vector>

namespace app::artwork {

// Holds the one table of help pages and serves each page from it in three forms: drawn onto a
// given Page, as an image, and as text. A HelpPage value picks the row by its position, and the
// row supplies the heading, the area and the draw function that all three forms share. The rows
// must therefore follow the enum exactly, since a missing row would shift all that come after it.
// The table is built on the first call and lives until the program ends, so spans and references
// into it stay valid.
std::span<const HelpPicture> HelpPictures() {
    // One row a page, in the order of HelpPage.
    static const std::vector<HelpPicture> pages = {
        {HelpPage::PositionalSystems, QStringLiteral("CH.bmp"), QStringLiteral("Позиционные системы счисления"),
         kConversionHelpArea, PositionalSystemsPage},
        {HelpPage::FromBinary, QStringLiteral("DSS.bmp"), QStringLiteral("Из двоичной системы в десятичную"),
         kConversionHelpArea, [](Page& page, qreal top) { ToDecimalPage(page, top, 0); }},
        {HelpPage::FromOctal, QStringLiteral("VSS.bmp"), QStringLiteral("Из восьмеричной системы в десятичную"),
         kConversionHelpArea, [](Page& page, qreal top) { ToDecimalPage(page, top, 1); }},
        {HelpPage::FromHexadecimal, QStringLiteral("SHSS.bmp"),
         QStringLiteral("Из шестнадцатеричной системы в десятичную"), kConversionHelpArea,
         [](Page& page, qreal top) { ToDecimalPage(page, top, 2); }},
        {HelpPage::Halving, QStringLiteral("Del.bmp"), QStringLiteral("Из десятичной системы в двоичную"),
         kHalvingHelpArea, HalvingPage},
        {HelpPage::Tables, QStringLiteral("SlozhCh.bmp"), QStringLiteral("Сложение и вычитание в двоичной системе"),
         kArithmeticHelpArea, BinaryTablesPage},
        {HelpPage::Addition, QStringLiteral("Slozh.bmp"), QStringLiteral("Сложение двоичных чисел столбиком"),
         kArithmeticHelpArea, AdditionPage},
        {HelpPage::Subtraction, QStringLiteral("Vych.bmp"), QStringLiteral("Вычитание двоичных чисел столбиком"),
         kArithmeticHelpArea, SubtractionPage},
        {HelpPage::CodeTables, QStringLiteral("KodTabl.bmp"), QStringLiteral("Кодовые таблицы"),
         kCodeTablesHelpArea, CodeTablesPage},
        {HelpPage::Images, QStringLiteral("Izobr.bmp"), QStringLiteral("Кодирование изображений"), kImagesHelpArea,
         ImagesPage},
        {HelpPage::Measuring, QStringLiteral("Izmer.bmp"), QStringLiteral("Измерение информации"), kMeasuringHelpArea,
         MeasuringPage},
        {HelpPage::PrefixCodes, QStringLiteral("NeravnKod.bmp"), QStringLiteral("Неравномерные коды"),
         kMeasuringHelpArea, PrefixCodesPage},
        {HelpPage::Groups, QStringLiteral("Gruppy.bmp"), QStringLiteral("Триады и тетрады: системы 2, 8 и 16"),
         kNumbersHelpArea, GroupsPage},
        {HelpPage::Base16Sum, QStringLiteral("Slozh16.bmp"), QStringLiteral("Сложение в шестнадцатеричной системе"),
         kNumbersHelpArea, Base16SumPage},
        {HelpPage::BinaryProduct, QStringLiteral("UmnDel.bmp"), QStringLiteral("Умножение и деление двоичных чисел"),
         kNumbersHelpArea, BinaryProductPage},
        {HelpPage::Sound, QStringLiteral("Zvuk.bmp"), QStringLiteral("Кодирование звука"), kSoundHelpArea, SoundPage},
    };
    return pages;
}

// The enum value itself is the index: HelpPage::Halving is 4 and takes the fifth row. The index is
// not range checked, so a new value needs its row at the same time.
const HelpPicture& HelpPictureOf(HelpPage page) { return HelpPictures()[static_cast<std::size_t>(page)]; }

void DrawHelpPage(HelpPage which, Page& page) {
    const HelpPicture& help = HelpPictureOf(which);
    // Title runs first, as an argument of the call, and returns the height at which the row's
    // function starts to draw.
    help.draw(page, page.Title(help.title));
}

QImage DrawHelpPage(HelpPage which) {
    // The lambda draws through the other overload, so the image and the text come from the same
    // calls.
    return DrawnPicture(HelpPictureOf(which).area, 1, [which](Page& page) { DrawHelpPage(which, page); });
}

QString HelpPageText(HelpPage which) {
    // Drawn onto a picture that keeps no pixels: only its words are wanted.
    QPicture nowhere;
    // The painter is declared after the picture so that it is destroyed first; a QPainter must end
    // before its device goes away.
    QPainter painter(&nowhere);
    Page page(painter, HelpPictureOf(which).area);
    DrawHelpPage(which, page);
    // Read after the drawing, because the words are gathered while the page is drawn; before it
    // there would be nothing to return.
    return page.Description();
}

} // namespace app::artwork
