// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages: the program's own textbook of its topics, drawn here and
// written by the picture generator into the img folder, from which the help
// windows show them. Each page has the size of its window's picture area;
// every number of its worked example is worked out by the engine when the
// page is drawn.
//
// Adding a help page:
//   1. a value of HelpPage below;
//   2. its drawing, one function `void NamePage(Page& page, qreal top)` that
//      draws what stands under the page's heading, in the file of its topic
//      (numberhelp.cpp, arithmetichelp.cpp, ...), declared in helpdrawings.h
//      (which says how its text reaches a screen reader);
//   3. one row in the table of helppages.cpp: the page, its picture file,
//      its heading, its picture area and that function.
// The picture generator writes it into the img folder and a help window
// (app/pages/helpwindow.h) shows it by its HelpPage. Its tests are rows of
// tests/ui/textbook_test.cpp: its window's picture area, its fingerprint and
// what a screen reader hears of it.

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

namespace app::artwork {

class Page;

// The picture areas of the help windows.
inline constexpr QSize kConversionHelpArea{431, 269}; // conversion to decimal
inline constexpr QSize kHalvingHelpArea{463, 331};    // conversion to binary
inline constexpr QSize kArithmeticHelpArea{527, 355}; // binary arithmetic
inline constexpr QSize kCodeTablesHelpArea{527, 420}; // the code tables of the text topic
inline constexpr QSize kImagesHelpArea{600, 440};     // the coding of images
inline constexpr QSize kMeasuringHelpArea{560, 400};  // measuring information and codes of unequal length
inline constexpr QSize kNumbersHelpArea{620, 445};    // groups of bits and column arithmetic
inline constexpr QSize kSoundHelpArea{560, 470};      // coding of sound

enum class HelpPage {
    PositionalSystems, // positional systems, the digits of bases 2, 8, 16, the expansion
    FromBinary,        // a six-digit number of base 2, 8 or 16 to decimal
    FromOctal,
    FromHexadecimal,
    Halving,     // a decimal number to binary on the division ladder
    Tables,      // the tables of binary addition and subtraction
    Addition,    // column addition with its carries
    Subtraction, // column subtraction with its borrows
    CodeTables,  // one word in the five code tables, and a text read in the wrong one
    Images,      // pixels, depth and palette, RGB and #RRGGBB, the volume of a picture
    Measuring,   // the weight of a symbol, a message's volume, the units
    PrefixCodes, // the Fano condition, a code's tree, a string decoded on it
    Groups,        // triads and tetrads with their table
    Base16Sum,     // a column sum in base 16 with its carries
    BinaryProduct, // a binary product and a quotient
    Sound,       // sampling and quantization drawn, the volume of a recording
};

// A help page as the program knows it.
struct HelpPicture {
    HelpPage page;
    QString file;  // in the img folder, where the windows load it from
    QString title; // its heading, which also names its picture for a screen reader
    QSize area;    // the picture area of its window
    // Draws what stands under the heading, whose bottom is `top`.
    void (*draw)(Page& page, qreal top);
};

// Every help page, in the order of HelpPage.
std::span<const HelpPicture> HelpPictures();
const HelpPicture& HelpPictureOf(HelpPage page);

// The page with its heading, at the size of its window's picture area: as a
// picture, and onto a page of that size.
QImage DrawHelpPage(HelpPage page);
void DrawHelpPage(HelpPage which, Page& page);

// What the page says, as a screen reader reads it in place of the picture:
// its heading, its paragraphs and its worked example in words, taken from
// the drawing of the page itself.
QString HelpPageText(HelpPage page);

} // namespace app::artwork
