#include "../MessageText.h"

#include <JSONStruct/Catalogue/AccessAbilities/IdBlacklistAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/LaneAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/PeripheralAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/SupportAbilities.h>
#include <JSONStruct/Catalogue/AccessCapabilities/BasicCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/CardReaderCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FingerprintConfigCapability.h>
#include <JSONStruct/Catalogue/AccessControl/CardReaderParameters.h>
#include <JSONStruct/Catalogue/AccessControl/Fingerprints.h>
#include <JSONStruct/Catalogue/AccessControl/OperationResults.h>
#include <JSONStruct/Catalogue/AccessControl/ResponseStatusRecord.h>

using namespace protocol;
using namespace test;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

constexpr char kRange[] = R"({"min":0,"max":0})";
constexpr char kAtRange[] = R"({"@min":0,"@max":0})";
constexpr char kOptions[] = R"({"opt":""})";
constexpr char kAtOptions[] = R"({"@opt":""})";

// Each piece is a literal, or a key followed by one of the shapes above; pieces are joined by commas.
std::string object(std::initializer_list<std::string> pieces)
{
    std::string text = "{";
    for (const std::string& piece : pieces)
        text += (text.size() > 1 ? "," : "") + piece;
    return text + '}';
}

std::string member(const char* key, const std::string& value)
{
    return '"' + std::string(key) + "\":" + value;
}

} // namespace

