#include "../MessageText.h"

#include <JSONStruct/Catalogue/AccessAbilities/AcsAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/CardAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/CardReaderAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/CommonAcsAbility.h>
#include <JSONStruct/Catalogue/AccessCapabilities/CardReaderCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EventSearchCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FeatureFlags.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PersonCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/RightPlanCapability.h>
#include <JSONStruct/Catalogue/AccessControl/AccessEvents.h>
#include <JSONStruct/Catalogue/AccessControl/CardReaderParameters.h>
#include <JSONStruct/Catalogue/AccessControl/MultiCardAuthentication.h>
#include <JSONStruct/Catalogue/AccessControl/OperationResults.h>
#include <JSONStruct/Catalogue/AccessControl/Persons.h>
#include <JSONStruct/Catalogue/AccessControl/ResponseStatusRecord.h>
#include <JSONStruct/Catalogue/Storage/ContentSearch.h>

using namespace protocol;
using namespace test;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(AccessCatalogue, FloorsAreWrittenOnlyWithCallNumbers)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"("floorNumbers":[1],"callNumbers":["c"])", R"("floorNumbers":[1],"callNumbers":["c"],)"},
        {R"("callNumbers":["c"])", R"("callNumbers":["c"],)"},
        {R"("floorNumbers":[1])", ""},
        {"", ""},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_THAT(
            rewritten<UserInfoSearch>(R"({"UserInfo":[{)" + given + "}]}"),
            AllOf(HasSubstr(R"("checkUser":false,)" + expected + R"("gender")"), HasSubstr(R"("RightPlan":[])")));
    }
}

TEST(AccessCatalogue, AnEventKeepsItsTemperatureInSinglePrecision)
{
    const auto page = read<AcsEventSearch>(R"({"InfoList":[{"FaceTemp":36.6}]})");
    EXPECT_STREQ(page.name(), "AcsEvent");
    EXPECT_EQ(writtenKeys(page.InfoList.at(0)).size(), 50U);
    EXPECT_THAT(written(page), HasSubstr(R"("fX":0,"fY":0,"FaceTemp":36.5999984741211,)"));
}

// Devices send these numbers as texts, while the documents write them as numbers. A number is read as the number
// it is, not as an empty text, so that a profile or a result that we wrote comes back with its values, not zeros.
TEST(AccessCatalogue, SearchLimitsReadFromTextsAndFromTheirOwnOutput)
{
    const auto limits = [](std::array<int, 7> values) {
        const char* keys[] = {"SearchTimespans",    "SearchTracks",  "SearchSources",     "SearchMetadatas",
                              "SearchMatchResults", "SearchTimeout", "ConcurrentSearches"};
        std::string text = R"({"searchProfile":"","textSearch":"")";
        for (size_t i = 0; i < values.size(); ++i)
            text += std::string(",\"max") + keys[i] + "\":" + std::to_string(values[i]);
        return text + '}';
    };
    EXPECT_EQ(written(CMSearchProfile()), limits({1, 1, 1, 1, 1, 5000, 1}));
    EXPECT_EQ(rewritten<CMSearchProfile>(limits({2, 3, 4, 5, 6, 7000, 8})), limits({2, 3, 4, 5, 6, 7000, 8}));
    EXPECT_EQ(read<CMSearchProfile>(R"({"maxSearchTimeout":"250ms"})").maxSearchTimeout, 250);
    EXPECT_THAT(rewritten<CMSearchResult>(
                    R"({"numOfMatches":1,"matchList":[{"trackID":2,"mediaSegmentDescriptor":{"size":3}}]})"),
                AllOf(HasSubstr(R"("numOfMatches":1)"), HasSubstr(R"("trackID":2)"), HasSubstr(R"("size":3)")));
}

