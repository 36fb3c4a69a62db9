/*
 * Checks Base64 both ways against known pairs, and that Decode refuses malformed text.
 */
#include "engine/assets/Base64.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

TEST(Base64, EncodesTheStandardVectorsAndReadsThemBack)
{
    // The last row states its length, since a view of the bare literal would end at the leading
    // zero byte.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string_view("\0\xFF\x10", 3), "AP8Q"},
    };
    for (const auto& [bytes, text] : vectors)
    {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), std::string(bytes)) << text;
    }
}

TEST(Base64, RefusesTextOutsideTheAlphabetOrOfTheWrongLength)
{
    // Padding may stand just at the end of the text: "Zg==Zg==" is refused although its length is
    // a multiple of four.
    for (const std::string_view text : {"Zg=", "Zm9vY", "Zm9v\n", "Zg==Zg==", "Z===", "=Zg=", "Zm-v", "Zm9v YmFy"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

} // namespace
} // namespace Engine
