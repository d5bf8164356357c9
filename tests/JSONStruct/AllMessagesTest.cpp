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
