// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Photos a student opens: read through Qt's image readers (PNG, JPEG, BMP,
// GIF) with every refusal worded for the user, reduced to a number of
// colours with an adaptive palette of the photo's own colours and error
// diffusion, and saved as PNG or BMP through the safe save.

#include <QImage>
#include <QString>

#include <cstdint>

namespace app {

// The largest photo the program opens: 100 megapixels.
inline constexpr std::int64_t kMaxPhotoPixels = 100'000'000;

// Reads a photo in 24-bit colour (QImage::Format_RGB32; a transparent
// background shown on white; of an animation its first picture). Throws
// app::Error with a Russian text when the file cannot be opened, is not a
// picture of those formats, is damaged (a file cut short included) or has
// more than kMaxPhotoPixels pixels; nothing is read then.
QImage ReadPhoto(const QString& path);

// The photo with at most `colours` colours (2 to 256), chosen for this
// photo, every pixel dithered by error diffusion: an 8-bit indexed picture
// whose colour table holds the colours used. For more than 256 colours the
// photo as it is, in 24-bit colour.
QImage ReduceColours(const QImage& photo, int colours);

// Writes a picture as PNG, or as BMP when the name ends in ".bmp" (in any
// case), through the safe save. A name with neither ending gets ".png".
// Returns the name written. Throws app::Error as app::SaveFileSafely does.
QString SavePicture(QString name, const QImage& picture);

} // namespace app
