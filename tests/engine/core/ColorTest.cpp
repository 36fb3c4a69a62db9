/*
 * Checks that colours are read from hex text and from names, that other text is refused, and that
 * written hex reads back the same.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

using Engine::Color;

TEST(Color, ParsesHexInFourLengthsAndCommonNames)
{
    struct Case
    {
        const char* text;
        Color expected;
    };
    // In the short forms a digit counts as doubled: 8 is read as 88, and 136 / 255 = 8 / 15.
    const Case cases[] = {
        {"#ff0000", Color::red}, {"#00FF0080", {0, 1, 0, 128 / 255.f}},
        {"#fff", Color::white},  {"#0008", {0, 0, 0, 8 / 15.f}},
        {"white", Color::white}, {"Grey", Color::grey},
        {"gray", Color::grey},   {"clear", Color::clear},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto parsed = Color::Parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_FLOAT_EQ(parsed->r, c.expected.r);
        EXPECT_FLOAT_EQ(parsed->g, c.expected.g);
        EXPECT_FLOAT_EQ(parsed->b, c.expected.b);
        EXPECT_FLOAT_EQ(parsed->a, c.expected.a);
    }
}

TEST(Color, RefusesWhatIsNoColour)
{
    // Five or seven digits fit no form, and the space at the end is not trimmed away.
    for (const char* text : {"", "#", "#ff000", "#ff00000", "#gg0000", "ff0000", "whitish", "#ff0000 "})
        EXPECT_FALSE(Color::Parse(text).has_value()) << '"' << text << '"';
}

TEST(Color, WritesHexThatReadsBack)
{
    EXPECT_EQ(Color::yellow.ToHex(), "#FFEB04FF");
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hex.
    EXPECT_EQ((Color{2, -1, 0.5f, 0}).ToHex(), "#FF008000"); // out of range is clamped
    const Color color{0.2f, 0.4f, 0.6f, 0.8f};
    // The texts are compared and not the colours, since eight bits a channel cannot hold 0.2f
    // exactly.
    EXPECT_EQ(Color::Parse(color.ToHex())->ToHex(), color.ToHex());
}
