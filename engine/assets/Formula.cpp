/*
 * Evaluates arithmetic text with pugixml's XPath engine, once number literals with an exponent
 * have been rewritten as plain decimals. WithoutExponents passes over the text from left to right,
 * copies what is no such literal as it stands, and hands the parts of each literal it accepts to
 * PlainDecimal. Evaluate runs that pass itself, so callers need not.
 */
#include "engine/assets/Formula.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>

namespace Engine::Formula
{

namespace
{

/// Beyond this a double has nothing to say, and the text would only grow.
constexpr int exponentLimit = 400;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// A letter, digit or "_" next to a number makes it part of a name.
bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The plain decimal of the digits `integer` "." `fraction`, times ten to the `exponent`.
std::string PlainDecimal(std::string_view integer, std::string_view fraction, int exponent)
{
    const std::string digits = std::string(integer) + std::string(fraction);
    // Where the decimal point falls, counted from the first digit. "1.5E+07" gives digits "15" and
    // point 1 + 7 = 8, so six zeros follow: "15000000". "1E-05" gives point 1 - 5 = -4, so four
    // zeros go in front: "0.00001".
    const long point = static_cast<long>(integer.size()) + exponent;
    if (point <= 0)
        return "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    if (point >= static_cast<long>(digits.size()))
        return digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    return digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
}

} // namespace

std::string WithoutExponents(std::string_view expression)
{
    std::string result;
    result.reserve(expression.size());
    std::size_t i = 0;
    while (i < expression.size())
    {
        // The character before decides whether a digit belongs to a name: in "x1e5" neither the 1
        // nor the 5 starts a number, so the name passes unchanged.
        const bool startsNumber = (IsDigit(expression[i]) ||
                                   (expression[i] == '.' && i + 1 < expression.size() && IsDigit(expression[i + 1]))) &&
                                  (i == 0 || !IsWordChar(expression[i - 1]));
        if (!startsNumber)
        {
            result += expression[i++];
            continue;
        }

        const std::size_t start = i;
        while (i < expression.size() && IsDigit(expression[i]))
            ++i;
        const std::string_view integer = expression.substr(start, i - start);
        std::string_view fraction;
        if (i < expression.size() && expression[i] == '.')
        {
            const std::size_t fractionStart = ++i;
            while (i < expression.size() && IsDigit(expression[i]))
                ++i;
            fraction = expression.substr(fractionStart, i - fractionStart);
        }

        // An exponent: "e" or "E", an optional sign, and digits.
        std::size_t j = i;
        if (j < expression.size() && (expression[j] == 'e' || expression[j] == 'E'))
        {
            ++j;
            if (j < expression.size() && (expression[j] == '+' || expression[j] == '-'))
                ++j;
            const std::size_t digitsStart = j;
            while (j < expression.size() && IsDigit(expression[j]))
                ++j;
            int exponent = 0;
            const auto parsed = std::from_chars(expression.data() + digitsStart, expression.data() + j, exponent);
            // The digits are parsed without their sign, so the limit holds for both directions,
            // and an exponent too long for an int fails here too. On a refusal i still stands at
            // the "e", and only the number before it is copied.
            const bool valid = j > digitsStart && parsed.ec == std::errc() && exponent <= exponentLimit &&
                               (j >= expression.size() || !IsWordChar(expression[j]));
            if (valid)
            {
                if (expression[digitsStart - 1] == '-')
                    exponent = -exponent;
                result += PlainDecimal(integer, fraction, exponent);
                i = j;
                continue;
            }
        }
        result.append(expression.substr(start, i - start));
    }
    return result;
}

std::optional<double> Evaluate(std::string_view expression)
{
    const std::string plain = WithoutExponents(expression);
    try
    {
        // pugixml throws when the text does not parse, which becomes an empty result below.
        const pugi::xpath_query query(plain.c_str());
        const pugi::xml_document empty;
        return query.evaluate_number(empty);
    }
    catch (const pugi::xpath_exception&)
    {
        return std::nullopt;
    }
}

} // namespace Engine::Formula
