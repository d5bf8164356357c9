#include "MessageText.h"

#include <JSONStruct/CapabilityLeaves.h>

#include <map>

namespace {

using namespace protocol;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Label : IReturnData {
    JSON_RECORD(Label);

    std::string key = "none";
    int32_t value = -1;

    void describe(Fields& field) override
    {
        field("key", key);
        field("value", value);
    }
};

struct Box : IInboundData {
    JSON_MESSAGE(Box, "box");

    std::string viewName = "unnamed";
    Label label;
    std::vector<Label> labels;

    void describe(Fields& field) override
    {
        field("viewName", viewName);
        field("label", label);
        field("labels", labels);
    }
};

// A struct whose rows the test supplies.
struct Table : IReturnData {
    explicit Table(std::function<void(Fields&)> table) : rows(std::move(table)) {}

    void describe(Fields& field) override { rows(field); }
    Table& read(const std::string& text)
    {
        fromJSON(parsed(text).get());
        return *this;
    }

    std::function<void(Fields&)> rows;
};

// Each case is an item that is read into a member holding `initial`, and the item that is then written.
template <class T, class... Converter>
void expectRewrites(T initial, const std::map<std::string, std::string>& cases, const Converter&... conversion)
{
    for (const auto& [input, output] : cases) {
        T member = initial;
        Table table([&](Fields& field) { field("k", member, conversion...); });
        EXPECT_EQ(written(table.read("{\"k\":" + input + '}')), "{\"k\":" + output + '}') << input;
        EXPECT_THAT(table.presentKeys, ElementsAre("k"));
    }
}

TEST(JSONMechanism, ReadsEveryKindOfMemberFromAnyItem)
{
    expectRewrites<std::string>("old", {{R"("é")", R"("é")"}, {"5", R"("")"}, {"null", R"("")"}, {"{}", R"("")"}});
    expectRewrites<int32_t>(
        9, {{"-2.9", "-2"}, {"1e12", "2147483647"}, {"-1e12", "-2147483648"}, {"true", "1"}, {R"("7")", "0"}});
    expectRewrites<uint32_t>(9, {{"3.9", "3"}, {"-1", "4294967295"}});
    expectRewrites<int64_t>(9, {{"5000000000.7", "5000000000"}, {"true", "0"}});
    expectRewrites<float>(9, {{"36.6", "36.5999984741211"}, {"true", "0"}});
    expectRewrites<double>(9, {{"36.6", "36.6"}, {R"("1")", "0"}});
    expectRewrites<bool>(false, {{"true", "true"}, {"1", "true"}, {"1.5", "true"}});
    expectRewrites<bool>(true, {{"false", "false"}, {"2", "false"}, {R"("true")", "false"}, {"null", "false"}});

    expectRewrites<std::vector<std::string>>({"old"}, {{R"(["a",1,null])", R"(["a","",""])"}, {R"("a")", "[]"}});
    expectRewrites<std::vector<int32_t>>({9}, {{R"([1,"2",3])", "[1,0,3]"}, {R"({"a":4,"b":5})", "[4,5]"}});
    expectRewrites<std::vector<bool>>({true}, {{"[true,2,1]", "[true,false,true]"}});
    expectRewrites<std::vector<Label>>(
        {}, {{R"([5,{"value":2}])", R"([{"key":"none","value":-1},{"key":"none","value":2}])"}});
}

TEST(JSONMechanism, HoldsA64BitMemberWithinItsRange)
{
    EXPECT_EQ(int64Of(*parsed("1e999")), INT64_MAX);
    EXPECT_EQ(int64Of(*parsed("-1e30")), INT64_MIN);
}

TEST(JSONMechanism, ReadsATrueThatWasBuiltInMemory)
{
    bool flag = true;
    int32_t number = 0;
    Table flagged([&](Fields& field) { field("k", flag); });
    const JSONTree tree(flagged.toJSON());

    flag = false;
    flagged.fromJSON(tree.get());
    Table([&](Fields& field) { field("k", number); }).fromJSON(tree.get());

    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 1);
}

TEST(JSONMechanism, TakesTheFirstKeyThatMatchesInAnyCaseAndRecordsItsOwnSpelling)
{
    const auto box = read<Box>(R"({"viewName ":"blank","view":"short","VIEWNAME":"first","viewName":"second"})");

    EXPECT_EQ(box.viewName, "first");
    EXPECT_THAT(box.presentKeys, ElementsAre("viewName"));
}