TEST(AccessCatalogue, TheCommonAbilityRecordsOneFlagUnderAnotherSpelling)
{
    auto ability = read<CommonAcsAbility>(R"({"isSupportUserInfo":true})");
    EXPECT_EQ(writtenKeys(ability).size(), 47U);
    EXPECT_THAT(written(ability), HasSubstr(R"("isThroughDoorElevator":false},"alarmInNum")"));
    EXPECT_TRUE(ability.presentKeys.count("IsSupportUserInfo"));

    ability.ignoreItems = {"IsSupportUserInfo"};
    EXPECT_THAT(written(ability), HasSubstr(R"("isSupportUserInfo":true)"));
    ability.ignoreItems = {"isSupportUserInfo"};
    EXPECT_THAT(written(ability), Not(HasSubstr("SupportUserInfo")));
}

TEST(AccessCatalogue, NearTwinsReadOnlyTheirOwnForm)
{
    const auto features = read<AccessControl>(R"({"ISSUPPORTACSEVENT":"true","isSupportFDLib":true})");
    EXPECT_EQ(writtenKeys(features).size(), 89U);
    EXPECT_THAT(written(features),
                AllOf(HasSubstr(R"("isSupportAcsEvent":"true")"), HasSubstr(R"("isSupportFDLib":"")"),
                      HasSubstr('"' + writtenKeys(features)[5] + "\":[]")));

    EXPECT_THAT(rewritten<AcsEventCondCap>(R"({"startTime":{"min":1,"max":9},"endTime":{"min":1,"max":9}})"),
                HasSubstr(R"("startTime":{"min":1,"max":9},"endTime":{"@min":0,"@max":0})"));

    const auto capability = read<CardReaderCfgCap>(R"({"enable":true})");
    const auto values = read<CardReaderCfgPer>(R"({"enable":true})");
    const auto ability = read<CardReaderCfg>(R"({"swipeInterval":{"@min":2,"@max":30},
        "faceQuality":{"@min":2,"@max":30},"livingBodyDetect":"true,false"})");
    EXPECT_THAT(written(capability), HasSubstr(R"("enable":"")"));
    EXPECT_THAT(written(values), HasSubstr(R"("enable":true)"));
    EXPECT_THAT(written(ability), AllOf(HasSubstr(R"("swipeInterval":{"min":2,"max":30})"),
                                        HasSubstr(R"("faceQuality":{"min":0,"max":0})"),
                                        HasSubstr(R"("livingBodyDetect":{"opt":"true,false"})")));
    const std::pair<const IInboundData*, size_t> readers[] = {{&capability, 49}, {&values, 47}, {&ability, 43}};
    for (const auto& [document, keyCount] : readers) {
        EXPECT_STREQ(document->name(), "CardReaderCfg");
        EXPECT_EQ(writtenKeys(*document).size(), keyCount);
    }
}

TEST(AccessCatalogue, AFullAbilityComesBackEqual)
{
    const JSONTree full(AcsAbility().toJSON());
    alter(*full);
    cJSON_ReplaceItemInObject(cJSON_GetObjectItem(full.get(), "Card"), "isSupportCardModify",
                              cJSON_CreateString("true"));
    cJSON_ReplaceItemInObject(cJSON_GetObjectItem(full.get(), "CardReaderCfg"), "isSupportOfflineSendPermission",
                              cJSON_CreateString("true"));

    auto ability = read<AcsAbility>(printJSON(full.get()));
    EXPECT_EQ(written(ability), printJSON(full.get()));
    EXPECT_EQ(writtenKeys(ability).size(), 55U);

    ability.ignoreMode = AcsAbility::kWriteOnlyListed;
    ability.ignoreItems = {"Card"};
    EXPECT_EQ(written(ability), R"({"Card":)" + written(ability.Card) + '}');
    EXPECT_EQ(writtenKeys(ability.Card).size(), 20U);
}

namespace {

struct TextFlag {
    const char* key;
    std::function<bool(const std::string&)> read;
    bool readsJsonTrue;
};

template <class T> TextFlag textFlag(const char* key, bool T::*flag, bool readsJsonTrue)
{
    const auto readFlag = [=](const std::string& value) {
        return read<T>(std::string("{\"") + key + "\":" + value + "}").*flag;
    };
    return {key, readFlag, readsJsonTrue};
}

} // namespace

