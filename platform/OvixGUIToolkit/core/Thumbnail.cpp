/*
 * Reads a picture file at the size that fits the bounds.
 */
#include "Thumbnail.h"

#include <QImageReader>

namespace OvixGUIToolkit {

QPixmap LoadThumbnail(const QString& path, const QSize& bounds)
{
    QImageReader reader(path);
    // For bounds of 192x108, a 4000x3000 picture gives 144x108; smaller ones are enlarged.
    reader.setScaledSize(reader.size().scaled(bounds, Qt::KeepAspectRatio));
    return QPixmap::fromImage(reader.read());
}

} // namespace OvixGUIToolkit
