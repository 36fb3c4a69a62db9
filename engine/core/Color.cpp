/*
 * Reads colours from text, writes them as hex and blends them. Parse sends text that starts with
 * '#' to ParseHex and looks up the rest in the table of names; either way, unknown text gives
 * nullopt. ToHex clips each channel to a byte, so values above 1 do not survive being written and
 * read back.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"

#include <array>
#include <cmath>

namespace Engine
{

namespace
{

struct NamedColor
{
    std::string_view name;
    Color color;
};

constexpr std::array namedColors{
    NamedColor{"white", Color::white}, NamedColor{"black", Color::black},     NamedColor{"clear", Color::clear},
    NamedColor{"grey", Color::grey},   NamedColor{"gray", Color::grey},       NamedColor{"red", Color::red},
    NamedColor{"green", Color::green}, NamedColor{"blue", Color::blue},       NamedColor{"yellow", Color::yellow},
    NamedColor{"cyan", Color::cyan},   NamedColor{"magenta", Color::magenta},
};

// Folds only `a`, and only ASCII letters, so `b` must already be lower case, as the names in the
// table are.
bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i])
            return false;
    }
    return true;
}

std::optional<Color> ParseHex(std::string_view digits)
{
    const bool short_ = digits.size() == 3 || digits.size() == 4;
    const bool long_ = digits.size() == 6 || digits.size() == 8;
    if (!short_ && !long_)
        return std::nullopt;
    const std::size_t width = short_ ? 1 : 2;
    // Alpha stays 1 when the text has digits for three channels only.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel)
    {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i)
        {
            const int digit = Text::HexDigitValue(digits[channel * width + i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        // Dividing a single digit by 15 equals writing it twice: 8 gives 8/15, the same as 88 with
        // 136/255.
        channels[channel] = short_ ? value / 15.f : value / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

int ToByte(float channel)
{
    // The negated test sends NaN to 0 as well, before it can reach the rounding.
    if (!(channel > 0))
        return 0;
    // Rounds to the nearest byte: 0.5 becomes 127.5, then 128, which ToHex writes as "80".
    return std::min(255, static_cast<int>(std::lround(std::min(channel, 1.f) * 255)));
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        return ParseHex(text.substr(1));
    for (const NamedColor& named : namedColors)
    {
        if (SameLetters(text, named.name))
            return named.color;
    }
    return std::nullopt;
}

std::string Color::ToHex() const
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string hex = "#";
    for (float channel : {r, g, b, a})
    {
        const int value = ToByte(channel);
        hex += digits[value >> 4];
        hex += digits[value & 15];
    }
    return hex;
}

namespace Math
{

Color Lerp(Color a, Color b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}

// A t outside 0 to 1 runs on past the ends: from 0 to 1 with t = 1.5 gives 1.5.
Color LerpUnclamped(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace Math

} // namespace Engine
