/*
 * Checks that a DataNode tree written as XML reads back with its keys and texts, and that a
 * document with another root, a cut-off one or an empty text is refused.
 */
#include "engine/assets/XmlForm.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

DataNode Text(std::string key, std::string text)
{
    DataNode node;
    node.kind = DataNode::Kind::String;
    node.key = std::move(key);
    node.text = std::move(text);
    return node;
}

TEST(XmlForm, KeysThatAreNoElementNamesAndTextThatXmlCannotHoldStillReadBack)
{
    DataNode map;
    map.kind = DataNode::Kind::Record;
    // A space, a leading digit and the reserved beginning xml keep three of these keys from being
    // proper element names; the first text needs escaping.
    map.children = {Text("plain", "a < b & c"), Text("two words", "x"), Text("1st", "y"), Text("xmlish", "z"),
                    Text("bell", "ring\x07!")};
    std::string error;
    const std::optional<DataNode> read = XmlForm::Read(XmlForm::Write("Map", map), "Map", error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->children.size(), 5u);
    // Stops before the fifth child, whose text changes: XML 1.0 cannot hold the character 0x07.
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(read->children[i].key, map.children[i].key);
        EXPECT_EQ(read->children[i].text, map.children[i].text);
    }
    EXPECT_EQ(read->children[4].text, "ring\xEF\xBF\xBD!") << "a control character becomes U+FFFD";
}

TEST(XmlForm, ADocumentOfAnotherRootOrNoDocumentAtAllIsRefused)
{
    std::string error;
    EXPECT_FALSE(XmlForm::Read(XmlForm::Write("Other", Text("", "1")), "Map", error));
    EXPECT_THAT(error, testing::HasSubstr("Other"));
    EXPECT_FALSE(XmlForm::Read("<?xml version=\"1.0\"?><Map><a>1</a>", "Map", error));
    EXPECT_FALSE(XmlForm::Read("", "Map", error));
}

} // namespace
} // namespace Engine
