#include "MessageText.h"
#include "fuzz/MessageFuzzer.h"

#include <MessageRegistry.h>

namespace {

using namespace protocol;
using namespace test;

JSONTree rewrite(const MessageType& type, const cJSON* json)
{
    return JSONTree(type.make(json)->toJSON());
}

TEST(AllMessages, IncludeRecordsMessagesAndLeaves)
{
    for (const char* name : {"DeviceResponse", "ViewParam", "DoorNo"})
        EXPECT_THAT(allMessages(), testing::Contains(testing::Field(&MessageType::name, testing::StrEq(name))));
}

// Finds a row that was copied and still has the key or the member of its model.
TEST(AllMessages, GiveEachKeyAMemberOfItsOwn)
{
    for (const MessageType& type : allMessages()) {
        const JSONTree defaults = rewrite(type, nullptr);
        const JSONTree expected = rewrite(type, defaults.get());
        const std::vector<std::string> keys = keysOf(defaults);

        for (const std::string& key : keys) {
            EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << type.name << " writes twice: " << key;

            const JSONTree input(cJSON_Duplicate(defaults.get(), true));
            alter(*cJSON_GetObjectItemCaseSensitive(input.get(), key.c_str()));
            const JSONTree output = rewrite(type, input.get());
            const auto changed = [&](const std::string& other) {
                return !cJSON_Compare(findMember(*output, other.c_str()), findMember(*expected, other.c_str()), true);
            };
            for (const std::string& other : keys)
                EXPECT_TRUE(other == key || !changed(other)) << type.name << ": " << key << " changes " << other;
        }
    }
}

// The host's messages and the pass-through documents hold only texts, flags, lists, nested structs and 32-bit
// numbers, but for the size of a download. A member of another kind or width, or a row that converts, reads
// one of these values differently.
TEST(AllMessages, HostAndPassThroughMessagesReadAWrongTypeByTheKindOfTheirMember)
{
    const struct {
        int writtenType;
        const char* given;
        const char* taken; // null: the member keeps its value
    } cases[] = {
        {cJSON_Number, "4294967296", "2147483647"},
        {cJSON_Number, "-2.9", "-2"},
        {cJSON_Number, R"("12")", "0"},
        {cJSON_String, "7", R"("")"},
        {cJSON_String, R"({"a":"b"})", R"("")"},
        {cJSON_False, "1.5", "true"},
        {cJSON_False, "2", "false"},
        {cJSON_False, R"("true")", "false"},
        {cJSON_Array, R"("x")", "[]"},
        {cJSON_Array, "null", "[]"},
        {cJSON_Object, "5", nullptr},
    };
    const auto isSixtyFourBits = [](const MessageType& type, const std::string& key) {
        return std::string_view(type.name) == "ProgressD" && key == "fileSize";
    };

    size_t checked = 0;
    for (const MessageType& type : allMessages()) {
        if (std::string_view(type.folder) != "Host" && std::string_view(type.folder) != "PassThrough")
            continue;
        ++checked;
        const JSONTree defaults = rewrite(type, nullptr);
        for (const std::string& key : keysOf(defaults)) {
            const int writtenType = cJSON_GetObjectItemCaseSensitive(defaults.get(), key.c_str())->type & 0xFF;
            for (const auto& [caseType, given, taken] : cases) {
                if (caseType != writtenType)
                    continue;
                const JSONTree input(cJSON_Duplicate(defaults.get(), true));
                cJSON_ReplaceItemInObjectCaseSensitive(input.get(), key.c_str(), parseJSON(given).release());
                const JSONTree expected(cJSON_Duplicate(defaults.get(), true));
                const bool wide = isSixtyFourBits(type, key) && std::string_view(given) == "4294967296";
                if (taken)
                    cJSON_ReplaceItemInObjectCaseSensitive(expected.get(), key.c_str(),
                                                           parseJSON(wide ? given : taken).release());
                EXPECT_EQ(printJSON(rewrite(type, input.get()).get()), printJSON(expected.get()))
                    << type.name << " given " << given << " under " << key;
            }
        }
    }
    EXPECT_GT(checked, 0U) << "no message of those folders is registered";
}

TEST(AllMessages, SurviveEveryJsonTypeAsTheRootAndUnderEveryKey)
{
    const std::string values[] = {"null", "true", "-1e999", R"("%s%n")", R"([1,"a",[],{}])", R"({"a":{"a":null}})"};
    for (size_t index = 0; index < allMessages().size(); ++index) {
        const std::vector<std::string> keys = keysOf(rewrite(allMessages()[index], nullptr));
        for (const std::string& value : values) {
            std::string members;
            for (const std::string& key : keys)
                members += (members.empty() ? "\"" : ",\"") + key + "\":" + value;

            for (const std::string& text : {value, '{' + members + '}'}) {
                const std::string input = fuzzInput(index, text);
                LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
            }
        }
    }
}

} // namespace