// The flags written as JSON booleans take them back; those written as the text "true" go on reading only that text.
TEST(AccessCatalogue, FlagsThatDevicesSendAsTextReadWhatTheirDocumentWrites)
{
    const TextFlag flags[] = {
        textFlag("authenticationTimesEnabled", &UserRightWeekPlanAbility::authenticationTimesEnabled, true),
        textFlag("isThroughDoorElevator", &AcsAbility::isThroughDoorElevator, true),
        textFlag("isDoorSecurityModule", &AcsAbility::isDoorSecurityModule, true),
        textFlag("isSupportOfflineSendPermission", &CardReaderCfgCap::isSupportOfflineSendPermission, false),
        textFlag("isSupportOfflineSendPermission", &CardReaderCfg::isSupportOfflineSendPermission, false),
        textFlag("isSupportCardModify", &Card::isSupportCardModify, false),
    };
    for (const TextFlag& flag : flags) {
        EXPECT_TRUE(flag.read(R"("true")")) << flag.key;
        EXPECT_EQ(flag.read("true"), flag.readsJsonTrue) << flag.key;
        for (const char* value : {R"("TRUE")", R"("1")", "1", R"("false")", "null"})
            EXPECT_FALSE(flag.read(value)) << flag.key << " " << value;
    }

    UserRightWeekPlanAbility plan(parsed(R"({"authenticationTimesEnabled":true,"TimeSegment":{}})").get());
    plan.fromJSON(parsed(R"({"authenticationTimesEnabled":"false"})").get());
    EXPECT_TRUE(plan.authenticationTimesEnabled);
    EXPECT_EQ(std::vector<std::string>(plan.presentKeys.begin(), plan.presentKeys.end()),
              std::vector<std::string>{"TimeSegment"});
}

TEST(AccessCatalogue, AnUnsupportedFeatureStaysUnsupported)
{
    EXPECT_FALSE(read<UserInfoCapPer>(written(UserInfoCapPer())).callNumbers);
    for (const char* found : {"null", "{}", "0", R"("false")"})
        EXPECT_TRUE(read<UserInfoCapPer>(std::string(R"({"callNumbers":)") + found + "}").callNumbers) << found;
    EXPECT_TRUE(read<AcsHostCfg>(R"({"enableRS485Backup":{"opt":"false"}})").presentKeys.empty());
    EXPECT_FALSE(read<AcsHostCfg>(R"({"enableRS485Backup":{}})").presentKeys.empty());
}

TEST(AccessCatalogue, NestedListsAndDefaultsComeBack)
{
    const std::string modes = compact(R"({"ModeCfgList":{"ModeCfg":[
        {"workMode":"a","InOuntModeList":{"InOuntMode":[{"inMode":"1","outMode":{"opt":"x"}},
                                                        {"inMode":"2","outMode":{"opt":"y"}}]}},
        {"workMode":"b","InOuntModeList":{"InOuntMode":[]}}]}})");
    EXPECT_EQ(rewritten<PersonnelChannelCfg>(modes), modes);
    EXPECT_EQ(rewritten<CredDownloadStatus>("{}"), R"({"cardReaderStatusList":[],"recvStatus":"0-0"})");
    EXPECT_EQ(rewritten<MultiCardCfg>(R"({"GroupCfgList":[{"templateNo":0},{"templateNo":7}]})"),
              compact(R"({"enable":false,"swipeIntervalTimeout":0,"GroupCfgList":[
                  {"id":0,"enable":false,"enableOfflineVerifyMode":false,"GroupCombinationList":[]},
                  {"id":0,"enable":false,"enableOfflineVerifyMode":false,"templateNo":7,"GroupCombinationList":[]}]})"));
}

TEST(AccessCatalogue, AResponseStatusIgnoresTextThatIsNotJson)
{
    ResponseStatusRecord status(R"({"statusString":"OK","subStatusCode":5})");
    status.parse("{broken");
    status.parse(R"({"STATUSCODE":200})");
    status.ignoreItems = {"errorMsg"};
    EXPECT_EQ(compact(status.toString()),
              R"({"requestURL":"","statusCode":200,"statusString":"OK","subStatusCode":"","errorCode":0})");
}
