// Icons loaded from a picture file, one for each file.
#pragma once

#include <QIcon>

namespace OvixGUIToolkit {

/// The same icon every time for the same path. Each icon made afresh from a drawing keeps its own rendered pictures
/// in Qt's pixmap cache, so a menu or notice that made its icons each time it opened would fill that cache with
/// copies. GUI thread only.
QIcon SharedIcon(const QString& path);

} // namespace OvixGUIToolkit
