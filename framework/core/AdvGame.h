#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class ActionParameter;
class LocalVariables;

/// The framework's static helpers: escaping free text inside saved strings, expanding text tokens, interpolation,
/// formulas, and animation and drawing helpers.
class AdvGame
{
public:
    AdvGame() = delete;

    /// Makes free text safe inside a saved string, whose records are split at "|" and fields at ":".
    static std::string PrepareStringForSaving(std::string text);
    static std::string PrepareStringForLoading(std::string text);

    /// In the current text language, with the scene's local variables and no parameters.
    static std::string ConvertTokens(const std::string& text);
    /// `localVariables` null for the scene's own; `parameters` null for none. A text without "[" comes back as it is.
    static std::string ConvertTokens(const std::string& text, int languageNumber, Ref<LocalVariables> localVariables,
                                     const std::vector<std::shared_ptr<ActionParameter>>* parameters);
    /// The other when either is empty; otherwise both, in reverse for a language that reads right to left.
    static std::string CombineLanguageString(const std::string& string1, const std::string& string2, int langugeIndex,
                                             bool separateWithSpace = true);
};

} // namespace Ovix
