#include <site/SiteFile.h>

#include <Bedrock/FileUtil.h>
#include <support/Environment.h>

#include <gmock/gmock.h>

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

TEST(SiteFile, GivesGroupsCamerasAndTheFirstStart)
{
    const auto site = host::readSiteFile(writeSite("\xEF\xBB\xBF"
                                                   R"({"groups": [
        {"name": "Hof", "cameras": [{"name": "Tür", "main": "rtsp://u:p@h/1", "sub": "rtsp://u:p@h/2"},
                                    {"name": "Film", "main": "clips/a@12:00.mp4", "note": "not ours"}]},
        {"name": "Empty", "cameras": []}],
        "firstStart": ["Film", "Tür"]})"));

    ASSERT_EQ(site.groups.size(), 2u);
    const auto& cameras = site.groups[0].cameras;
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].mainAddress, "rtsp://u:p@h/1");
    EXPECT_EQ(cameras[0].subAddress, "rtsp://u:p@h/2");
    EXPECT_EQ(cameras[1].mainAddress, test::dataFolder().toStdString() + "clips/a@12:00.mp4");
    EXPECT_EQ(cameras[1].subAddress, "");
    EXPECT_THAT(site.firstStart, ElementsAre("Film", "Tür"));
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
        {withCameras(R"({"name": "Gate", "main": "a", "sub": 2})"), "groups[0].cameras[0].sub: expected a string"},
        {withCameras(R"({"name": "Gate", "main": "rtsp:/u:secret@h"})"), "groups[0].cameras[0].main: an address with"},
        {withCameras(gate + ',' + gate), "groups[0].cameras[1].name: an earlier entry"},
        {withCameras(gate, R"(, "firstStart": ["Gate", "secret"])"), "firstStart[1]: no camera has this name"},
        {withCameras(gate, tooMany + ']'), "firstStart[64]: a screen has only 64 windows"},
        {withCameras(R"({"name": "Gate", "main": "a", "record": "yes"})"),
         "groups[0].cameras[0].record: expected true or false"},
        {withCameras(gate, R"(, "retainHours": 0)"), "retainHours: expected a number above 0"},
        {withCameras(gate, R"(, "retainHours": -24)"), "retainHours: expected a number above 0"},
        {withCameras(gate, R"(, "retainHours": "24")"), "retainHours: expected a number above 0"},
        {withCameras(gate, R"(, "retainHours": 1e300)"), "retainHours: expected at most"},
    };
    for (const auto& [text, place] : cases) {
        const std::string path = writeSite(text);
        EXPECT_THAT(errorOf(path), AllOf(StartsWith(path + ": " + place), Not(HasSubstr("secret"))));
    }
    EXPECT_THAT(errorOf("/no/such.json"), StartsWith("/no/such.json: cannot be read"));
}

} // namespace
