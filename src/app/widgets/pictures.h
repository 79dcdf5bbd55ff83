// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures read from the img folder: Windows bitmaps only, by a path
// relative to the current directory, with either separator.

#include <QImage>
#include <QLabel>
#include <QString>

#include <functional>

class QAbstractButton;

namespace app {

// Where the relative paths of the pictures start: the current directory
// (empty), or the folder given. The paths and the errors stay as written.
void SetPictureFolder(const QString& folder);

// The folder for SetPictureFolder at start-up: the current directory when it
// holds an img folder, as always; otherwise `installed` (the installed
// program's data folder) when that holds one, so the installed program finds
// its pictures from whatever folder it is started in; else the current
// directory, whose missing pictures are then reported.
QString PictureFolderFor(const QString& installed);

// Reads a Windows bitmap. A missing or unreadable file throws
// app::Error("Cannot open file <path>"); anything that is not a complete
// bitmap (another format under a .bmp name, a truncated file) throws
// app::Error("Bitmap image is not valid").
QImage ReadBitmap(const QString& path);

// A picture control: shows its picture unscaled from the top-left corner.
class Image : public QLabel {
    Q_OBJECT
public:
    Image(QWidget* parent, int left, int top, int width, int height);

    // One of the program's own drawings, given the screen's pixel ratio;
    // drawn again when the window comes to a screen of another ratio.
    using Drawing = std::function<QImage(qreal scale)>;
    void Draw(Drawing drawing);
    // A picture shown as it is (one from the picture folder).
    void Show(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
};

// Replaces what the target shows. On failure the target keeps its picture
// and the error propagates to the handler's boundary.
void LoadPicture(QLabel* target, const QString& path);
// A button's glyph; its bottom-left pixel's colour is the transparent one.
void LoadPicture(QAbstractButton* target, const QString& path);

} // namespace app
