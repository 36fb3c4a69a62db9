#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Arithmetic over numbers alone, as an XPath 1.0 number expression evaluated against an empty document: "+", "-",
/// "*", "div", "mod" and brackets, with XPath's precedence.
namespace Engine::Formula
{

/// None when the text is no valid expression. A name or a value that is not a number gives NaN. Number literals
/// with an exponent ("1E-05", "1.5E+07"), which XPath does not read, are written out as plain decimals first.
std::optional<double> Evaluate(std::string_view expression);

/// The text with every number literal that has an exponent written out as a plain decimal ("1E-05" is "0.00001"),
/// for callers that rewrite a formula's operators before it is evaluated.
std::string WithoutExponents(std::string_view expression);

} // namespace Engine::Formula
