/*
 * Reads a site description from a JSON file and refuses it with a SiteFileError at the first
 * mistake, naming the file and the place. The file is read whole and parsed, then walked through
 * Node objects, which check types and carry their place along for messages. Groups and cameras are
 * read first, then the demonstration site is joined if asked for, and only then the names in
 * firstStart are looked up, since they may mean cameras of either. Stream addresses are checked
 * for form without connecting, while video files must exist.
 */
#include "SiteFile.h"

#include "FirstStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

// A JSON value that knows its place in the file, such as groups[0].cameras[2].main.
class Node {
public:
    // Holds references to the value and to the file's name, so the document and the path must
    // outlive the node and its copies.
    Node(const rapidjson::Value& value, const std::string& file, std::string place = {})
        : m_value(value), m_file(file), m_place(std::move(place))
    {
    }

    // A message reads like "site.json: groups[0].name: must not be empty", with "top level" for
    // the root, whose place is empty.
    [[noreturn]] void fail(const std::string& problem) const
    {
        throw SiteFileError(m_file + ": " + (m_place.empty() ? "top level" : m_place) + ": " + problem);
    }

    std::optional<Node> optional(const char* key) const
    {
        // FindMember may be called on an object only, so the type is checked first.
        if (!m_value.IsObject())
            fail("expected an object");
        const auto member = m_value.FindMember(key);
        // Only a missing key counts as absent. A key given as null yields a node, which then fails
        // when it is read as text or a flag.
        if (member == m_value.MemberEnd())
            return std::nullopt;
        return Node(member->value, m_file, m_place.empty() ? key : m_place + '.' + key);
    }

