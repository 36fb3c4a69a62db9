/*
 * Converts between numbers and text, and cuts, searches and recases UTF-8 strings with no use of
 * the locale. Code that depends on characters walks the bytes through NextCodePoint, which moves a
 * caller-held offset, and writes them back through AppendCodePoint; splitting, joining and
 * replacing compare raw bytes instead. Number parsing trims ASCII blanks, strips a plus and leaves
 * the digits to std::from_chars. The functions share no state, and the views that some of them
 * return point into the caller's text, which must outlive them.
 */
#include "engine/core/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace Engine::Text
{

namespace
{

constexpr char32_t replacement = 0xFFFD;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Works byte by byte and knows only the six ASCII blanks, which is enough around numbers; Trim is
// the one that knows Unicode spaces. Text made up of blanks alone comes back empty.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// from_chars takes a minus but no plus; a plus must be followed by the number itself.
bool StripPlus(std::string_view& text)
{
    // Text without a plus passes unchanged, even when it is empty, so callers test for emptiness
    // themselves. "+5" becomes "5", while "+", "+-5" and "++5" fail.
    if (text.empty() || text.front() != '+')
        return true;
    text.remove_prefix(1);
    return !text.empty() && text.front() != '-' && text.front() != '+';
}

/// For a number too large or too small to hold: whether its size is below one, so that it rounds to zero.
bool IsUnderflow(std::string_view text)
{
    // from_chars has already matched the whole text as a number, so the scan checks no syntax.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // The decimal exponent of the number when written as 0.d × 10^magnitude with d not zero: "123"
    // gives 3, "0.5" gives 0 and "0.001" gives -2. The number is therefore below one exactly when
    // this ends at 0 or less.
    long magnitude = 0;
    bool significant = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        significant = significant || text[i] != '0';
        if (significant)
            ++magnitude;
    }
    if (i < text.size() && text[i] == '.')
    {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        {
            // Once a digit other than zero was seen, further decimals no longer affect the
            // magnitude; only zeros directly after the point lower it.
            if (significant)
                continue;
            if (text[i] != '0')
                significant = true;
            else
                --magnitude;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        const char* digits = text.data() + i + 1;
        const char* end = text.data() + text.size();
        // from_chars refuses a plus in front of an integer, so the one in "1e+50" is stepped over.
        if (digits < end && *digits == '+')
            ++digits;
        long exponent = 0;
        // On overflow from_chars leaves the exponent at 0, so it is replaced by the extreme of the
        // matching sign.
        if (std::from_chars(digits, end, exponent).ec == std::errc::result_out_of_range)
            exponent = digits < end && *digits == '-' ? LONG_MIN : LONG_MAX;
        // The clamp keeps the sum from overflowing. "1e-50" gives 1 - 50 = -49, an underflow;
        // "1e50" gives 51, an overflow.
        magnitude += std::clamp(exponent, -100000L, 100000L);
    }
    return magnitude <= 0;
}

template <class Number>
std::optional<Number> ParseReal(std::string_view text)
{
    text = TrimBlanks(text);
    std::string_view digits = text;
    if (!StripPlus(digits))
        return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Tested before the error code because from_chars also reports the end of the number when it
    // is out of range; "1e999x" is thus refused for its trailing text.
    if (end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
    {
        if (!IsUnderflow(digits))
            return std::nullopt;
        // from_chars leaves the value untouched when out of range, so the zero is made here, and
        // it keeps the sign: "-1e-999" gives negative zero.
        return digits.front() == '-' ? -Number{0} : Number{0};
    }
    if (error != std::errc{})
        return std::nullopt;
    return value;
}

/// Appends the bytes of `text` with each code point changed by `change`; invalid bytes pass as they are.
template <class Change>
std::string MapCodePoints(std::string_view text, Change change)
{
    std::string result;
    // Only a first guess, since a changed code point may take more or fewer bytes than the old
    // one.
    result.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size())
    {
        const std::size_t start = offset;
        const char32_t codePoint = NextCodePoint(text, offset);
        // A genuine U+FFFD in the text takes three bytes, so a replacement that moved the offset
        // by one stands for an invalid byte, which is copied as it is.
        if (codePoint == replacement && offset - start == 1)
            result += text[start];
        else
            AppendCodePoint(result, change(codePoint));
    }
    return result;
}

char32_t LowerCase(char32_t codePoint)
{
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint)));
}

char32_t UpperCase(char32_t codePoint)
{
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
}

} // namespace

