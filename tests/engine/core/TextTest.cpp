/*
 * Checks how numbers are written and read as text, and how UTF-8 text is measured, cut, converted
 * and split. Numbers have one fixed form whatever the locale, and a parser answers with an empty
 * optional where the text as a whole is not a number or does not fit the type. Lengths and
 * positions count code points, not bytes, and an invalid byte counts as one. The functions are
 * called directly on literals, with no state kept between tests except the locale, which its test
 * restores.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace Text = Engine::Text;

TEST(TextNumbers, FloatsAreWrittenWithSevenSignificantDigits)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // Plain digits serve as long as seven are enough, so 1234567 stays as it is while 12345678 is
    // rounded to 1.234568E+07. Small values change to an exponent between 0.0001 and 0.00001.
    // Negative zero loses its sign.
    const Case cases[] = {
        {0.9f, "0.9"},
        {1, "1"},
        {-2.5f, "-2.5"},
        {100, "100"},
        {1234567, "1234567"},
        {12345678, "1.234568E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {1.0f / 3, "0.3333333"},
        {3.4028235e38f, "3.402823E+38"},
        {0.f, "0"},
        {-0.f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text::FromFloat(c.value), c.text);
    EXPECT_EQ(Text::FromInt(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(Text::FromBool(true), "True");
}

TEST(TextNumbers, ParsersTakeSignsExponentsAndBlanks)
{
    EXPECT_EQ(Text::ParseInt(" +42\t"), 42);
    EXPECT_EQ(Text::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(Text::ParseFloat(" -1.5e3 "), -1500.f);
    EXPECT_EQ(Text::ParseFloat("+.5"), 0.5f);
    // The form that FromFloat writes for small values must be readable again.
    EXPECT_EQ(Text::ParseFloat("1E-05"), 1e-5f);
    EXPECT_EQ(Text::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(Text::ParseFloat("1e-60"), 0.f); // too small to hold is zero, not a failure
    EXPECT_EQ(Text::ParseFloat("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Text::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Text::ParseFloat("NaN").value_or(0)));
}

TEST(TextNumbers, ParsersFailOnTrailingTextAndOverflow)
{
    // The limits of int are 2147483647 and -2147483648, so two of these lie just one beyond. The
    // last text has full-width digits, which do not count as digits here.
    for (const char* text :
         {"", " ", "12abc", "1 2", "++1", "+-1", "+", "-", "0x10", "2147483648", "-2147483649", "1.0", "1e3", "１２"})
        EXPECT_FALSE(Text::ParseInt(text).has_value()) << '"' << text << '"';
    for (const char* text : {"", "1.5f", "1,5", "1e", "e5", "1e40", "-1e40", "++1", "1.2.3", "0x1p3"})
        EXPECT_FALSE(Text::ParseFloat(text).has_value()) << '"' << text << '"';
    // A double ends near 1.8e308, so 1e400 overflows, while 1e40 fits although it is too large for
    // a float.
    EXPECT_FALSE(Text::ParseDouble("1e400").has_value());
    EXPECT_TRUE(Text::ParseDouble("1e40").has_value());
}

TEST(TextNumbers, IgnoreTheLocale)
{
    // A locale with a decimal comma, where one is installed; the C locale otherwise, which proves less.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(Text::FromFloat(1.5f), "1.5");
    EXPECT_EQ(Text::ParseFloat("1.5"), 1.5f);
    EXPECT_FALSE(Text::ParseFloat("1,5").has_value());
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(TextNumbers, EveryFloatReadsBackFromSevenDigitsCloseEnough)
{
    for (float value : {0.1f, 123.456f, -9.87654e-20f, 6.02214e23f, 1.17549435e-38f})
    {
        const float back = Text::ParseFloat(Text::FromFloat(value)).value();
        // Rounding to seven digits shifts a value by at most 5e-7 of itself, so 1e-6 leaves room
        // for the rounding on reading. The last value is written as 1.175494E-38, just below the
        // smallest normal float, and must still parse.
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-6f) << Text::FromFloat(value);
    }
}

TEST(TextCodePoints, CountAndCutByCodePoint)
{
    const std::string text = "añ€😀b"; // one, two, three and four bytes
    EXPECT_EQ(Text::Length(text), 5);
    EXPECT_EQ(Text::Substring(text, 1, 3), "ñ€😀");
    EXPECT_EQ(Text::Substring(text, 3), "😀b");
    // The start moves up to 0 but the count of 2 stays whole, so two characters come back, not
    // none.
    EXPECT_EQ(Text::Substring(text, -2, 2), "añ"); // ranges are clamped
    EXPECT_EQ(Text::Substring(text, 4, 99), "b");
    EXPECT_EQ(Text::Substring(text, 9), "");
    // The three characters before position 3 take 1 + 2 + 3 = 6 bytes.
    EXPECT_EQ(Text::ByteOffset(text, 3), 6u);
    EXPECT_EQ(Text::Decode(text), U"añ€😀b");
    EXPECT_EQ(Text::Encode(U"añ€😀b"), text);
}

TEST(TextCodePoints, InvalidBytesCountAsOneAndReadAsReplacement)
{
    struct Case
    {
        std::string text;
        int length;
        std::u32string decoded;
    };
    // Some literals are split in two because a hex escape takes in all hex digits that follow:
    // "\xFFb" would be read as one escape.
    const Case cases[] = {
        {"a\xFF"
         "b",
         3, U"a\uFFFDb"},
        {"\xC3", 1, U"\uFFFD"}, // cut short at the end
        {"\xE2\x82"
         "A",
         3, U"\uFFFD\uFFFDA"},                      // cut short before more text
        {"\xC0\xAF", 2, U"\uFFFD\uFFFD"},           // an overlong slash
        {"\xED\xA0\x80", 3, U"\uFFFD\uFFFD\uFFFD"}, // half of a surrogate pair
        {"\x80\x80", 2, U"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text::Length(c.text), c.length);
        EXPECT_EQ(Text::Decode(c.text), c.decoded);
    }
    // Cutting never splits a valid character, and keeps an invalid byte as it is.
    EXPECT_EQ(Text::Substring("\xFF€x", 1, 1), "€");
    // The byte is copied as it stands. Only decoding turns it into U+FFFD.
    EXPECT_EQ(Text::Substring("\xFF€x", 0, 1), "\xFF");
    std::string encoded;
    // Half a surrogate pair and a value past U+10FFFF, the last code point, cannot be encoded, so
    // each is written as U+FFFD.
    Text::AppendCodePoint(encoded, 0xD800);
    Text::AppendCodePoint(encoded, 0x110000);
    EXPECT_EQ(encoded, "\uFFFD\uFFFD");
}

TEST(TextCodePoints, CaseAndBlanksGoBeyondAscii)
{
    // The digraph ǆ is a single code point and has a single capital.
    EXPECT_EQ(Text::ToUpper("straw ǆ é ж"), "STRAW Ǆ É Ж");
    EXPECT_EQ(Text::ToLower("ÀÉÎ\xFFZ"), "àéî\xFFz");
    EXPECT_TRUE(Text::EqualsIgnoringCase("Ärger", "äRGER"));
    EXPECT_FALSE(Text::EqualsIgnoringCase("Ärger", "Ärge"));
    // The no-break space U+00A0 and the ideographic space U+3000 are trimmed, while the space
    // between the words stays.
    EXPECT_EQ(Text::Trim("\u00A0 \t text here\u3000\n"), "text here");
    EXPECT_EQ(Text::Trim(" \xFF "), "\xFF");
    EXPECT_EQ(Text::Trim("   "), "");
    EXPECT_TRUE(Text::IsLetter(U'ж'));
    EXPECT_FALSE(Text::IsLetter(U'7'));
    EXPECT_TRUE(Text::IsSpace(0x2003));
}

TEST(TextParts, SplitKeepsEmptyPartsAndReplaceMovesOn)
{
    using Parts = std::vector<std::string_view>;
    // Even empty text gives one part, so the number of parts is the number of separators plus one.
    EXPECT_EQ(Text::Split("", ','), Parts{""});
    EXPECT_EQ(Text::Split("a,,b,", ','), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(Text::Split("a||b|c", "||"), (Parts{"a", "b|c"}));
    // An empty separator cuts nowhere, and an empty search text in ReplaceAll likewise changes
    // nothing.
    EXPECT_EQ(Text::Split("abc", ""), Parts{"abc"});
    EXPECT_EQ(Text::Join({"a", "b", ""}, ", "), "a, b, ");
    std::string list;
    // The separator goes in only when the list already holds something, so none leads the list.
    Text::AppendPart(list, ";", "x");
    Text::AppendPart(list, ";", "y");
    EXPECT_EQ(list, "x;y");
    // The search goes on behind the inserted text. Searching that as well would find a new "a"
    // each time and never end.
    EXPECT_EQ(Text::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::ReplaceAll("abc", "", "x"), "abc");
}
