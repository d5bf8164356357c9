#include "LogicIcon.h"

#include <QCoreApplication>

#include <map>
#include <string>
#include <string_view>

namespace ScreenModelKit {

namespace {

template <class Picture> Picture cached(std::string_view path)
{
    static std::map<std::string, Picture, std::less<>> pictures;
    // Pictures must not outlive the application object.
    if (pictures.empty())
        qAddPostRoutine([] { pictures.clear(); });

    auto found = pictures.find(path);
    if (found == pictures.end())
        found = pictures.emplace(path, Picture(QString::fromUtf8(path.data(), static_cast<int>(path.size())))).first;
    return found->second;
}

} // namespace

QIcon CLogicIcon::GetIcon(const char* path)
{
    return cached<QIcon>(path);
}

QPixmap CLogicIcon::GetPixmap(const char* path)
{
    return cached<QPixmap>(path);
}

} // namespace ScreenModelKit