// Devices mix "@" and plain keys, capitals and small letters, records and plain texts from one document to the
// next: a default document shows every key in its order, spelling and shape.
TEST(AccessDocuments, ADefaultDocumentWritesEveryKeyInTheDevicesOrderAndSpelling)
{
    const std::string emptyText = R"("")";
    const auto texts = [&](std::initializer_list<const char*> keys) {
        std::string text;
        for (const char* key : keys)
            text += (text.empty() ? "" : ",") + member(key, emptyText);
        return text;
    };
    const std::string hardware = object({
        texts({"HardwareVersion", "AlarmInPortNum", "AlarmOutPortNum", "RS232Num", "RS485Num", "NetworkPortNum",
               "USBNum", "ResetSupport", "CompleteRestoreSupport"}),
        member("RS485", object({member("localRs485No", kRange), member("semiDuplexRS485No", kRange)})),
        member("electroLockNo", kRange),
    });
    const std::string software = object({
        texts({"RonxVersion", "MaxLoginNum", "NotSupportInputOutputConfigFile"}),
        member("NeedReboot",
               object({texts({"ImportConfigurationFileReboot", "RestoreConfig", "NetPortChange",
                              "CompleteRestoreReboot", "MTUChange", "DeviceLanguageChange",
                              "CardReaderFPAlgorithmUpgradeReboot", "DeviceUpgradeReboot", "UbootUpgradeReboot"})})),
        texts({"isSupportClientProxyWEB", "WEBLocation", "deviceId"}),
    });
    const std::string fingerprints = object({
        member("employeeNo", kAtRange),
        member("enableCardReader", kAtRange),
        member("fingerPrintID", kAtRange),
        member("fingerType", kAtOptions),
        member("leaderFP", kAtRange),
        member("checkEmployeeNo", emptyText),
        member("StatusList", object({member("id", kAtRange), member("cardReaderRecvStatus", kAtOptions),
                                     member("errorMsg", kAtRange)})),
        member("totalStatus", kAtOptions),
        R"("isSupportFingerCover":false,"isSupportSetUp":false)",
    });
    const std::string blacklist = object({
        member("IDBlackListCond", object({member("blackListNum", kRange)})),
        member("blackListValid", kOptions),
        member("IDBlackListStatus", object({member("IDNum", kRange), member("status", kOptions)})),
    });
    const std::string gateTimes = object({
        member("holdOnALarmTime", kRange),
        member("holdOnGateOpenTime", kRange),
        member("postponeIntrusionAlarmTime", kRange),
        member("noLaneAccessTimeLimitTime", kRange),
        member("safetyZoneStayTime", kRange),
        member("IRTriggerTimeoutTime", kRange),
    });
    const std::string screen = object({
        member("FontSize", kRange),
        member("rowSpacing", kRange),
        member("columnSpacing", kRange),
        member("firstRowPosition", kOptions),
        member("degree", kOptions),
        member("screenType", kOptions),
    });
    const std::string externalDevices = object({
        member("IDCardUpMode", kOptions),
        member("cardVerifyMode", kOptions),
        member("ACSDevType", kOptions),
        member("doorMode", kOptions),
        member("DevDetailType", object({member("IDCardReaderType", kOptions), member("screenType", kOptions)})),
    });
    const std::string pictures = object({
        member("enableUp", kOptions),
        member("enableDel", kOptions),
        member("useType", kRange),
        member("sequence", kRange),
        member("BasemapCfg", object({member("sourWidth", kRange), member("sourHeight", kRange)})),
    });

    const struct {
        std::unique_ptr<IInboundData> document;
        const char* name;
        std::string written;
    } cases[] = {
        {std::make_unique<BasicCap>(), "BasicCapability",
         object({member("HardwareCapability", hardware), member("SoftwareCapability", software)})},
        {std::make_unique<FingerPrintCfgCap>(), "FingerPrintCfg", fingerprints},
        {std::make_unique<FingerPrintProgress>(), "FingerPrintStatus", R"({"StatusList":[],"totalStatus":0})"},
        {std::make_unique<FingerPrintDeleteProcess>(), "FingerPrintDeleteProcess", R"({"status":""})"},
        {std::make_unique<IDBlackListParam>(), "IDBlackListParam", blacklist},
        {std::make_unique<VerificationCode>(), "VerificationCode",
         R"({"verificationCodeType":{"opt":"","text":""},"verificationCodeModify":""})"},
        {std::make_unique<UploadRightControllerAudio>(), "UploadRightControllerAudio",
         object({member("audioID", kRange)})},
        {std::make_unique<IsSupportDeployType>(), "isSupportDeployType", kRange},
        {std::make_unique<IsSupportGetRegisterInfo>(), "isSupportGetRegisterInfo", R"({"text":""})"},
        {std::make_unique<GateTimeCfg>(), "GateTimeCfg", gateTimes},
        {std::make_unique<ScreenDisplayCfg>(), "ScreenDisplayCfg", screen},
        {std::make_unique<PersonStatisticsCfg>(), "PersonStatisticsCfg",
         object({member("enableStatistics", kOptions), member("enableOfflineStatistics", kOptions),
                 member("countSignalStatisticalStandard", kOptions)})},
        {std::make_unique<PlatformVerifyCfg>(), "PlatformVerifyCfg",
         object({member("doorNo", kRange), member("resultType", kOptions), member("screenDisplay", kRange)})},
        {std::make_unique<PersonnelChannelCfg>(), "PersonnelChannelCfg", R"({"ModeCfgList":{"ModeCfg":[]}})"},
        {std::make_unique<ExternalDevCfg>(), "ExternalDevCfg", externalDevices},
        {std::make_unique<PictureCfg>(), "PictureCfg", pictures},
    };
    for (const auto& [document, name, expected] : cases) {
        EXPECT_STREQ(document->name(), name);
        EXPECT_EQ(written(*document), expected) << name;
    }

    // A list element is named for what it is, not for the list that holds it.
    const std::pair<std::unique_ptr<IInboundData>, const char*> elements[] = {
        {std::make_unique<FingerStatus>(), "Status"},
        {std::make_unique<CardReaderStatus>(), "cardReaderStatus"},
        {std::make_unique<InOunt>(), "InOunt"},
        {std::make_unique<Mod>(), "Mod"},
        {std::make_unique<protocol::FPAlgorithmVersionCap>(), "FPAlgorithmVersionCap"},
        {std::make_unique<EmployeeNoCapa>(), "employeeNo"},
    };
    for (const auto& [element, name] : elements)
        EXPECT_STREQ(element->name(), name);
}

