// Stand-in until the drawings land.
#include "app/artwork.h"

namespace app::artwork {

QImage ButtonGlyph(const QString&, bool) {
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the fill is what clears them; transparency also
    // needs the alpha channel of ARGB32.
    image.fill(Qt::transparent);
    return image;
}
// The picture passes through a QPixmap, so a QGuiApplication must exist before this is called.
QIcon ButtonIcon(const QString& caption) { return QIcon(QPixmap::fromImage(ButtonGlyph(caption, false))); }
QIcon WindowIcon() { return {}; }
QImage TopicArrow() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
QImage Placeholder(int, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}
QImage Weight(int, int, bool) {
    QImage image(61, 32, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    return image;
}

} // namespace app::artwork
