/*
 * Turns the spans that RichText finds back into one readable string and compares it with a
 * literal. Shown reads a text, cuts each span's range out of that same text and puts the span's
 * look in front of it. Only characters covered by a span are printed, so a tag that is gone from
 * the result was understood, and one still there was taken as plain text.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// The visible text, with each span's look written round it: [b], [i], [#RRGGBBAA], [size].
std::string Shown(std::string_view text, bool tags = true)
{
    RichText rich;
    rich.Read(text, tags);
    std::string shown;
    for (const RichText::Span& span : rich.Spans())
    {
        std::string look;
        look += span.bold ? "b" : "";
        look += span.italic ? "i" : "";
        // A look is built in the fixed order bold, italic, colour, size, so bold red text comes
        // out as [b#FF0000FF:x].
        look += span.colored ? span.color.ToHex() : "";
        look += span.size > 0 ? std::to_string(span.size) : "";
        // Spans hold offsets into the text that was read, with the end exclusive, so the slice has
        // to come from that same string.
        const std::string_view part = text.substr(span.begin, span.end - span.begin);
        shown += look.empty() ? std::string(part) : "[" + look + ":" + std::string(part) + "]";
    }
    return shown;
}

} // namespace

TEST(RichTextTest, KnownTagsStyleTheirTextAndAreHidden)
{
    // The last case closes its tags crosswise: bold ends after x while red runs on over y, so a
    // closing tag ends its own kind and not simply the innermost one.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"<b>Bold</b> and <i>slanted</i>", "[b:Bold] and [i:slanted]"},
        {"<b>a<i>b</i></b>c", "[b:a][bi:b]c"},
        {"<color=#ff0000>red</color>", "[#FF0000FF:red]"},
        {"<color=blue>x<color=#00ff0080>y</color>z</color>", "[#0000FFFF:x][#00FF0080:y][#0000FFFF:z]"},
        {"<color=\"red\">q</color>", "[#FF0000FF:q]"},
        {"<size=30>Big</size> small", "[30:Big] small"},
        {"<material=2>m</material>!", "m!"},
        {"<u>under</u> <s>struck</s> H<sub>2</sub>O x<sup>2</sup> <link=\"door\">Door</link>",
         "under struck H2O x2 Door"},
        {"a<quad material=1 size=20 x=0.1 y=0.1 width=0.5 height=0.5>b", "ab"},
        {"<b><color=red>x</b>y</color>", "[b#FF0000FF:x][#FF0000FF:y]"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Shown(text), shown) << text;
}

TEST(RichTextTest, UnknownMalformedOrUnclosedTagsShowAsWritten)
{
    const char* const cases[] = {
        "<em>unknown</em>",
        "<b>never closed",
        "closed </b>never opened",
        "<color=nosuch>x</color>",
        "<size=0>x</size>",
        "<size=big>x</size>",
        "a < b > c",
        "<b\n>x</b>",
        "<b =1>x</b>",
    };
    for (const char* text : cases)
        EXPECT_EQ(Shown(text), text) << text;
    EXPECT_EQ(Shown("<b>x</b> <b>y"), "[b:x] <b>y") << "only the unclosed one shows";
    EXPECT_EQ(Shown("<b>x</b>", false), "<b>x</b>") << "tags read only when asked";
    EXPECT_EQ(Shown(""), "");
}