    /// Refuses a key that is not among `known`, and a key given twice: either would be ignored unseen.
    void allowOnly(std::initializer_list<std::string_view> known) const
    {
        if (!m_value.IsObject())
            fail("expected an object");
        std::set<std::string_view> seen;
        for (const auto& member : m_value.GetObject()) {
            // Built with its length, so a key that contains a zero character is compared whole.
            // The view points into the document, which outlives the set.
            const std::string_view key(member.name.GetString(), member.name.GetStringLength());
            // Reported at the place of the enclosing object, as the place of the key itself would
            // show the key.
            if (std::find(known.begin(), known.end(), key) == known.end())
                fail(unknownKey(key));
            if (!seen.insert(key).second)
                at(key).fail("given twice");
        }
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
        // The number of nodes so far is the index of the item being added, so the third item gets
        // [2].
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

    bool isObject() const { return m_value.IsObject(); }

    bool flag() const
    {
        if (!m_value.IsBool())
            fail("expected true or false");
        return m_value.GetBool();
    }

    double positiveNumber() const
    {
        // The type is tested first because GetDouble needs a number. Zero is refused like a
        // negative value.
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
    // The result still refers to the enclosing object's value, not the member's, so it serves to
    // name a place in a message and not to be read.
    Node at(std::string_view key) const
    {
        const std::string name(key);
        return Node(m_value, m_file, m_place.empty() ? name : m_place + '.' + name);
    }

    // A key that was meant as a value might hold a password, so only one that looks like a name is quoted.
    static std::string unknownKey(std::string_view key)
    {
        constexpr size_t kLongestQuotedKey = 40;
        // The cast is needed because isalnum is undefined for negative values, which the bytes of
        // non-ASCII text can be as char.
        const auto isNameCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        const bool isName =
            !key.empty() && key.size() <= kLongestQuotedKey && std::all_of(key.begin(), key.end(), isNameCharacter);
        return isName ? "unknown key \"" + std::string(key) + '"' : "an unknown key";
    }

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

// Opened without blocking and looked at before it is read: a pipe or a device could keep the program waiting for ever.
QByteArray readRegularFile(const std::string& path)
{
    const auto failure = [&path](const std::string& problem) {
        return SiteFileError(path + ": cannot be read: " + problem);
    };
    // Opening a pipe that has no writer would wait without O_NONBLOCK. O_CLOEXEC keeps the
    // descriptor from programs started meanwhile. An empty path is not tried and is reported as a
    // file that does not exist.
    const int descriptor = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw failure(std::generic_category().message(path.empty() ? ENOENT : errno));

    QFile file;
    // From here on the QFile owns the descriptor and closes it on every way out, so this comes
    // before the checks that may throw.
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    // Asks about the open descriptor and not the path, so what is checked is what is read, even if
    // the path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        throw failure("not a regular file");

    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw failure(file.errorString().toStdString());
    return text;
}

rapidjson::Document parse(const std::string& path)
{
    const QByteArray text = readRegularFile(path);
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the stack, and text
    // that is not valid UTF-8 is an error. Strings are copied into the document, which can
    // therefore be returned after the buffer is gone.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        throw SiteFileError(path + ": " + lineAndColumn(text, static_cast<int>(document.GetErrorOffset()))
                            + ": not JSON: " + rapidjson::GetParseError_En(document.GetParseError()));
    }
    return document;
}

// GUIDs are made from names, so siblings cannot share one. The tree, the titles and the log show a name whole.
std::string uniqueName(const Node& owner, std::set<std::string>& siblings)
{
    // The caller keeps one set for each list, and a name that passes is entered in it.
    const Node node = owner.required("name");
    std::string name = node.nonEmptyText();
    // Counts code points: an emoji that takes two UTF-16 units in a QString counts once.
    if (QString::fromStdString(name).toUcs4().size() > int(kLongestName))
        node.fail("a name has at most " + std::to_string(kLongestName) + " characters");
    if (!siblings.insert(name).second)
        node.fail("an earlier entry of this list has the same name");
    return name;
}

// The port of an address, which may follow a login; an address without one has none.
std::optional<std::string_view> portOf(std::string_view address)
{
    std::string_view authority = address.substr(address.find("://") + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Without a login rfind gives npos, and adding 1 wraps to 0, so the whole authority is kept.
    authority = authority.substr(authority.rfind('@') + 1);
    const size_t hostEnd = authority.rfind(']');
    const size_t colon = authority.rfind(':');
    // A colon before the closing bracket belongs to an IPv6 address: [::1] has no port.
    if (colon == std::string_view::npos || (hostEnd != std::string_view::npos && colon < hostEnd))
        return std::nullopt;
    return authority.substr(colon + 1);
}

// The engine would only find out on connecting, and the tree would show a camera that can never be reached.
void checkStreamAddress(const std::string& address, const Node& node)
{
    constexpr int kHighestPort = 65535;
    if (const auto port = portOf(address)) {
        // At most five digits reach stoi, so it cannot overflow. Anything else becomes 0 and fails
        // the range check below with the same message.
        const bool digits = !port->empty() && port->size() <= 5
                            && std::all_of(port->begin(), port->end(), [](char c) { return c >= '0' && c <= '9'; });
        const int number = digits ? std::stoi(std::string(*port)) : 0;
        if (number < 1 || number > kHighestPort)
            node.fail("the port must be a number from 1 to " + std::to_string(kHighestPort));
    }
    // Strict mode refuses characters that QUrl would otherwise quietly correct.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        node.fail("not a valid address: it needs a host, as in rtsp://host/path");
}

// Only what the engine is meant to play: a camera's RTSP stream or a video file. Anything else would reach protocols
// and devices that have no business in a site.
std::string resolved(const std::string& address, const Node& node, const QDir& folder)
{
    // A sub address may be given as empty and stays so. The main address has been checked by
    // nonEmptyText before it comes here.
    if (address.empty())
        return address;

    static const QRegularExpression kScheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    const QString text = QString::fromStdString(address);
    const QString scheme = kScheme.match(text).captured(1).toLower();
    if (scheme == QLatin1String("rtsp") || scheme == QLatin1String("rtsps")) {
        checkStreamAddress(address, node);
        return address;
    }

    QString path = text;
    if (scheme == QLatin1String("file")) {
        QUrl url(text);
        if (url.host() == QLatin1String("localhost"))
            url.setHost(QString());
        if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
            node.fail("a file:// address must name a file of this computer");
        path = url.toLocalFile();
    } else if (!scheme.isEmpty()) {
        node.fail("only rtsp://, rtsps:// and video files can be played");
    } else if (address.find('@', address.find(':')) != std::string::npos) {
        // Taken for a file, a mistyped address would be shown whole, with its password.
        node.fail("an address with a login must begin like rtsp://");
    }

    // A relative path starts from the folder of the site file, not from the working directory; an
    // absolute one is kept.
    const QFileInfo file(folder.absoluteFilePath(path));
    if (!file.exists())
        node.fail("there is no such file");
    if (!file.isFile())
        node.fail("not a regular file");
    return file.absoluteFilePath().toStdString();
}

std::vector<CameraDescription> readCameras(const Node& list, const QDir& folder)
{
    std::vector<CameraDescription> cameras;
    // A new set for each group, so cameras of different groups may share a name.
    std::set<std::string> names;
    for (const Node& node : list.items()) {
        // Comes before the keys are read, so a misspelt "main" is reported as an unknown key and
        // not as a missing one.
        node.allowOnly({"name", "main", "sub", "record"});
        CameraDescription& camera = cameras.emplace_back();
        camera.name = uniqueName(node, names);
        // The node is kept so that a bad address is reported at the place of "main" and not of the
        // camera.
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
    for (const Node& node : list.items()) {
        node.allowOnly({"name", "cameras"});
        // The braces evaluate from left to right, so a group's name is checked before its cameras.
        groups.push_back({uniqueName(node, names), readCameras(node.required("cameras"), folder)});
    }
    return groups;
}

// An empty group name stands for any group, and the matches of all groups are added up.
size_t camerasNamed(const std::vector<GroupDescription>& groups, const CameraName& name)
{
    size_t count = 0;
    for (const GroupDescription& group : groups) {
        if (name.group.empty() || group.name == name.group)
            count += std::count_if(group.cameras.begin(), group.cameras.end(),
                                   [&](const CameraDescription& camera) { return camera.name == name.camera; });
    }
    return count;
}

// A camera's name alone will do while no other group has a camera of that name; else its group says which.
CameraName readCameraName(const Node& node, const std::vector<GroupDescription>& groups)
{
    // An entry is either a plain string, the camera's name, or an object with both "group" and
    // "name".
    CameraName name;
    if (node.isObject()) {
        node.allowOnly({"group", "name"});
        name = {node.required("group").text(), node.required("name").text()};
    } else {
        name.camera = node.text();
    }
    // With a "Gate" in both Yard and House, the string "Gate" counts 2 and is refused, while the
    // object with group Yard counts 1.
    const size_t count = camerasNamed(groups, name);
    if (count == 0)
        node.fail(name.group.empty() ? "no camera has this name" : "the group has no camera of this name");
    if (count > 1)
        node.fail(R"(cameras of several groups have this name; say which, as in {"group": "Yard", "name": "Gate"})");
    // Just one camera matches by now, so the group is set once. Filling it in gives the name the
    // form by which the site finds a camera's GUID.
    if (name.group.empty()) {
        for (const GroupDescription& group : groups) {
            for (const CameraDescription& camera : group.cameras) {
                if (camera.name == name.camera)
                    name.group = group.name;
            }
        }
    }
    return name;
}

std::vector<CameraName> readFirstStart(const Node& list, const std::vector<GroupDescription>& groups)
{
    std::vector<CameraName> names;
    for (const Node& node : list.items()) {
        // Tested before the entry is added, so a full list passes and the first entry beyond it is
        // the one reported.
        if (names.size() == kMaxFirstStartCameras)
            node.fail("a screen has only " + std::to_string(kMaxFirstStartCameras) + " windows");
        names.push_back(readCameraName(node, groups));
    }
    return names;
}

// The simulated devices join the file's own cameras, each group under its own name.
void addDemonstrationSite(SiteDescription& site, const Node& node)
{
    SiteDescription demonstration = demonstrationSite();
    for (GroupDescription& group : demonstration.groups) {
        // Groups are told apart by name, and their GUIDs come from it, so two of the same name
        // cannot stand side by side.
        const bool taken = std::any_of(site.groups.begin(), site.groups.end(),
                                       [&](const GroupDescription& own) { return own.name == group.name; });
        if (taken)
            node.fail("a group of the file has the name of a group of the demonstration site");
        site.groups.push_back(std::move(group));
    }
    // Groups and access devices are all that is taken over; the demonstration's own firstStart is
    // dropped, and the file's list decides.
    site.accessDevices = std::move(demonstration.accessDevices);
}

} // namespace

SiteDescription readSiteFile(const std::string& path)
{
    // The document is declared before the root node and lives to the end of the function, as the
    // nodes refer into it.
    const rapidjson::Document document = parse(path);
    const Node root(document, path);
    root.allowOnly({"groups", "firstStart", "retainHours", "demonstration"});

    SiteDescription site;
    site.groups = readGroups(root.required("groups"), QFileInfo(QString::fromStdString(path)).absoluteDir());
    // The value false does the same as leaving the key out. This must come before firstStart is
    // read, or names of demonstration cameras would not be found there.
    if (const auto demonstration = root.optional("demonstration"); demonstration && demonstration->flag())
        addDemonstrationSite(site, *demonstration);
    if (const auto firstStart = root.optional("firstStart"))
        site.firstStart = readFirstStart(*firstStart, site.groups);
    if (const auto retainHours = root.optional("retainHours")) {
        // Years of hours would overflow the seconds; a recorder keeps nothing that long anyway.
        constexpr double kMostHours = 24.0 * 366 * 100;
        const double hours = retainHours->positiveNumber();
        // The limit is 24 * 366 * 100 = 878,400 hours, which makes 3,162,240,000 seconds and fits
        // the 64-bit count below.
        if (hours > kMostHours)
            retainHours->fail("expected at most " + std::to_string(static_cast<int>(kMostHours)) + " hours");
        // Parts of an hour are allowed: 1.5 gives 5400 seconds. A fraction of a second is cut off.
        // Without the key, the description's default of 24 hours stays.
        site.retention = std::chrono::seconds(static_cast<int64_t>(hours * 3600));
    }
    return site;
}

} // namespace host
