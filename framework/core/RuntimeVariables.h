#pragma once

#include "framework/core/GVar.h"

#include <string>
#include <vector>

namespace Ovix
{

struct MainData;
class VarPreset;

/// A text that "[token:ID]" in displayed texts turns into.
struct CustomToken
{
    int ID = 0;
    std::string replacementText;

    CustomToken() = default;
    CustomToken(int ID, std::string replacementText);

    /// Escaped for a saved string.
    std::string GetSafeReplacementText() const;
    /// Stores the unescaped form of a saved text.
    void SetSafeReplacementText(std::string_view text);

    static void Describe(TypeBuilder<CustomToken>& type);
};

/// One spoken line, for the log of what was said.
struct SpeechLog
{
    std::string fullText;
    std::string speakerName;
    /// -1 when the line has none.
    int lineID = -1;
    std::string textWithRichTextTags;

    void Clear() { *this = SpeechLog(); }

    static void Describe(TypeBuilder<SpeechLog>& type);
};

/// The run-time global variables, on the persistent engine: copies of the variables manager's list, which options,
/// presets, scripts and loads change. It also keeps the custom tokens, the log of spoken lines and the keys of text
/// event tokens.
class RuntimeVariables final : public Component
{
public:
    std::vector<std::shared_ptr<GVar>> globalVars;
    std::vector<CustomToken> customTokens;
    std::vector<SpeechLog> speechLines;

    /// Fills the list with new copies of the manager's variables, so that a restart never sees the last game's.
    void TransferFromManager();
    void OnInitPersistentEngine();
    /// Applies the options-linked values of the active profile.
    void AssignOptionsLinkedVariables();
    /// Downloads or uploads each globally linked variable, as its updateLinkOnStart says.
    void LinkAllValues();
    /// Replaces the globals with those that reading a variables string yields, and uploads them all. Nothing happens
    /// for an empty text.
    void AssignVariables(std::string_view runtimeVariablesData, bool fromOptions);

    void AssignFromPreset(const VarPreset& varPreset, bool ignoreOptionLinked);
    void AssignFromPreset(int varPresetID, bool ignoreOptionLinked);
    const VarPreset* GetPreset(int varPresetID) const;

    /// Oldest first.
    std::vector<SpeechLog> GetSpeechLog() const { return speechLines; }
    void ClearSpeechLog() { speechLines.clear(); }
    /// A line ID appears once, at the place of its last speaking.
    void AddToSpeechLog(SpeechLog line);

    void SetCustomToken(int ID, std::string replacementText);
    void ClearCustomTokens() { customTokens.clear(); }
    std::string ConvertCustomTokens(std::string_view text) const;
    std::string GetCustomTokensAsString() const;
    /// An empty text leaves the tokens as they are.
    void AssignCustomTokensFromString(std::string_view tokenData);

    /// The globals (all but the options-linked) and the custom tokens into a save.
    MainData& SaveMainData(MainData& mainData);
    /// What a load restores: the globals, and the custom tokens, which a save without any clears.
    void LoadMainData(const MainData& mainData);

    const std::vector<std::string>& TextEventTokenKeys() const { return textEventTokenKeys; }
    void SetTextEventTokenKeys(std::vector<std::string> keys) { textEventTokenKeys = std::move(keys); }

    static void Describe(TypeBuilder<RuntimeVariables>& type);

private:
    std::vector<std::string> textEventTokenKeys;
};

} // namespace Ovix
