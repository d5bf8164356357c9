#include <site/SiteFile.h>

#include <Bedrock/FileUtil.h>
#include <support/Environment.h>

#include <QDir>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

using namespace testing;

std::string writeSite(const std::string& text)
{
    const std::string path = test::dataFolder().toStdString() + "site.json";
    EXPECT_TRUE(Bedrock::FileUtil::WriteAtomically(path, text));
    return path;
}

std::string errorOf(const std::string& path)
{
    try {
        host::readSiteFile(path);
    } catch (const host::SiteFileError& error) {
        return error.what();
    }
    return "no error";
}

std::string site(const std::string& main)
{
    return R"({"groups": [{"name": "Yard", "cameras": [{"name": "Gate", "main": ")" + main + R"("}]}]})";
}

TEST(SiteFile, GivesGroupsCamerasAndTheFirstStart)
{
    ASSERT_TRUE(QDir(test::dataFolder()).mkpath("clips"));
    ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(test::dataFolder().toStdString() + "clips/a@12:00.mp4", "video"));
    const auto site = host::readSiteFile(writeSite("\xEF\xBB\xBF"
                                                   R"({"groups": [
        {"name": "Hof", "cameras": [{"name": "Tür", "main": "rtsp://u:p@h/1", "sub": "rtsp://u:p@h/2"},
                                    {"name": "Film", "main": "clips/a@12:00.mp4"}]},
        {"name": "Empty", "cameras": []}],
        "firstStart": ["Film", "Tür"]})"));

    ASSERT_EQ(site.groups.size(), 2u);
    const auto& cameras = site.groups[0].cameras;
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].mainAddress, "rtsp://u:p@h/1");
    EXPECT_EQ(cameras[0].subAddress, "rtsp://u:p@h/2");
    EXPECT_EQ(cameras[1].mainAddress, test::dataFolder().toStdString() + "clips/a@12:00.mp4");
    EXPECT_EQ(cameras[1].subAddress, "");
    EXPECT_THAT(site.firstStart, ElementsAre(host::CameraName{"Hof", "Film"}, host::CameraName{"Hof", "Tür"}));
}

TEST(SiteFile, SaysWhichCamerasRecordAndForHowLong)
{
    const auto site = host::readSiteFile(writeSite(R"({"groups": [{"name": "Yard", "cameras": [
        {"name": "Gate", "main": "rtsp://h/1", "record": true},
        {"name": "Dock", "main": "rtsp://h/2", "record": false},
        {"name": "Shed", "main": "rtsp://h/3"}]}],
        "retainHours": 1.5})"));
    const auto& cameras = site.groups[0].cameras;
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_TRUE(cameras[0].record);
    EXPECT_FALSE(cameras[1].record);
    EXPECT_FALSE(cameras[2].record);
    EXPECT_EQ(site.retention, std::chrono::minutes(90));

    const auto plain = host::readSiteFile(writeSite(R"({"groups": []})"));
    EXPECT_EQ(plain.retention, std::chrono::hours(24));
}

TEST(SiteFile, AddsTheDemonstrationSiteAfterItsOwnGroupsWhenAsked)
{
    const std::string own = R"({"groups": [{"name": "Yard", "cameras": [{"name": "Gate", "main": "rtsp://h/1"}]}])";
    const auto plain = host::readSiteFile(writeSite(own + R"(, "demonstration": false})"));
    EXPECT_EQ(plain.groups.size(), 1u);
    EXPECT_TRUE(plain.accessDevices.empty());

    const host::SiteDescription demonstration = host::demonstrationSite();
    const auto both =
        host::readSiteFile(writeSite(own + R"(, "demonstration": true, "firstStart": ["Gate", "Garden"]})"));
    ASSERT_EQ(both.groups.size(), 1 + demonstration.groups.size());
    EXPECT_EQ(both.groups[0].cameras.at(0).mainAddress, "rtsp://h/1");
    for (size_t group = 0; group < demonstration.groups.size(); ++group) {
        EXPECT_EQ(both.groups[1 + group].name, demonstration.groups[group].name);
        EXPECT_EQ(both.groups[1 + group].cameras.size(), demonstration.groups[group].cameras.size());
        EXPECT_EQ(both.groups[1 + group].speakerDevices.size(), demonstration.groups[group].speakerDevices.size());
    }
    EXPECT_EQ(both.accessDevices.size(), demonstration.accessDevices.size());
    EXPECT_THAT(both.firstStart, ElementsAre(host::CameraName{"Yard", "Gate"}, host::CameraName{"Grounds", "Garden"}));
}

