/*
 * Pins down the JSON reader and writer by the trees, texts and error messages they produce. Most
 * tests parse a text through ParseOrFail and look at the DataNode tree, or write a tree and
 * compare the exact text; the round-trip tests chain both. Number and String build leaf nodes by
 * hand, so the writer can be given values without going through the parser. Error messages are
 * compared word for word, so a new wording in the parser needs the same change here. The tests
 * share no state and may run in any order.
 */
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::DataNode;
namespace Json = Engine::Json;

namespace
{

// The number is not checked against the kind, so a caller may pair Bool with 1 or Float with NaN.
// A float argument widens to double without changing its value.
DataNode Number(DataNode::Kind kind, double value)
{
    DataNode node;
    node.kind = kind;
    node.number = value;
    return node;
}

DataNode String(std::string text)
{
    DataNode node;
    node.kind = DataNode::Kind::String;
    node.text = std::move(text);
    return node;
}

// A failed parse is recorded with the parser's message but does not stop the test: the caller goes
// on with a default node, which is of kind Null.
DataNode ParseOrFail(std::string_view text)
{
    std::string error;
    auto node = Json::Parse(text, error);
    EXPECT_TRUE(node.has_value()) << error;
    return node.value_or(DataNode{});
}

} // namespace

TEST(Json, ReadsEveryKindWithCommentsAndKeepsOrder)
{
    const DataNode root = ParseOrFail("\xEF\xBB\xBF// a scene\n"
                                      "{\"b\": [1, -2.5, 1e3, true, false, null], /* in between */\n"
                                      " \"a\": {\"name\": \"Door \\\"A\\\"\\n\\u00e9\\ud83d\\ude00\"}, \"empty\": {}}\n"
                                      "// the end");
    ASSERT_EQ(root.kind, DataNode::Kind::Record);
    // Asserted rather than expected, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].key, "b");
    EXPECT_EQ(root.children[1].key, "a");

    const DataNode& list = *root.Find("b");
    ASSERT_EQ(list.children.size(), 6u);
    EXPECT_EQ(list.children[0].kind, DataNode::Kind::Integer);
    EXPECT_EQ(list.children[1].kind, DataNode::Kind::Double);
    EXPECT_EQ(list.children[1].number, -2.5);
    // An exponent makes the number a Double, although 1e3 is the whole number 1000.
    EXPECT_EQ(list.children[2].kind, DataNode::Kind::Double);
    EXPECT_EQ(list.children[2].number, 1000);
    EXPECT_EQ(list.children[3].kind, DataNode::Kind::Bool);
    // A Bool keeps its value in number: 1 for true, 0 for false.
    EXPECT_EQ(list.children[3].number, 1);
    EXPECT_EQ(list.children[4].number, 0);
    EXPECT_EQ(list.children[5].kind, DataNode::Kind::Null);

    EXPECT_EQ(root.Find("a")->Find("name")->text, "Door \"A\"\né😀");
    EXPECT_EQ(root.Find("empty")->kind, DataNode::Kind::Record);
    EXPECT_EQ(root.Find("missing"), nullptr);
    EXPECT_EQ(list.Find("b"), nullptr); // a list has no keys
}

TEST(Json, IntegersStayExactUpTo2To53)
{
    // 9007199254740992 is 2^53, the end of the range in which a double holds every whole number.
    // 9007199254740993 has no double of its own and becomes its neighbour ending in 2, so it is
    // marked Double and is written back with that last digit changed.
    const DataNode list = ParseOrFail("[9007199254740992, -9007199254740992, 9007199254740993, 123456789012]");
    EXPECT_EQ(list.children[0].kind, DataNode::Kind::Integer);
    EXPECT_EQ(list.children[0].number, 9007199254740992.0);
    EXPECT_EQ(list.children[1].kind, DataNode::Kind::Integer);
    EXPECT_EQ(list.children[2].kind, DataNode::Kind::Double); // beyond: no longer exact
    EXPECT_EQ(Json::Write(list), "[9007199254740992,-9007199254740992,9007199254740992,123456789012]");
}