TEST(JSONMechanism, ASecondReadEmptiesListsAndKeepsTheRest)
{
    auto box = read<Box>(R"({"viewName":"v","label":{"key":"a"},"labels":[{}]})");
    box.fromJSON(nullptr);
    EXPECT_EQ(box.labels.size(), 1u);

    box.fromJSON(parsed(R"({"label":{"value":2}})").get());

    const Box copy = box;
    EXPECT_EQ(written(copy), R"({"viewName":"v","label":{"key":"a","value":2},"labels":[]})");
    EXPECT_THAT(copy.presentKeys, UnorderedElementsAre("viewName", "label", "labels"));
    EXPECT_THAT(copy.label.presentKeys, UnorderedElementsAre("key", "value"));
}

TEST(JSONMechanism, ANestedMemberGivenSomethingElseThanAnObjectIsFoundButKeepsItsValues)
{
    for (const char* item : {"5", R"("b")", "null", R"([{"key":"b"}])"}) {
        Box box;
        box.label.key = "a";
        box.fromJSON(parsed(std::string(R"({"LABEL":)") + item + '}').get());

        EXPECT_EQ(written(box.label), R"({"key":"a","value":-1})") << item;
        EXPECT_THAT(box.presentKeys, ElementsAre("label")) << item;
        EXPECT_THAT(box.label.presentKeys, IsEmpty()) << item;
    }
}

TEST(JSONMechanism, TheFilterGovernsOnlyTheKeysOfItsOwnStruct)
{
    const struct {
        int32_t mode;
        std::vector<std::string> keys;
        const char* expected;
    } cases[] = {
        {0, {"label", "key", "VIEWNAME"}, R"({"viewName":"unnamed","labels":[{"key":"none"}]})"},
        {1, {"labels"}, R"({"labels":[{"key":"none"}]})"},
        {1, {}, "{}"},
        {2, {"label"}, R"({"viewName":"unnamed","label":{"key":"none","value":-1},"labels":[{"key":"none"}]})"},
    };
    for (const auto& [mode, keys, expected] : cases) {
        Box box;
        box.labels.emplace_back().ignoreItems = {"value"};
        box.ignoreMode = mode;
        box.ignoreItems = keys;
        EXPECT_EQ(written(box), expected);
    }
}

TEST(JSONMechanism, TheBuildersAskTheFilterWhichNeverLeavesOutTheEmptyKey)
{
    SerializationIgnoreItemFeatures filter;
    filter.ignoreMode = SerializationIgnoreItemFeatures::kWriteOnlyListed;
    filter.ignoreItems = {"b", "n"};
    const JSONTree object(cJSON_CreateObject());

    filter.addBoolItem(object.get(), "b", true);
    filter.addStringItem(object.get(), "s", "left out");
    filter.addNumberItem(object.get(), "n", 1.5);
    filter.addStringItem(object.get(), "", "kept");

    EXPECT_EQ(printJSON(object.get()), R"({"b":true,"n":1.5,"":"kept"})");
    EXPECT_FALSE(filter.isItemIgnored(nullptr));
}

TEST(JSONMechanism, ConvertsMembersThatArriveInAnotherType)
{
    expectRewrites<int32_t>(9, {{R"(" -250ms")", "-250"}, {R"("x")", "0"}, {"7", "7"}, {"true", "1"}}, kIntFromText);
    expectRewrites<int32_t>(9, {{R"("+4")", "4"}, {"7.5", "7"}, {"true", "0"}}, kIntFromTextOrNumber);
    expectRewrites<std::string>("", {{"-12.5", R"("-12")"}, {R"("pir")", R"("pir")"}, {"null", R"("0")"}},
                                kTextFromInt32);
    expectRewrites<std::string>("", {{"5e9", R"("5000000000")"}, {R"("12")", R"("12")"}}, kTextFromInt64);
    expectRewrites(false, {{R"("true")", R"("true")"}, {R"("True")", "false"}, {"true", "false"}}, kFlagAsText);
    expectRewrites(true, {{R"("false")", R"("true")"}}, kFlagAsText);
    expectRewrites(false, {{R"("true")", "true"}, {"true", "true"}, {"1", "false"}}, kFlagFromText);
    expectRewrites(true, {{"false", "true"}}, kFlagFromText);
    expectRewrites(false, {{"null", "true"}, {"0", "true"}, {"{}", "true"}, {"false", "false"}}, kFlagFromPresence);
}

