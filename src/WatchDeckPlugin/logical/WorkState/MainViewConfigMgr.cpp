/*
 * Parses a small XML settings file into a list of names and texts and answers typed questions from
 * that list. PrepareSettingsFile provides the path of a usable file, and Load parses that file and
 * remembers the path. The setters leave the list alone: they go through write, which parses the
 * remembered file again, changes one value and saves it. Load therefore has to succeed before a
 * setter has a file to work on.
 */
#include "MainViewConfigMgr.h"

#include <Bedrock/FileUtil.h>
#include <OvixGUIToolkit/core/GenericDS.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/Screens.h>

#include <algorithm>

namespace FileUtil = Bedrock::FileUtil;
using OvixGUIToolkit::CGenericDS;

namespace {

constexpr char kFileName[] = "WatchDeckPluginSetup.xml";
constexpr char kRootTag[] = "WatchDeckPluginSetup";
constexpr char kValueTag[] = "Value";

constexpr char kMaxViewNumberItem[] = "MaxViewNumberForAllMainStream";
constexpr int kDefaultMaxViewNumber = 9;

// Indexed by screen number. The spelling is part of the file format: under a changed name, the
// value in an existing file would no longer be found.
constexpr std::array<const char*, WatchDeckPlugin::kScreenCount> kFullScreenItems = {
    "MainViewFullScreen", "SecondViewFullScreen", "ThirdViewFullScreen", "ForthViewFullScreen"};
constexpr int kWindowed = 0;
constexpr int kFullScreen = 1;

std::string defaultSettings()
{
    QString xml = QStringLiteral("<%1>\n").arg(kRootTag);
    // Each item becomes an element with one Value child, the shape that Load and write look up.
    // The first arg call fills both places of %1 and %2.
    const auto addItem = [&xml](const char* name, int value) {
        xml += QStringLiteral("    <%1>\n        <%2>%3</%2>\n    </%1>\n").arg(name, kValueTag).arg(value);
    };
    addItem(kMaxViewNumberItem, kDefaultMaxViewNumber);
    for (const char* name : kFullScreenItems)
        addItem(name, kWindowed);
    return (xml + QStringLiteral("</%1>\n").arg(kRootTag)).toStdString();
}

} // namespace

QString CMainViewConfigMgr::PrepareSettingsFile()
{
    const std::string path = utilkitlib::CUserDataPath::Instance()->componentPath() + kFileName;
    const QString settingsPath = QString::fromStdString(path);
    FileUtil::RemoveInterruptedWrites(path);
    // A file that can be read but not parsed is set aside, which frees the path for the defaults
    // written below.
    if (FileUtil::ReadAll(path) && !CGenericDS().LoadXML(settingsPath))
        FileUtil::SetAside(path);
    if (!FileUtil::Exists(path))
        FileUtil::WriteAtomically(path, defaultSettings());
    return settingsPath;
}

bool CMainViewConfigMgr::Load(const QString& path)
{
    CGenericDS settings;
    if (!settings.LoadXML(path))
        return false;

    // Reached only after successful parsing, so a failed Load keeps the former path and items.
    m_path = path;
    m_items.clear();
    for (int i = 0, count = settings.GetChildrenCount(); i < count; ++i) {
        const CGenericDS item = settings.GetChild(i);
        m_items.push_back({item.GetName(), item.GetChildByName(kValueTag).GetValue()});
    }
    return true;
}

int CMainViewConfigMgr::GetMaxViewNumberForAllMainStream() const
{
    return number(kMaxViewNumberItem, kDefaultMaxViewNumber);
}

// The screen indexes the array without a check, so it must lie between 0 and kScreenCount - 1.
bool CMainViewConfigMgr::isFullScreen(int screen) const
{
    return number(kFullScreenItems[screen], kWindowed) == kFullScreen;
}

bool CMainViewConfigMgr::setFullScreen(int screen, bool fullScreen) const
{
    return write(kFullScreenItems[screen], fullScreen ? kFullScreen : kWindowed);
}

int CMainViewConfigMgr::number(const char* name, int fallback) const
{
    const auto item = std::find_if(m_items.begin(), m_items.end(),
                                   [name](const MainViewConfigItem& candidate) { return candidate.name == name; });
    // The fallback serves only a missing item. Text that is no number reads as 0, which for a
    // full-screen item means windowed.
    return item == m_items.end() ? fallback : item->value.toInt();
}

bool CMainViewConfigMgr::write(const char* name, int value) const
{
    // Read again, so that what the user has edited in the file meanwhile is kept.
    CGenericDS settings;
    if (!settings.LoadXML(m_path))
        return false;
    CGenericDS item = settings.GetChildByName(name).GetChildByName(kValueTag);
    // The file is saved only if the value could be set, so a missing item leaves it unwritten.
    return item.SetValue(QString::number(value)) && settings.SaveXML(m_path);
}