std::string FromFloat(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0 and so loses its sign here.
    if (value == 0)
        return "0";
    char buffer[32];
    // The general format turns to an exponent below 1E-04 or from 1E+07 on, so the longest
    // results, such as "-1.234567E-38", fit the buffer easily.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string FromInt(int value)
{
    char buffer[16];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string FromBool(bool value)
{
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text)
{
    text = TrimBlanks(text);
    if (!StripPlus(text) || text.empty())
        return std::nullopt;
    int value = 0;
    // Reads decimal digits only. "12 3" stops at the blank and fails the end test; "2147483648"
    // fails as out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseReal<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseReal<double>(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // The one-character view refers to the parameter, which lives until the call returns; the
    // parts refer only to `text`.
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    // An empty separator would be found at every position without moving on, so the text is
    // returned whole.
    if (separator.empty())
        return {text};
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos)
            break;
        parts.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest after the last separator is added even when empty: "a,,b," gives "a", "", "b" and
    // "".
    parts.push_back(text.substr(start));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        if (i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

void AppendPart(std::string& list, std::string_view separator, std::string_view part)
{
    // An empty first part leaves the list empty, so the next part gets no separator either; Join
    // would put one there.
    if (!list.empty())
        list += separator;
    list += part;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` would match forever at the same place.
    if (from.empty())
        return std::string(text);
    std::string result;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t found = text.find(from, start);
        if (found == std::string_view::npos)
            break;
        result.append(text, start, found - start);
        result += to;
        // Matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba".
        start = found + from.size();
    }
    result.append(text, start);
    return result;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text)
{
    // One forward pass notes where the first non-space begins and where the last one ends. For " a
    // b " that is 1 and 4, giving "a b". If there is none, start stays at or beyond end and the
    // result is empty.
    std::size_t start = text.size();
    std::size_t end = 0;
    std::size_t offset = 0;
    while (offset < text.size())
    {
        const std::size_t before = offset;
        if (!IsSpace(NextCodePoint(text, offset)))
        {
            start = std::min(start, before);
            end = offset;
        }
    }
    return start < end ? text.substr(start, end - start) : text.substr(0, 0);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string ToLower(std::string_view text)
{
    return MapCodePoints(text, LowerCase);
}

std::string ToUpper(std::string_view text)
{
    return MapCodePoints(text, UpperCase);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Plain ASCII, as most keys and words are, needs no look at code points.
    const auto ascii = [](std::string_view text) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as
        // ASCII.
        return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    if (ascii(a) && ascii(b))
    {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
        // The sizes must be compared first, because std::equal reads as many characters from `b`
        // as `a` has.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
    }
    std::size_t offsetA = 0;
    std::size_t offsetB = 0;
    while (offsetA < a.size() && offsetB < b.size())
    {
        if (LowerCase(NextCodePoint(a, offsetA)) != LowerCase(NextCodePoint(b, offsetB)))
            return false;
    }
    // Both must run out together, or one is merely the beginning of the other. Byte sizes are not
    // compared, since the two cases of a letter can differ in length.
    return offsetA == a.size() && offsetB == b.size();
}

int Length(std::string_view text)
{
    int count = 0;
    std::size_t offset = 0;
    while (offset < text.size())
    {
        NextCodePoint(text, offset);
        ++count;
    }
    return count;
}

std::string_view Substring(std::string_view text, int start)
{
    // ByteOffset never exceeds the size, so substr cannot throw. A negative start counts as 0.
    return text.substr(ByteOffset(text, start));
}

std::string_view Substring(std::string_view text, int start, int count)
{
    const std::size_t first = ByteOffset(text, start);
    const std::string_view rest = text.substr(first);
    // The count is measured from the cut, not from the start of the text: for "aéb" with start 1
    // and count 1, first is 1, the rest is "éb" and its first two bytes are returned. A negative
    // count gives an empty view.
    return rest.substr(0, ByteOffset(rest, count));
}

std::size_t ByteOffset(std::string_view text, int codePoints)
{
    // Walks from the beginning, so the cost grows with the index; loops that go through a text
    // should keep an offset with NextCodePoint.
    std::size_t offset = 0;
    for (int i = 0; i < codePoints && offset < text.size(); ++i)
        NextCodePoint(text, offset);
    return offset;
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset)
{
    // At the end the offset stays put, so loops must test it against the size. Anywhere else it
    // moves by at least one byte, which is what ends those loops.
    if (offset >= text.size())
        return replacement;
    const auto first = static_cast<unsigned char>(text[offset]);
    if (first < 0x80)
    {
        ++offset;
        return first;
    }
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                                     static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
    if (length <= 0 || codePoint < 0)
    {
        // Skips just one byte, so that reading picks up again at the next valid sequence; a
        // sequence cut off after two bytes reads as two replacements.
        ++offset;
        return replacement;
    }
    offset += static_cast<std::size_t>(length);
    return static_cast<char32_t>(codePoint);
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    // Surrogates and values past U+10FFFF have no UTF-8 form.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = replacement;
    if (codePoint < 0x80)
    {
        text += static_cast<char>(codePoint);
    }
    else if (codePoint < 0x800)
    {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        // The lead byte holds the top four bits and each following byte six more: U+20AC becomes
        // E2 82 AC.
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::u32string Decode(std::string_view text)
{
    std::u32string codePoints;
    // Each code point takes at least one byte, so the byte count is an upper bound here and the
    // code point count a lower bound in Encode.
    codePoints.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size())
        codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints)
{
    std::string text;
    text.reserve(codePoints.size());
    for (char32_t codePoint : codePoints)
        AppendCodePoint(text, codePoint);
    return text;
}

bool IsLetter(char32_t codePoint)
{
    if (codePoint > 0x10FFFF)
        return false;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(codePoint)))
    {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO: return true;
    default: return false;
    }
}

bool IsSpace(char32_t codePoint)
{
    // Tab and the line breaks are control characters by Unicode category, so the switch below
    // would miss them; U+0085 is tested by itself for the same reason.
    if (codePoint < 0x80)
        return IsBlank(static_cast<char>(codePoint));
    if (codePoint == 0x85)
        return true;
    if (codePoint > 0x10FFFF)
        return false;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(codePoint)))
    {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default: return false;
    }
}

} // namespace Engine::Text
