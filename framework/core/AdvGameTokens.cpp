// AdvGame's text services: escaping free text inside saved strings, and expanding text tokens.
#include "framework/core/AdvGame.h"

#include "framework/actionlists/ActionParameter.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"
#include "framework/save/Options.h"

#include <fmt/format.h>

#include <optional>
#include <unordered_set>

namespace Ovix
{

namespace
{

constexpr std::string_view pipe = "|";
constexpr std::string_view colon = ":";
constexpr std::string_view pipeEscape = "*PIPE*";
constexpr std::string_view colonEscape = "*COLON*";

// Each form includes its opening bracket and colon, so a search for "[param:" cannot stop at
// "[paramval:" or "[paramlabel:". The search is case-sensitive, which is why "[var:" and "[Var:"
// are listed separately.
constexpr std::string_view lineForm = "[line:";
constexpr std::string_view paramForm = "[param:";
constexpr std::string_view paramValForm = "[paramval:";
constexpr std::string_view paramLabelForm = "[paramlabel:";
constexpr std::string_view varForm = "[var:";
constexpr std::string_view upperVarForm = "[Var:";
constexpr std::string_view localVarForm = "[localvar:";
constexpr std::string_view compVarForm = "[compvar:";

/// A text that holds its own token would expand for ever; these end it.
constexpr int maxTokenRounds = 20;
constexpr std::size_t minExpandedLengthLimit = 64 * 1024;
constexpr std::size_t expandedGrowthFactor = 16;

/// The texts already warned about, so that a label drawn each frame warns once.
RunLocal<std::unordered_set<std::string>> endlessTokenTexts;

/// The first token of a form: where it starts, and where its value starts and ends (at its "]").
struct TokenAt
{
    // In "[var:12]" the token starts at 0, its value runs from 5 up to 7, and End() is 8, just
    // past the bracket.
    std::size_t start = 0;
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0;

