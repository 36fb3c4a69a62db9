#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text, and numbers as text. Nothing here depends on the locale.
namespace Engine::Text
{

/// At most 7 significant digits ("0.9", "1E-05"); "0" for negative zero; "NaN", "Infinity" and "-Infinity".
std::string FromFloat(float value);
std::string FromInt(int value);
/// "True" or "False".
std::string FromBool(bool value);

/// These accept a sign and surrounding blanks, and fail on trailing text or overflow.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty parts, so "" gives one. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// Adds a part to a joined list: the separator goes in first unless the list is empty.
void AppendPart(std::string& list, std::string_view separator, std::string_view part);

/// Resumes after each inserted text.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// The value of a hexadecimal digit of either case, or -1.
int HexDigitValue(char c);

/// Counting and cutting go by code point; an invalid byte counts as one. Ranges are clamped to the text.
int Length(std::string_view text);
std::string_view Substring(std::string_view text, int start);
std::string_view Substring(std::string_view text, int start, int count);
std::size_t ByteOffset(std::string_view text, int codePoints);

/// Reads the code point at `offset` and moves past it. An invalid byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

bool IsLetter(char32_t codePoint);
bool IsSpace(char32_t codePoint);

/// Lets a string-keyed unordered container be searched with a view; pair it with std::equal_to<>.
struct Hash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace Engine::Text