TEST(JSONMechanism, CarriesAMapAsAnArrayOfRecordsInKeyOrder)
{
    using Map = std::map<std::string, int32_t>;
    expectRewrites(Map{{"old", 1}},
                   {{R"([{"key":"z","value":1},{"key":"a"},{"key":"z","value":3}])",
                     R"([{"key":"a","value":-1},{"key":"z","value":3}])"}},
                   kKeyedList<Map, Label, &Label::key, &Label::value>);
}

TEST(JSONMechanism, RowsCanBeWrittenElsewhereUnderAnotherKeyOrNotAtAll)
{
    int32_t n[6] = {};
    Table table([&](Fields& field) {
        field("a", n[0]).writtenBefore("e");
        field("b", n[1]).writtenAs("B");
        field("c", n[2]).neverWritten();
        field("d", n[3]).writtenIf(n[3] != 0);
        field("e", n[4]).unrecorded();
        field("f", n[5]).writtenBefore("b");
    });
    EXPECT_EQ(written(table), R"({"f":0,"B":0,"a":0,"e":0})");

    table.read(R"({"b":2,"c":3,"d":4,"e":5})").ignoreItems = {"B"};
    EXPECT_EQ(written(table), R"({"f":0,"d":4,"a":0,"e":5})");
    EXPECT_THAT(table.presentKeys, UnorderedElementsAre("b", "c", "d"));
}

TEST(JSONMechanism, AListCanAppendAndAStructCanRecordNothing)
{
    std::vector<int32_t> list;
    std::vector<size_t> sizesSeen;
    Table table([&](Fields& field) {
        field.recordNoKeys();
        field("k", list).appending().afterRead([&] { sizesSeen.push_back(list.size()); });
    });

    table.read(R"({"k":[1]})").read("{}").read(R"({"k":[2,3]})");

    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    EXPECT_THAT(sizesSeen, ElementsAre(1, 3));
    EXPECT_THAT(table.presentKeys, IsEmpty());
}

TEST(JSONMechanism, AListCanBeTheWholeDocument)
{
    std::vector<int32_t> list{9};
    Table bareIn([&](Fields& field) { field("k", list).readFromRoot(); });
    Table bareBothWays([&](Fields& field) { field("k", list).readFromRoot().writtenAsRoot(); });

    EXPECT_EQ(written(bareIn.read("[1,2]")), R"({"k":[1,2]})");
    EXPECT_EQ(written(bareBothWays.read("[3]")), "[3]");
    EXPECT_THAT(bareIn.presentKeys, IsEmpty());
}

CAPABILITY_LEAF(Plain, Range, "plain");
CAPABILITY_LEAF(At, AtRange, "at");
CAPABILITY_LEAF(Either, FallbackRange, "either");
CAPABILITY_LEAF(PlainList, Options, "plainList");
CAPABILITY_LEAF(AtList, AtOptions, "atList");
CAPABILITY_LEAF(EitherList, FallbackOptions, "eitherList");

TEST(JSONMechanism, EachLeafShapeReadsItsOwnSpelling)
{
    const std::string text = R"({"@min":1,"min":2,"@max":3,"@opt":"a,b"})";

    EXPECT_EQ(rewritten<Plain>(text), R"({"min":2,"max":0})");
    EXPECT_EQ(rewritten<At>(text), R"({"@min":1,"@max":3})");
    EXPECT_EQ(rewritten<Either>(text), R"({"min":2,"max":3})");
    EXPECT_EQ(rewritten<PlainList>(text), R"({"opt":""})");
    EXPECT_EQ(rewritten<AtList>(text), R"({"@opt":"a,b"})");
    EXPECT_EQ(rewritten<EitherList>(text), R"({"opt":"a,b"})");
    EXPECT_THAT(read<Either>(text).presentKeys, UnorderedElementsAre("min", "max"));
    EXPECT_STREQ(Either().name(), "either");
}

} // namespace
