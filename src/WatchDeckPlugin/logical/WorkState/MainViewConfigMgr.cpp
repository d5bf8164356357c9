#include "MainViewConfigMgr.h"

#include <Bedrock/FileUtil.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/Screens.h>

#include <QDomDocument>

#include <algorithm>

namespace FileUtil = Bedrock::FileUtil;

namespace {

constexpr char kFileName[] = "WatchDeckPluginSetup.xml";
constexpr char kRootTag[] = "WatchDeckPluginSetup";
constexpr char kValueTag[] = "Value";
constexpr int kIndent = 4;

constexpr char kMaxViewNumberItem[] = "MaxViewNumberForAllMainStream";
constexpr int kDefaultMaxViewNumber = 9;

constexpr std::array<const char*, WatchDeckPlugin::kScreenCount> kFullScreenItems = {
    "MainViewFullScreen", "SecondViewFullScreen", "ThirdViewFullScreen", "ForthViewFullScreen"};
constexpr int kWindowed = 0;
constexpr int kFullScreen = 1;

std::optional<QDomDocument> parse(const std::optional<std::string>& xml)
{
    QDomDocument document;
    if (!xml || !document.setContent(QByteArray::fromStdString(*xml)))
        return std::nullopt;
    return document;
}

bool save(const QDomDocument& document, const std::string& path)
{
    return FileUtil::WriteAtomically(path, document.toByteArray(kIndent).toStdString());
}

QDomElement valueElement(QDomDocument& document, int value)
{
    QDomElement element = document.createElement(kValueTag);
    element.appendChild(document.createTextNode(QString::number(value)));
    return element;
}

QDomDocument defaultDocument()
{
    QDomDocument document;
    QDomNode root = document.appendChild(document.createElement(kRootTag));
    const auto addItem = [&](const char* name, int value) {
        root.appendChild(document.createElement(name)).appendChild(valueElement(document, value));
    };
    addItem(kMaxViewNumberItem, kDefaultMaxViewNumber);
    for (const char* name : kFullScreenItems)
        addItem(name, kWindowed);
    return document;
}

} // namespace

QString CMainViewConfigMgr::PrepareSettingsFile()
{
    const std::string path = utilkitlib::CUserDataPath::Instance()->componentPath() + kFileName;
    if (const auto xml = FileUtil::ReadAll(path); xml && !parse(xml))
        FileUtil::SetAside(path);
    if (!FileUtil::Exists(path))
        save(defaultDocument(), path);
    return QString::fromStdString(path);
}

bool CMainViewConfigMgr::Load(const QString& path)
{
    const auto document = parse(FileUtil::ReadAll(path.toStdString()));
    if (!document)
        return false;

    m_path = path;
    m_items.clear();
    const QDomElement root = document->documentElement();
    for (QDomElement item = root.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        m_items.push_back({item.tagName(), item.firstChildElement(kValueTag).text()});
    return true;
}

int CMainViewConfigMgr::GetMaxViewNumberForAllMainStream() const
{
    return number(kMaxViewNumberItem, kDefaultMaxViewNumber);
}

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
    return item == m_items.end() ? fallback : item->value.toInt();
}

bool CMainViewConfigMgr::write(const char* name, int value) const
{
    // Read again, so that what the user has edited in the file meanwhile is kept.
    const std::string path = m_path.toStdString();
    auto document = parse(FileUtil::ReadAll(path));
    if (!document)
        return false;

    QDomElement item = document->documentElement().firstChildElement(name);
    const QDomElement oldValue = item.firstChildElement(kValueTag);
    if (oldValue.isNull())
        return false;
    item.replaceChild(valueElement(*document, value), oldValue);
    return save(*document, path);
}