// The capability and the parameters of a card reader share most keys but not all, nor their order or types.
TEST(AccessDocuments, TheTwoCardReaderDocumentsEachKeepToTheirOwnKeys)
{
    const std::string crossed = R"({"FPAlgorithmVersion":"v2","FPAlgorithmVersionCap":{"@min":1,"@max":3},
        "cardReaderNo":{"@min":1,"@max":8},"isSupportOfflineSendPermission":"true","faceRecogizeEnable":true,
        "cardReaderFunction":["fingerPrint",1,"face"],"cardReaderDescription":"reader"})";
    const auto capability = read<CardReaderCfgCap>(crossed);
    const auto values = read<CardReaderCfgPer>(crossed);

    EXPECT_THAT(written(capability),
                AllOf(HasSubstr(R"("cardReaderNo":{"@min":1,"@max":8},"enable":"",)"),
                      HasSubstr(R"("cardReaderFunction":{"@opt":""},"cardReaderDescription":{"@min":0,"@max":0},)"
                                R"("isSupportOfflineSendPermission":"true",)"),
                      HasSubstr(R"("defaultVerifyMode":{"@opt":""},"FPAlgorithmVersionCap":{"@min":1,"@max":3},)"
                                R"("cardReaderVersion":{"@min":0,"@max":0},"faceRecogizeEnable":{"@opt":""},)"
                                R"("enableReverseCardNo":"",)"),
                      Not(HasSubstr(R"("FPAlgorithmVersion")"))));
    EXPECT_EQ(capability.presentKeys.count("FPAlgorithmVersion"), 0U);

    EXPECT_THAT(written(values),
                AllOf(HasSubstr(R"({"enable":false,"okLedPolarity":"",)"),
                      HasSubstr(R"("cardReaderFunction":["fingerPrint","","face"],"cardReaderDescription":"reader",)"),
                      HasSubstr(R"("defaultVerifyMode":"","faceRecogizeEnable":1,"FPAlgorithmVersion":"v2",)"
                                R"("cardReaderVersion":"","enableReverseCardNo":false,)"),
                      Not(HasSubstr("cardReaderNo")), Not(HasSubstr("isSupportOfflineSendPermission")),
                      Not(HasSubstr("FPAlgorithmVersionCap"))));
    EXPECT_THAT(values.presentKeys, UnorderedElementsAre("FPAlgorithmVersion", "faceRecogizeEnable",
                                                         "cardReaderFunction", "cardReaderDescription"));
}

TEST(AccessDocuments, ACredentialStatusLosesItsDefaultOnlyToAStatusThatIsThere)
{
    auto status = read<CredDownloadStatus>(R"({"cardReaderStatusList":[5,{"cardReaderNo":3.6,"CREDENTIALSNO":"c"}],
        "recvStatus":0})");
    EXPECT_EQ(written(status), compact(R"({"cardReaderStatusList":[
        {"cardReaderNo":0,"cardReaderStatus":"","credentialsNo":"","credentialsType":0},
        {"cardReaderNo":3,"cardReaderStatus":"","credentialsNo":"c","credentialsType":0}],"recvStatus":""})"));
    EXPECT_THAT(status.cardReaderStatusList.at(0).presentKeys, IsEmpty());
    EXPECT_THAT(status.cardReaderStatusList.at(1).presentKeys, UnorderedElementsAre("cardReaderNo", "credentialsNo"));

    status.recvStatus = "50-3";
    status.fromJSON(parsed("{}").get());
    EXPECT_EQ(written(status), R"({"cardReaderStatusList":[],"recvStatus":"50-3"})");
}

TEST(AccessDocuments, AResponseStatusIsPrintedIndentedInItsOwnOrder)
{
    EXPECT_EQ(ResponseStatusRecord("").toString(), "{\n"
                                                   "\t\"requestURL\":\t\"\",\n"
                                                   "\t\"statusCode\":\t0,\n"
                                                   "\t\"statusString\":\t\"\",\n"
                                                   "\t\"subStatusCode\":\t\"\",\n"
                                                   "\t\"errorCode\":\t0,\n"
                                                   "\t\"errorMsg\":\t\"\"\n"
                                                   "}");

    ResponseStatusRecord status(R"([{"statusCode":200}])");
    status.parse(R"({"statusCode":"200","errorCode":4.7,"errorMsg":"Invalid Content"})");
    status.ignoreMode = ResponseStatusRecord::kWriteOnlyListed;
    status.ignoreItems = {"statusCode", "errorCode", "errorMsg"};
    EXPECT_EQ(compact(status.toString()), R"({"statusCode":0,"errorCode":4,"errorMsg":"Invalid Content"})");
}
