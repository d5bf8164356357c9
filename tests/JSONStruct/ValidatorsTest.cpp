/*
 * Runs the validation rules one by one, and then whole requests through verdict. A rule returns
 * whether it holds and takes a string for its error text; the tests compare both at once, as
 * "holds:" or "fails:" followed by the text. Because the string contains "stale" before each rule,
 * the result also shows whether the rule cleared, replaced or left it.
 */
#include "MessageText.h"

#include <JSONStruct/Devices/AlarmOutputMessages.h>
#include <JSONStruct/Doors/DoorControlMessages.h>
#include <JSONStruct/Validators.h>

namespace {

using namespace protocol;
using namespace test;

// A rule is called as the argument of outcome, so it has run by the time the exchange takes its
// text and puts "stale" back for the next one.
class Validators : public testing::Test {
protected:
    // The result and the error text of the last rule, which then finds a stale text again.
    std::string outcome(bool holds) { return (holds ? "holds:" : "fails:") + std::exchange(error, "stale"); }

    std::string error = "stale";
};

TEST_F(Validators, CheckValues)
{
    EXPECT_EQ(outcome(checkEnumValue(error, "k", 2, {1, 2})), "holds:");
    EXPECT_EQ(outcome(checkEnumValue(error, "k", 3, {1, 2})), "fails:Unknown k value.");
    EXPECT_EQ(outcome(checkRange(error, "k", 0, 1, 65535)), "fails:k is lesser than 1.");
    EXPECT_EQ(outcome(checkRange(error, "k", 65536, 1, 65535)), "fails:k is greater than 65535.");
    // Both bounds belong to the range. Unlike checkEnumValue, checkRange leaves the text alone
    // when it holds.
    EXPECT_EQ(outcome(checkRange(error, "k", 1, 1, 1)), "holds:stale");
    // Where char is signed, '\xE4' is -28 and so lies below 'A', which the text gives as the
    // number 65.
    EXPECT_EQ(outcome(checkRange(error, "k", '\xE4', 'A', 'Z')), "fails:k is lesser than 65.");
}

TEST_F(Validators, CheckThatFieldsWereRead)
{
    DoorControl request;
    request.cmd = "OPEN";
    // Assigning cmd in code does not count: presence is recorded while reading JSON.
    EXPECT_EQ(outcome(checkAnyFieldExist(error, request)), "fails:no field exist!");
    // With false as the last argument the rule still fails, but its text is empty.
    EXPECT_EQ(outcome(checkFieldExist(error, request, "cmd", false)), "fails:");
    EXPECT_EQ(outcome(checkFieldsExist(error, request, {})), "holds:");

    // A key counts as present whatever its value, null included, and "CMD" satisfies "cmd".
    request.fromJSON(parsed(R"({"CMD":null})").get());
    EXPECT_EQ(outcome(checkAnyFieldExist(error, request)), "holds:");
    // Both guidList and x are absent; the first in the list is reported.
    EXPECT_EQ(outcome(checkFieldsExist(error, request, {"cmd", "guidList", "x"})), "fails:guidList field not exist!");
}

TEST_F(Validators, CheckNames)
{
    EXPECT_EQ(outcome(checkInvalidChar(error, "k", "Gate")), "holds:stale");
    EXPECT_EQ(outcome(checkName(error, "k", std::string(32, 'a'))), "holds:");
    // The limit is in bytes: 31 letters and an é, two bytes in UTF-8, make 33.
    EXPECT_EQ(outcome(checkName(error, "k", std::string(31, 'a') + "é")), "fails:k length is greater than 32.");
    EXPECT_EQ(outcome(checkName(error, "k", "")), "fails:k can't be empty!");
    EXPECT_EQ(outcome(checkName(error, "k", "a/b")), "fails:k contain invalid char [/:*?\xA1\xB0<>|].");
}

TEST_F(Validators, CheckFormatsWithoutThrowingOrOverflowingTheStack)
{
    EXPECT_EQ(outcome(checkFormat(error, "k", "abc", "[a-c]{3}")), "holds:");
    EXPECT_EQ(outcome(checkFormat(error, "k", "", "^.{1,64}$")), "fails:k can't be empty!");
    // The pattern has to cover the whole text; matching just the first three letters is not
    // enough.
    EXPECT_EQ(outcome(checkFormat(error, "k", "abcd", "[a-c]{3}")), "fails:k not match format!");
    // A malformed pattern is reported as a mismatch and must not let an exception out.
    EXPECT_EQ(outcome(checkFormat(error, "k", "a", "([")), "fails:k not match format!");
    EXPECT_EQ(outcome(checkFormat(error, "k", std::string(kMaxFormattedBytes, 'a'), "(a|b)*")), "holds:");
    // A matcher that recurses for each character could exhaust the stack here. The text has no c,
    // so a mismatch is the right answer however it is reached.
    EXPECT_EQ(outcome(checkFormat(error, "k", std::string(1'000'000, 'a'), "(a|b)*c")), "fails:k not match format!");
}

TEST_F(Validators, ARequestReportsTheFirstRuleThatFails)
{
    // Two rules are broken here, the missing cmd and the empty guidList, and cmd is reported
    // because it is checked first.
    EXPECT_EQ(verdict<DoorControl>(R"({"guidList":[]})"), "cmd field not exist!");
    EXPECT_EQ(verdict<DoorControl>(R"({"cmd":""})"), "cmd can't be empty!");
    EXPECT_EQ(verdict<DoorControl>(R"({"cmd":"open"})"), "Unknown cmd value.");
    EXPECT_EQ(verdict<DoorControl>(R"({"cmd":"CLOSE"})"), "guidList field not exist!");
    EXPECT_EQ(verdict<DoorControl>(R"({"cmd":"ALWAYSOPEN","guidList":[]})"), "guidList can't be empty!");
    // Only the list itself must not be empty; an empty guid inside it is accepted.
    EXPECT_EQ(verdict<DoorControl>(R"({"cmd":"ALWAYSCLOSE","guidList":[""]})"), "valid");

    EXPECT_EQ(verdict<AlarmOutputControl>(R"({"alarmOutPort":2})"), "enable field not exist!");
    // A value of false still counts as present, and alarmOutPort may be left out.
    EXPECT_EQ(verdict<AlarmOutputControl>(R"({"enable":false})"), "valid");
}

} // namespace
