// Small copies of picture files.
#pragma once

#include <QPixmap>

namespace OvixGUIToolkit {

/// The picture, fitted into the bounds with its proportions kept; null when it cannot be read.
QPixmap LoadThumbnail(const QString& path, const QSize& bounds);

} // namespace OvixGUIToolkit
