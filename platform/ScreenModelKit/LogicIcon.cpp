#include "LogicIcon.h"

#include <OvixGUIToolkit/core/SharedIcon.h>

#include <QCoreApplication>

#include <map>
#include <string>
#include <string_view>

namespace ScreenModelKit {

namespace {

QPixmap cachedPixmap(std::string_view path)
{
    static std::map<std::string, QPixmap, std::less<>> pictures;
    // Pictures must not outlive the application object.
    if (pictures.empty())
        qAddPostRoutine([] { pictures.clear(); });

    auto found = pictures.find(path);
    if (found == pictures.end())
        found = pictures.emplace(path, QPixmap(QString::fromUtf8(path.data(), static_cast<int>(path.size())))).first;
    return found->second;
}

} // namespace

QIcon CLogicIcon::GetIcon(const char* path)
{
    return OvixGUIToolkit::SharedIcon(QString::fromUtf8(path));
}

QPixmap CLogicIcon::GetPixmap(const char* path)
{
    return cachedPixmap(path);
}

} // namespace ScreenModelKit
