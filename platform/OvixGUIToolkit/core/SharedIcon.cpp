#include "SharedIcon.h"

#include <QCoreApplication>
#include <QHash>

namespace OvixGUIToolkit {

QIcon SharedIcon(const QString& path)
{
    static QHash<QString, QIcon> icons;
    // The icons must go while the plug-in that draws them is still loaded.
    [[maybe_unused]] static const bool clearedAtExit = (qAddPostRoutine([] { icons.clear(); }), true);

    auto found = icons.find(path);
    if (found == icons.end())
        found = icons.insert(path, QIcon(path));
    return *found;
}

} // namespace OvixGUIToolkit