TEST(SiteFile, NamesThePlaceOfAFaultAndQuotesNothing)
{
    const auto withCameras = [](const std::string& cameras, const std::string& rest = {}) {
        return R"({"groups": [{"name": "Yard", "cameras": [)" + cameras + "]}]" + rest + "}";
    };
    const std::string gate = R"({"name": "Gate", "main": "rtsp://user:secret@host/1"})";
    std::string tooMany = R"(, "firstStart": ["Gate")";
    for (int i = 0; i < 64; ++i)
        tooMany += R"(, "Gate")";

    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1: not JSON"},
        {"{\n  \"groups\": [rtsp://user:secret@host]}", "line 2, column 14: not JSON"},
        {"{\"groups\": \"\xFF\"}", "line 1, column 13: not JSON"},
        {std::string(100000, '['), "line 1, column 100001: not JSON"},
        {"[]", "top level: expected an object"},
        {"{}", "top level: \"groups\" is missing"},
        {R"({"groups": {}})", "groups: expected an array"},
        {withCameras(gate + R"(, "rtsp://user:secret@host")"), "groups[0].cameras[1]: expected an object"},
        {withCameras(R"({"name": "Gate"})"), "groups[0].cameras[0]: \"main\" is missing"},
        {withCameras(R"({"name": "Gate", "main": ""})"), "groups[0].cameras[0].main: must not be empty"},
        {withCameras(R"({"name": "Gate", "main": "rtsp://h/1", "sub": 2})"),
         "groups[0].cameras[0].sub: expected a string"},
        {withCameras(R"({"name": "Gate", "main": "rtsp:/u:secret@h"})"), "groups[0].cameras[0].main: an address with"},
        {withCameras(gate + ',' + gate), "groups[0].cameras[1].name: an earlier entry"},
        {withCameras(gate, R"(, "firstStart": ["Gate", "secret"])"), "firstStart[1]: no camera has this name"},
        {withCameras(gate, R"(, "firstStart": [{"group": "Yard", "name": "secret"}])"),
         "firstStart[0]: the group has no camera of this name"},
        {withCameras(gate, R"(, "firstStart": [{"group": "secret", "name": "Gate"}])"),
         "firstStart[0]: the group has no camera of this name"},
        {withCameras(gate, R"(, "firstStart": [{"name": "Gate"}])"), "firstStart[0]: \"group\" is missing"},
        {withCameras(gate, R"(, "firstStart": [{"group": "Yard", "name": "Gate", "colour": 1}])"),
         "firstStart[0]: unknown key \"colour\""},
        {withCameras(gate, R"(, "firstStart": [3])"), "firstStart[0]: expected a string"},
        {withCameras(R"({"name": ")" + std::string(65, 's') + R"(", "main": "rtsp://h/1"})"),
         "groups[0].cameras[0].name: a name has at most 64 characters"},
        {R"({"groups": [{"name": ")" + std::string(10 << 20, 's') + R"(", "cameras": []}]})",
         "groups[0].name: a name has at most 64 characters"},
        {withCameras(gate, tooMany + ']'), "firstStart[64]: a screen has only 64 windows"},
        {withCameras(gate, R"(, "colour": "red")"), "top level: unknown key \"colour\""},
        {R"({"groups": [{"name": "Yard", "colour": "red", "cameras": []}]})", "groups[0]: unknown key \"colour\""},
        {withCameras(R"({"name": "Gate", "main": "rtsp://h/1", "sbu": "rtsp://h/2"})"),
         "groups[0].cameras[0]: unknown key \"sbu\""},
        {withCameras(R"({"name": "Gate", "main": "rtsp://h/1", "rtsp://user:secret@h/2": ""})"),
         "groups[0].cameras[0]: an unknown key"},
        {withCameras(R"({"name": "Gate", "main": "rtsp://h/1", "main": "rtsp://user:secret@h/2"})"),
         "groups[0].cameras[0].main: given twice"},
        {withCameras(R"({"name": "Gate", "main": "rtsp://h/1", "record": "yes"})"),
         "groups[0].cameras[0].record: expected true or false"},
        {withCameras(gate, R"(, "retainHours": 0)"), "retainHours: expected a number above 0"},
        {withCameras(gate, R"(, "retainHours": -24)"), "retainHours: expected a number above 0"},
        {withCameras(gate, R"(, "retainHours": "24")"), "retainHours: expected a number above 0"},
        {withCameras(gate, R"(, "retainHours": 1e300)"), "retainHours: expected at most"},
        {withCameras(gate, R"(, "demonstration": 1)"), "demonstration: expected true or false"},
        {R"({"groups": [{"name": "Domes", "cameras": []}], "demonstration": true})",
         "demonstration: a group of the file has the name of a group of the demonstration site"},
    };
    for (const auto& [text, place] : cases) {
        const std::string path = writeSite(text);
        EXPECT_THAT(errorOf(path), AllOf(StartsWith(path + ": " + place), Not(HasSubstr("secret"))));
    }
    EXPECT_THAT(errorOf("/no/such.json"), StartsWith("/no/such.json: cannot be read"));
}

// A camera is known by its group and its name, so a name alone must not leave the choice to the order of the groups.
TEST(SiteFile, TheFirstStartNamesTheGroupWhereACameraNameIsNotUnique)
{
    const std::string groups = R"({"groups": [
        {"name": "Yard", "cameras": [{"name": "Gate", "main": "rtsp://h/1"}, {"name": "Shed", "main": "rtsp://h/2"}]},
        {"name": "Dock", "cameras": [{"name": "Gate", "main": "rtsp://h/3"}]}])";
    const auto site = host::readSiteFile(writeSite(
        groups + R"(, "firstStart": [{"group": "Dock", "name": "Gate"}, "Shed", {"group": "Yard", "name": "Gate"}]})"));
    EXPECT_THAT(site.firstStart, ElementsAre(host::CameraName{"Dock", "Gate"}, host::CameraName{"Yard", "Shed"},
                                             host::CameraName{"Yard", "Gate"}));

    const std::string ambiguous = writeSite(groups + R"(, "firstStart": ["Shed", "Gate"]})");
    EXPECT_THAT(errorOf(ambiguous),
                StartsWith(ambiguous + ": firstStart[1]: cameras of several groups have this name"));
}

TEST(SiteFile, TakesNamesUpToTheLimitInCharactersNotBytes)
{
    std::string umlauts;
    for (size_t i = 0; i < host::kLongestName; ++i)
        umlauts += "Ü";
    const std::string longest(host::kLongestName, 'n');
    const auto site =
        host::readSiteFile(writeSite(R"({"groups": [{"name": ")" + umlauts + R"(", "cameras": [{"name": ")" + longest
                                     + R"(", "main": "rtsp://h/1"}]}]})"));
    EXPECT_EQ(site.groups.at(0).name, umlauts);
    EXPECT_EQ(site.groups.at(0).cameras.at(0).name, longest);
}