TEST(Json, WritesNumbersAsTheShortestTextThatReadsBack)
{
    using Kind = DataNode::Kind;
    struct Case
    {
        DataNode node;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The kind decides how many digits are needed: 1.f / 3 takes eight to read back as the same
    // float, 1.0 / 3 takes sixteen to read back as the same double. JSON has no literal for NaN or
    // the infinities, so these are written as quoted text.
    const Case cases[] = {
        {Number(Kind::Float, 0.1f), "0.1"},
        {Number(Kind::Float, 1.f / 3), "0.33333334"},
        {Number(Kind::Float, 16777216.f), "16777216"},
        {Number(Kind::Float, 1.5e20f), "1.5e+20"},
        {Number(Kind::Float, 1e-45f), "1e-45"},
        {Number(Kind::Double, 0.1), "0.1"},
        {Number(Kind::Double, 1.0 / 3), "0.3333333333333333"},
        {Number(Kind::Integer, -42), "-42"},
        {Number(Kind::Float, nan), "\"NaN\""},
        {Number(Kind::Float, infinity), "\"Infinity\""},
        {Number(Kind::Double, -infinity), "\"-Infinity\""},
        {Number(Kind::Bool, 1), "true"},
        {DataNode{}, "null"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Json::Write(c.node), c.text);
        // NaN and infinity are left out because they are written in quotes and would read back as
        // text. Both sides are narrowed to float, since the text 0.1 reads as the double 0.1,
        // which is not equal to 0.1f widened to double.
        if (c.node.kind == Kind::Float && std::isfinite(c.node.number))
        {
            const DataNode back = ParseOrFail(c.text);
            EXPECT_EQ(static_cast<float>(back.number), static_cast<float>(c.node.number)) << c.text;
        }
    }
}

TEST(Json, StringsRoundTripAndInvalidUtf8BecomesReplacement)
{
    // The zero byte is added as a string of one character, because a plain literal would end at
    // it.
    const std::string awkward = "quote \" backslash \\ tab \t bell \x07 nul " + std::string(1, '\0') + " é 😀";
    EXPECT_EQ(ParseOrFail(Json::Write(String(awkward))).text, awkward);

    // The literal is split because a hexadecimal escape swallows all hexadecimal digits that
    // follow, and b is one. 0xFF never occurs in UTF-8 and 0xC3 begins a two-byte sequence that is
    // cut off here; each becomes one U+FFFD.
    EXPECT_EQ(Json::Write(String("a\xFF"
                                 "b\xC3")),
              "\"a\uFFFDb\uFFFD\"");
    // ED A0 80 is the surrogate U+D800 in the bit pattern of UTF-8, which the encoding forbids.
    // Each of its three bytes is replaced separately, hence three U+FFFD after the b.
    EXPECT_EQ(ParseOrFail("\"a\xFF"
                          "b\xED\xA0\x80\"")
                  .text,
              "a\uFFFDb\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(ParseOrFail("\"\\ud800x\"").text, "\uFFFDx"); // half of a surrogate pair
}

TEST(Json, RecordsRoundTripWithKeysInOrder)
{
    // The keys are out of alphabetical order, so sorting them would be noticed, and the text has
    // no spaces because Write adds none.
    const char* text = R"({"z":1,"a":[{"k":"v"},[],{}],"m":{"n":{"o":false}},"s":"\u0001"})";
    EXPECT_EQ(Json::Write(ParseOrFail(text)), text);
}

TEST(Json, ErrorsGiveTheLineAndWhatWasExpected)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 1: expected a value, found the end of the text"},
        {"{\n\"a\": 1,\n}", "line 3: expected a field name in quotes, found '}'"},
        {"{\"a\" 1}", "line 1: expected ':' after \"a\", found '1'"},
        {"[1\n\n 2]", "line 3: expected ',' or ']', found '2'"},
        {"{\"a\": 1 \"b\": 2}", "line 1: expected ',' or '}', found '\"'"},
        {"{\"a\": tru}", "line 1: expected a value, found 't'"},
        {"[1,]", "line 1: expected a value, found ']'"},
        {"[01]", "line 1: expected ',' or ']', found '1'"},
        {"-", "line 1: expected a digit, found the end of the text"},
        {"1.e5", "line 1: expected a digit, found 'e'"},
        {"[1e999]", "line 1: the number 1e999 is too large"},
        {"1 2", "line 1: expected the end of the text, found '2'"},
        {"{} }", "line 1: expected the end of the text, found '}'"},
        {"\n\"abc", "line 2: the text opened on line 2 has no closing quote"},
        {"\"a\nb\"", "line 1: expected a closing quote, found the end of the line"},
        {"\"a\\x\"", "line 1: expected an escape such as \\n, \\\" or \\u0041, found 'x'"},
        {"\"\\u12G4\"", "line 1: expected four hexadecimal digits after \\u, found 'G'"},
        {"\n/* open\n\n", "line 4: the comment opened on line 2 is never closed"},
        {"[\x01]", "line 1: expected a value, found byte 0x01"},
        {"{'a': 1}", "line 1: expected a field name in quotes, found '''"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, error).has_value()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(Json, RefusesTreesDeeperThanTheLimit)
{
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
    };
    std::string error;
    EXPECT_TRUE(Json::Parse(nested(DataNode::maxDepth), error).has_value()) << error;
    // These brackets are well formed and only one level deeper than the text accepted above, so
    // depth alone can be the reason for refusing them.
    EXPECT_FALSE(Json::Parse(nested(DataNode::maxDepth + 1), error).has_value());
    EXPECT_EQ(error, "line 1: nested deeper than 200 levels");
    // Far deeper input must fail the same way, not overflow the stack.
    EXPECT_FALSE(Json::Parse(std::string(1000000, '['), error).has_value());
}
