/*
 * Decodes the PNG images of an icon resource. makeIcon gathers every image that decodes into one
 * multi-size icon, while iconPixmap decodes only the image nearest the asked size.
 */
#include "icons.h"

#include <cstdlib>

namespace qv::ui {

namespace {
QPixmap decode(const IconImage& image) {
    QPixmap pixmap;
    pixmap.loadFromData(image.png.data(), static_cast<uint>(image.png.size()), "PNG");
    return pixmap;
}
}  // namespace

QIcon makeIcon(const IconResource& icon) {
    QIcon result;
    for (const IconImage& image : icon.images) {
        const QPixmap pixmap = decode(image);
        if (!pixmap.isNull()) {
            result.addPixmap(pixmap);
        }
    }
    return result;
}

QPixmap iconPixmap(const IconResource& icon, int size) {
    const IconImage* best = nullptr;
    for (const IconImage& image : icon.images) {
        // A tie keeps the earlier image: for images of 16 and 48 and a size of 32, the 16 is
        // chosen and scaled up to 32.
        if (best == nullptr || std::abs(image.size - size) < std::abs(best->size - size)) {
            best = &image;
        }
    }
    if (best == nullptr) {
        return {};
    }
    QPixmap pixmap = decode(*best);
    if (!pixmap.isNull() && best->size != size) {
        pixmap = pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
}

}  // namespace qv::ui