// Anything else would be handed to the engine, which would then speak other protocols or read devices.
TEST(SiteFile, PlaysOnlyRtspAndExistingFiles)
{
    const std::string folder = test::dataFolder().toStdString();
    ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(folder + "clip one.mkv", "video"));
    ASSERT_TRUE(QDir(test::dataFolder()).mkpath("a folder.mkv"));

    const std::pair<std::string, std::string> accepted[] = {
        {"rtsp://user:secret@h:554/1?channel=2", "rtsp://user:secret@h:554/1?channel=2"},
        {"RTSPS://h/1", "RTSPS://h/1"},
        {"rtsp://127.0.0.1:65535/1", "rtsp://127.0.0.1:65535/1"},
        {"rtsp://u:p%40ss@[::1]:1/live", "rtsp://u:p%40ss@[::1]:1/live"},
        {"rtsp://[fe80::1]/live", "rtsp://[fe80::1]/live"},
        {"clip one.mkv", folder + "clip one.mkv"},
        {folder + "clip one.mkv", folder + "clip one.mkv"},
        {"file://" + folder + "clip%20one.mkv", folder + "clip one.mkv"},
        {"file://localhost" + folder + "clip%20one.mkv", folder + "clip one.mkv"},
        {"/etc/passwd", "/etc/passwd"}, // a file, though not a video; the engine will say so
    };
    for (const auto& [address, played] : accepted)
        EXPECT_EQ(host::readSiteFile(writeSite(site(address))).groups[0].cameras[0].mainAddress, played) << address;

    const std::pair<std::string, std::string> refused[] = {
        {"http://user:secret@h/1", "only rtsp://, rtsps:// and video files"},
        {"ftp://h/clip.mkv", "only rtsp://"},
        {"gopher://h/", "only rtsp://"},
        {"udp://127.0.0.1:1234", "only rtsp://"},
        {"xyz+a.b://h", "only rtsp://"},
        {"rtmp://h/live", "only rtsp://"},
        {"not a url", "there is no such file"},
        {"rtsp://127.0.0.1:99999/1", "the port must be a number from 1 to 65535"},
        {"rtsp://user:secret@h:0/1", "the port must be a number from 1 to 65535"},
        {"rtsp://user:secret@h:/1", "the port must be a number from 1 to 65535"},
        {"rtsp://user:secret@h:+554/1", "the port must be a number from 1 to 65535"},
        {"rtsp://h:5x4", "the port must be a number from 1 to 65535"},
        {"rtsp://user:secret@[::1]:70000/1", "the port must be a number from 1 to 65535"},
        {"rtsp:///1", "not a valid address"},
        {"rtsp://user:secret@/1", "not a valid address"},
        {"rtsps://h o/1", "not a valid address"},
        {"rtsp://[::1/1", "not a valid address"},
        {"file:///no/such.mkv", "there is no such file"},
        {"file://elsewhere/etc/passwd", "a file:// address must name a file of this computer"},
        {"/dev/zero", "not a regular file"},
        {"a folder.mkv", "not a regular file"},
    };
    for (const auto& [address, problem] : refused) {
        const std::string path = writeSite(site(address));
        EXPECT_THAT(errorOf(path),
                    AllOf(StartsWith(path + ": groups[0].cameras[0].main: " + problem), Not(HasSubstr("secret"))))
            << address;
    }
    const std::string withSub = writeSite(
        R"({"groups": [{"name": "Yard", "cameras": [{"name": "Gate", "main": "rtsp://h/1", "sub": "udp://h:9"}]}]})");
    EXPECT_THAT(errorOf(withSub), StartsWith(withSub + ": groups[0].cameras[0].sub: only rtsp://"));
}

// A pipe or a device would keep the program waiting in the open, or reading, for ever.
TEST(SiteFile, IsReadOnlyFromARegularFile)
{
    const std::string pipe = test::dataFolder().toStdString() + "site.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/null"), test::dataFolder().toStdString(), pipe})
        EXPECT_EQ(errorOf(path), path + ": cannot be read: not a regular file");
}

} // namespace