    std::size_t End() const { return valueEnd + 1; }
};

// A form whose closing bracket is absent counts as no token, so half-written text is left as it
// stands.
std::optional<TokenAt> FindFirstToken(std::string_view text, std::string_view form)
{
    const std::size_t start = text.find(form);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t valueStart = start + form.size();
    const std::size_t valueEnd = text.find(']', valueStart);
    if (valueEnd == std::string_view::npos)
        return std::nullopt;
    return TokenAt{start, valueStart, valueEnd};
}

/// Only the first token of the form is examined, so one that does not resolve hides later ones of its form. Every
/// occurrence of that token, as written, takes the replacement.
template <class Resolve>
bool ExpandFirstToken(std::string& text, std::string_view form, Resolve resolve)
{
    const std::optional<TokenAt> token = FindFirstToken(text, form);
    if (!token || token->valueEnd == token->valueStart)
        return false;
    // This view points into `text` and must not be used once the text is reassigned below.
    const std::string_view value =
        std::string_view(text).substr(token->valueStart, token->valueEnd - token->valueStart);
    const std::optional<int> id = Text::ParseInt(value);
    if (!id)
        return false;
    // An absent result leaves the token visible in the text, while an empty string counts as a
    // replacement and removes it.
    const std::optional<std::string> replacement = resolve(*id);
    if (!replacement)
        return false;
    // Copied before the text changes. In "[var:3] [var:3] [var:4]" one call replaces both tokens
    // for 3, and the next call reaches the one for 4.
    const std::string written = text.substr(token->start, token->End() - token->start);
    text = Text::ReplaceAll(text, written, *replacement);
    return true;
}

std::optional<std::string> ValueOf(const std::shared_ptr<GVar>& variable, int languageNumber)
{
    // An absent variable is kept apart from an empty value, so the token stays in the text instead
    // of vanishing.
    if (!variable)
        return std::nullopt;
    return variable->GetValue(languageNumber);
}

/// The text of the first parameter with that ID; none when no parameter has it.
template <class Supply>
std::optional<std::string> FromParameter(const std::vector<std::shared_ptr<ActionParameter>>& parameters, int id,
                                         Supply supply)
{
    for (const std::shared_ptr<ActionParameter>& parameter : parameters)
        if (parameter && parameter->ID == id)
            return supply(*parameter);
    return std::nullopt;
}

void ExpandEventTokens(std::string& text)
{
    const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables();
    const Ref<EventManager> eventManager = VaraZirizev::GetEventManager();
    // The keys come from one and the replacements from the other, so without both the tokens stay.
    if (!runtimeVariables || !eventManager)
        return;

    for (const std::string& key : runtimeVariables->TextEventTokenKeys())
    {
        if (key.empty())
            continue;
        const std::string form = "[" + key + ":";
        const std::optional<TokenAt> token = FindFirstToken(text, form);
        if (!token || token->valueEnd == token->valueStart)
            continue;
        // The value is handed on as text and never parsed as a number, so event tokens may carry
        // words, unlike the forms expanded in rounds.
        const std::string value = text.substr(token->valueStart, token->valueEnd - token->valueStart);
        const std::string replacement = eventManager->Call_OnRequestTextTokenReplacement(key, value);
        text = Text::ReplaceAll(text, fmt::format("{}{}]", form, value), replacement);
    }
}

// This form carries two numbers, so it cannot go through ExpandFirstToken. In "[compvar:120:3]"
// the constant ID 120 runs from 9 up to the separator at 12, and the variable ID 3 from 13 up to
// the bracket at 14.
bool ExpandComponentVariable(std::string& text, int languageNumber)
{
    const std::optional<TokenAt> token = FindFirstToken(text, compVarForm);
    if (!token)
        return false;
    const std::size_t separator = text.find(':', token->valueStart);
    if (separator == std::string::npos || separator == token->valueStart)
        return false;
    const std::optional<int> constantID =
        Text::ParseInt(std::string_view(text).substr(token->valueStart, separator - token->valueStart));
    // Constant ID 0 means the object has none.
    if (!constantID || *constantID == 0)
        return false;
    const std::size_t idEnd = text.find(']', separator + 1);
    if (idEnd == std::string::npos)
        return false;
    const std::optional<int> variableID =
        Text::ParseInt(std::string_view(text).substr(separator + 1, idEnd - separator - 1));
    if (!variableID)
        return false;

    const Ref<Variables> variables = ConstantID::GetComponent<Variables>(*constantID);
    // With no such component to be found, the token is left in the text and the round goes on
    // without it.
    if (!variables)
        return false;
    // Variables components download a variable from its link whenever it is looked up.
    const std::optional<std::string> replacement = ValueOf(variables->GetVariable(*variableID), languageNumber);
    if (!replacement)
        return false;
    const std::string written = text.substr(token->start, idEnd + 1 - token->start);
    text = Text::ReplaceAll(text, written, *replacement);
    return true;
}

/// One round over the variable forms, in their order; true when any token was replaced.
bool ExpandRound(std::string& text, int languageNumber, Ref<LocalVariables> localVariables,
                 const std::vector<std::shared_ptr<ActionParameter>>* parameters)
{
    bool changed = false;

    // The `|=` matters: it calls each step whatever came before, where a short-circuiting `||`
    // would skip the rest after the first hit. Lines go first so that their own tokens can be
    // filled in the same round: "[line:5]" may become "Hi [var:1]" and then the finished greeting.
    changed |= ExpandFirstToken(text, lineForm, [](int lineID) -> std::optional<std::string> {
        const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
        if (!languages)
            return std::nullopt;
        std::string lineText = languages->GetCurrentLanguageText(lineID);
        // An empty line counts as not found, so the token stays in view rather than leaving a
        // blank.
        return lineText.empty() ? std::nullopt : std::optional(std::move(lineText));
    });

    if (parameters)
    {
        changed |= ExpandFirstToken(text, paramForm, [parameters](int id) {
            return FromParameter(*parameters, id,
                                 [](const ActionParameter& parameter) { return parameter.GetValueAsString(); });
        });
        // Prefers the variable the parameter refers to, in the given language, and falls back on
        // the parameter's own value.
        changed |= ExpandFirstToken(text, paramValForm, [parameters, languageNumber](int id) {
            return FromParameter(*parameters, id, [languageNumber](const ActionParameter& parameter) {
                const std::shared_ptr<GVar> variable = parameter.GetVariable();
                return variable ? variable->GetValue(languageNumber) : parameter.GetValueAsString();
            });
        });
        changed |= ExpandFirstToken(text, paramLabelForm, [parameters](int id) {
            return FromParameter(*parameters, id,
                                 [](const ActionParameter& parameter) { return parameter.GetLabel(); });
        });
    }

    // Shared by both spellings of the variable form, so they resolve alike.
    const auto global = [languageNumber](int id) {
        return ValueOf(GlobalVariables::GetVariable(id, true), languageNumber);
    };
    changed |= ExpandFirstToken(text, varForm, global);
    changed |= ExpandFirstToken(text, upperVarForm, global);

    if (localVariables)
        changed |= ExpandFirstToken(text, localVarForm, [&](int id) {
            return ValueOf(LocalVariables::GetVariable(id, localVariables), languageNumber);
        });

    changed |= ExpandComponentVariable(text, languageNumber);
    return changed;
}

void WarnEndlessTokens(const std::string& text)
{
    // Inserting fails for a text that is already in the set, which is how the second warning for
    // it is held back.
    if (!endlessTokenTexts->insert(text).second)
        return;
    OvixDebug::LogWarning(fmt::format("The tokens in the text '{}' kept expanding, so the expansion was stopped after "
                                      "{} rounds. A variable or line whose text contains its own token repeats "
                                      "without end.",
                                      text, maxTokenRounds));
}

} // namespace

std::string AdvGame::PrepareStringForSaving(std::string_view text)
{
    // Neither escape contains a pipe or a colon, so the second replacement cannot damage the
    // first: "a|b:c" becomes "a*PIPE*b*COLON*c".
    return Text::ReplaceAll(Text::ReplaceAll(text, pipe, pipeEscape), colon, colonEscape);
}

std::string AdvGame::PrepareStringForLoading(std::string_view text)
{
    return Text::ReplaceAll(Text::ReplaceAll(text, pipeEscape, pipe), colonEscape, colon);
}

std::string AdvGame::ConvertTokens(const std::string& text)
{
    // Answers plain text before the language is even looked up.
    if (text.find('[') == std::string::npos)
        return text;
    return ConvertTokens(text, Options::GetLanguage(), {}, nullptr);
}

std::string AdvGame::ConvertTokens(const std::string& text, int languageNumber, Ref<LocalVariables> localVariables,
                                   const std::vector<std::shared_ptr<ActionParameter>>* parameters)
{
    // Every token form begins with "[", and labels are converted every frame.
    if (text.find('[') == std::string::npos)
        return text;
    // The scene may have none either; the local variable tokens are then left alone.
    if (!localVariables)
        localVariables = VaraZirizev::GetLocalVariables();

    std::string result = text;
    // Event tokens are expanded once, ahead of the rounds, so any variable or line tokens in their
    // replacements are still filled in below.
    ExpandEventTokens(result);

    // A text of 10 characters may grow to 65536, and one of 5000 to 80000. The round limit alone
    // would not do: a value that holds its own token twice doubles each round, which makes over a
    // million copies in 20.
    const std::size_t lengthLimit = std::max(minExpandedLengthLimit, text.size() * expandedGrowthFactor);
    int rounds = 0;
    bool changed = true;
    while (changed)
    {
        // Tested before each round, on a result that may already be partly expanded; what has been
        // built so far is kept and returned. The warning names the text as passed in, since that
        // stays the same from call to call.
        if (rounds == maxTokenRounds || result.size() > lengthLimit)
        {
            WarnEndlessTokens(text);
            break;
        }
        // One more round runs after the last replacement, finds nothing to change and ends the
        // loop.
        changed = ExpandRound(result, languageNumber, localVariables, parameters);
        ++rounds;
    }

    // Custom tokens come last, on the finished text, and what they produce is not searched again
    // for the forms above.
    if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
        result = runtimeVariables->ConvertCustomTokens(result);
    return result;
}

std::string AdvGame::CombineLanguageString(const std::string& string1, const std::string& string2, int langugeIndex,
                                           bool separateWithSpace)
{
    if (string1.empty())
        return string2;
    if (string2.empty())
        return string1;
    const std::string_view separator = separateWithSpace ? " " : "";
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    // Only the order of the two parts changes, not their contents: "A" and "B" give "B A". Without
    // the languages component the order is left to right. The separator is turned into a string
    // because `+` does not join a string and a string_view.
    if (languages && languages->LanguageReadsRightToLeft(langugeIndex))
        return string2 + std::string(separator) + string1;
    return string1 + std::string(separator) + string2;
}

} // namespace Ovix
