#include "MessageText.h"

#include <JSONStruct/HTTP/HTTPCommonJSONStruct.h>
#include <JSONStruct/StringFunctions.h>
#include <JSONStruct/Views/ViewMessages.h>
#include <support/Environment.h>
#include <support/Printers.h>

#include <rapidjson/document.h>

namespace {

using namespace protocol;
using namespace test;
using Bedrock::Error::ErrorCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Counter : IRJSONStruct {
    void fromJSON(const rapidjson::Value& value) override { count = value["count"].GetInt(); }
    rapidjson::Value& toJSON(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator) const override
    {
        return value.AddMember("count", count, allocator);
    }

    int count = 0;
};

TEST(StringFunctions, SplitAndConvert)
{
    std::vector<std::string> pieces{"old"};
    SplitString(pieces, ",open,, close,", ',');
    EXPECT_THAT(pieces, ElementsAre("open", " close"));

    EXPECT_EQ(StringToNumber(" \t-12,5"), -12);
    EXPECT_EQ(StringToNumber("x1"), 0);
    EXPECT_EQ(StringToNumber(""), 0);
    EXPECT_EQ(StringToNumber("99999999999"), INT32_MAX);
}

TEST(ErrorCodeText, NeedsExactlyTwoPieces)
{
    EXPECT_EQ(ErrorCode2Str({-1, 2}), "-1-2");
    EXPECT_EQ(Str2ErrorCode("-17--3-"), (ErrorCode{17, 3}));
    EXPECT_EQ(Str2ErrorCode("two-words"), ErrorCode{});
    EXPECT_EQ(Str2ErrorCode("1-2-3"), ErrorCode{});

    EXPECT_THAT(logText().toStdString(), HasSubstr("Invalid return code. code: [1-2-3]."));
    EXPECT_THAT(logText().toStdString(), Not(HasSubstr("two-words")));
}

TEST(Envelope, ReadsKeysInAnyCaseAndKeepsWhatIsAbsent)
{
    ReturnData envelope(std::make_shared<ViewResult>());
    ASSERT_TRUE(envelope.Parse(R"({"CODE":"17-3","Msg":"busy","data":{"guid":"g"}})"));
    ASSERT_TRUE(envelope.Parse("[]"));
    EXPECT_EQ(compact(envelope.ToString()), R"({"code":"17-3","msg":"busy","data":{"guid":"g","name":""}})");

    envelope.data.reset();
    ASSERT_TRUE(envelope.Parse(R"({"code":17,"msg":1,"data":{}})"));
    EXPECT_EQ(envelope.ToString(), "{\n\t\"code\":\t\"0-0\",\n\t\"msg\":\t\"\"\n}");
}

TEST(Envelope, OverRapidJsonReadsExactKeysAndOnlyObjects)
{
    RJReturnData envelope(std::make_shared<Counter>());
    ASSERT_TRUE(envelope.parse(R"({"code":"17-3","msg":"busy","data":{"count":4}})"));
    for (const char* text : {R"({"CODE":"1-1","MSG":"x","data":[1]})", "[1]", "7", "null"})
        EXPECT_TRUE(envelope.parse(text)) << text;
    EXPECT_EQ(envelope.toString(), R"({"code":"17-3","msg":"busy","data":{"count":4}})");

    envelope.data.reset();
    ASSERT_TRUE(envelope.parse(R"({"code":17,"msg":1,"data":{}})"));
    EXPECT_EQ(envelope.toString(), R"({"code":"0-0","msg":""})");
}

TEST(Envelope, OverRapidJsonRefusesAnExponentThatWouldCrashTheParser)
{
    RJReturnData envelope;

    EXPECT_FALSE(envelope.parse(R"({"a":0.00000000000001e-2147483639})"));
    EXPECT_TRUE(envelope.parse(R"({"a":0.00000000000001e-214748363, "msg":"7e-2147483639"})"));
}

TEST(Envelope, RefusesBrokenTextAndLogsOnlyWhereItBroke)
{
    ReturnData envelope;
    RJReturnData rapidEnvelope;
    for (const std::string& text :
         {std::string(R"({"msg":"hunter2","a":?"hunter2"})"), std::string(1'000'000, '['), std::string()}) {
        EXPECT_FALSE(envelope.Parse(text));
        EXPECT_FALSE(rapidEnvelope.parse(text));
    }

    EXPECT_EQ(envelope.msg + rapidEnvelope.msg, "");
    const std::string log = logText().toStdString();
    EXPECT_THAT(log, HasSubstr("Error info: [offset 21]."));
    EXPECT_THAT(log, HasSubstr("ErrorOffset=21,"));
    EXPECT_THAT(log, Not(HasSubstr("hunter2")));
}

} // namespace
