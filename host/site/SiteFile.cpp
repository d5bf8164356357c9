#include "SiteFile.h"

#include "FirstStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <optional>
#include <set>

namespace host {
namespace {

// A JSON value that knows its place in the file, such as groups[0].cameras[2].main.
class Node {
public:
    Node(const rapidjson::Value& value, const std::string& file, std::string place = {})
        : m_value(value), m_file(file), m_place(std::move(place))
    {
    }

    [[noreturn]] void fail(const std::string& problem) const
    {
        throw SiteFileError(m_file + ": " + (m_place.empty() ? "top level" : m_place) + ": " + problem);
    }

    std::optional<Node> optional(const char* key) const
    {
        if (!m_value.IsObject())
            fail("expected an object");
        const auto member = m_value.FindMember(key);
        if (member == m_value.MemberEnd())
            return std::nullopt;
        return Node(member->value, m_file, m_place.empty() ? key : m_place + '.' + key);
    }

    Node required(const char* key) const
    {
        if (const auto member = optional(key))
            return *member;
        fail(std::string("\"") + key + "\" is missing");
    }

    std::vector<Node> items() const
    {
        if (!m_value.IsArray())
            fail("expected an array");
        std::vector<Node> nodes;
        for (const rapidjson::Value& item : m_value.GetArray())
            nodes.emplace_back(item, m_file, m_place + '[' + std::to_string(nodes.size()) + ']');
        return nodes;
    }

    std::string text() const
    {
        if (!m_value.IsString())
            fail("expected a string");
        return m_value.GetString();
    }

    bool flag() const
    {
        if (!m_value.IsBool())
            fail("expected true or false");
        return m_value.GetBool();
    }

    double positiveNumber() const
    {
        if (!m_value.IsNumber() || !(m_value.GetDouble() > 0))
            fail("expected a number above 0");
        return m_value.GetDouble();
    }

    std::string nonEmptyText() const
    {
        std::string value = text();
        if (value.empty())
            fail("must not be empty");
        return value;
    }

private:
    const rapidjson::Value& m_value;
    const std::string& m_file;
    std::string m_place;
};

std::string lineAndColumn(const QByteArray& text, int offset)
{
    const QByteArray before = text.left(offset);
    const int column = QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size() + 1;
    return "line " + std::to_string(before.count('\n') + 1) + ", column " + std::to_string(column);
}

rapidjson::Document parse(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        throw SiteFileError(path + ": cannot be read: " + file.errorString().toStdString());

    const QByteArray text = file.readAll();
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        throw SiteFileError(path + ": " + lineAndColumn(text, static_cast<int>(document.GetErrorOffset()))
                            + ": not JSON: " + rapidjson::GetParseError_En(document.GetParseError()));
    }
    return document;
}

// GUIDs are made from names, so siblings cannot share one.
std::string uniqueName(const Node& owner, std::set<std::string>& siblings)
{
    const Node node = owner.required("name");
    std::string name = node.nonEmptyText();
    if (!siblings.insert(name).second)
        node.fail("an earlier entry of this list has the same name");
    return name;
}

std::string resolved(const std::string& address, const Node& node, const QDir& folder)
{
    if (address.empty() || address.find("://") != std::string::npos)
        return address;
    // Taken for a file, a mistyped address would be logged whole, with its password.
    if (address.find('@', address.find(':')) != std::string::npos)
        node.fail("an address with a login must begin like rtsp://");
    return folder.absoluteFilePath(QString::fromStdString(address)).toStdString();
}

std::vector<CameraDescription> readCameras(const Node& list, const QDir& folder)
{
    std::vector<CameraDescription> cameras;
    std::set<std::string> names;
    for (const Node& node : list.items()) {
        CameraDescription& camera = cameras.emplace_back();
        camera.name = uniqueName(node, names);
        const Node main = node.required("main");
        camera.mainAddress = resolved(main.nonEmptyText(), main, folder);
        if (const auto sub = node.optional("sub"))
            camera.subAddress = resolved(sub->text(), *sub, folder);
        if (const auto record = node.optional("record"))
            camera.record = record->flag();
    }
    return cameras;
}

std::vector<GroupDescription> readGroups(const Node& list, const QDir& folder)
{
    std::vector<GroupDescription> groups;
    std::set<std::string> names;
    for (const Node& node : list.items())
        groups.push_back({uniqueName(node, names), readCameras(node.required("cameras"), folder)});
    return groups;
}

bool hasCamera(const std::vector<GroupDescription>& groups, const std::string& name)
{
    return std::any_of(groups.begin(), groups.end(), [&](const GroupDescription& group) {
        return std::any_of(group.cameras.begin(), group.cameras.end(),
                           [&](const CameraDescription& camera) { return camera.name == name; });
    });
}

std::vector<std::string> readFirstStart(const Node& list, const std::vector<GroupDescription>& groups)
{
    std::vector<std::string> names;
    for (const Node& node : list.items()) {
        if (names.size() == kMaxFirstStartCameras)
            node.fail("a screen has only " + std::to_string(kMaxFirstStartCameras) + " windows");
        names.push_back(node.text());
        if (!hasCamera(groups, names.back()))
            node.fail("no camera has this name");
    }
    return names;
}

} // namespace

SiteDescription readSiteFile(const std::string& path)
{
    const rapidjson::Document document = parse(path);
    const Node root(document, path);

    SiteDescription site;
    site.groups = readGroups(root.required("groups"), QFileInfo(QString::fromStdString(path)).absoluteDir());
    if (const auto firstStart = root.optional("firstStart"))
        site.firstStart = readFirstStart(*firstStart, site.groups);
    if (const auto retainHours = root.optional("retainHours")) {
        // Years of hours would overflow the seconds; a recorder keeps nothing that long anyway.
        constexpr double kMostHours = 24.0 * 366 * 100;
        const double hours = retainHours->positiveNumber();
        if (hours > kMostHours)
            retainHours->fail("expected at most " + std::to_string(static_cast<int>(kMostHours)) + " hours");
        site.retention = std::chrono::seconds(static_cast<int64_t>(hours * 3600));
    }
    return site;
}

} // namespace host
