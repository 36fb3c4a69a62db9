#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// Red, green, blue and straight alpha; 1 is full, and more is allowed. White unless told otherwise.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color white, black, clear, grey, red, green, blue, yellow, cyan, magenta;

    /// "#rgb", "#rrggbb", either with alpha, or a common English name.
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA".
    std::string ToHex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0},
    Color::grey{0.5f, 0.5f, 0.5f, 1}, Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1},
    Color::yellow{1, 0.92f, 0.016f, 1}, Color::cyan{0, 1, 1, 1}, Color::magenta{1, 0, 1, 1};

namespace Math
{
Color Lerp(Color a, Color b, float t);
Color LerpUnclamped(Color a, Color b, float t);
} // namespace Math

} // namespace Engine
