/*
 * Keeps the run-time list of global variables, the custom text tokens and the log of spoken lines,
 * and moves the first two to and from a save. The list begins as copies of the manager's
 * variables; later, text from the options or a save replaces it, while presets and links work on
 * the records it holds. Values taken from text or a preset are uploaded at once, and saving
 * downloads first, so that linked places and the list agree. The tokens travel as one text, in the
 * list order that also decides how they are replaced.
 */
#include "framework/core/RuntimeVariables.h"

#include "framework/core/AdvGame.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/VarPreset.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesManager.h"
#include "framework/core/VariablesString.h"
#include "framework/save/MainData.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// The quick test and the search form in ConvertCustomTokens both start from this, so they cannot
// drift apart.
constexpr std::string_view tokenStart = "[token:";

} // namespace

CustomToken::CustomToken(int ID, std::string replacementText) : ID(ID), replacementText(std::move(replacementText)) {}

std::string CustomToken::GetSafeReplacementText() const
{
    return AdvGame::PrepareStringForSaving(replacementText);
}

void CustomToken::SetSafeReplacementText(std::string_view text)
{
    replacementText = AdvGame::PrepareStringForLoading(text);
}

void CustomToken::Describe(TypeBuilder<CustomToken>& type)
{
    type.Field("ID", &CustomToken::ID).Field("replacementText", &CustomToken::replacementText);
}

void SpeechLog::Describe(TypeBuilder<SpeechLog>& type)
{
    type.Field("fullText", &SpeechLog::fullText)
        .Field("speakerName", &SpeechLog::speakerName)
        .Field("lineID", &SpeechLog::lineID)
        .Field("textWithRichTextTags", &SpeechLog::textWithRichTextTags);
}

void RuntimeVariables::TransferFromManager()
{
    // Without a manager the list keeps what it held, since the clearing comes after this test.
    const Ref<VariablesManager> manager = VaraZirizev::GetVariablesManager();
    if (!manager)
        return;

    // New records, never the manager's own: a restart must begin from the designer's values.
    globalVars.clear();
    globalVars.reserve(manager->vars.size());
    for (const auto& assetVar : manager->vars)
    {
        if (!assetVar)
            continue;
        auto variable = std::make_shared<GVar>(*assetVar);
        variable->CreateRuntimeTranslations();
        globalVars.push_back(std::move(variable));
    }
}

void RuntimeVariables::OnInitPersistentEngine()
{
    // The options values go in first because AssignVariables replaces globalVars; the links then
    // work on the resulting list, and a variable that uploads at the start sends its value from
    // there.
    AssignOptionsLinkedVariables();
    LinkAllValues();
}

void RuntimeVariables::AssignOptionsLinkedVariables()
{
    if (!VaraZirizev::GetVariablesManager())
        return;
    const Ref<Options> options = VaraZirizev::GetOptions();
    if (!options || !options->optionsData || options->optionsData->linkedVariables.empty())
        return;
    AssignVariables(options->optionsData->linkedVariables, true);
}

void RuntimeVariables::LinkAllValues()
{
    // Walks a copy of the list, so that a link whose code replaces or extends globalVars cannot
    // break the loop. The copy shares its records with the live list, so changes to them still
    // count.
    for (const auto& variable : std::vector(globalVars))
    {
        if (!variable || (variable->link != VarLink::CustomScript && variable->link != VarLink::FsmPackageVariable))
            continue;
        if (variable->updateLinkOnStart)
            variable->Download(VariableLocation::Global);
        else
            variable->Upload(VariableLocation::Global);
    }
}

void RuntimeVariables::AssignVariables(std::string_view runtimeVariablesData, bool fromOptions)
{
    if (runtimeVariablesData.empty())
        return;
    ClearSpeechLog();
    // Unload gets the current list as well as the text, and its result takes the list's place.
    // References into the old vector do not survive this.
    globalVars = VariablesString::Unload(runtimeVariablesData, globalVars, fromOptions);
    GlobalVariables::UploadAll();
}

void RuntimeVariables::AssignFromPreset(const VarPreset& varPreset, bool ignoreOptionLinked)
{
    for (const auto& variable : std::vector(globalVars))
    {
        if (!variable || (ignoreOptionLinked && variable->link == VarLink::OptionsData))
            continue;
        // The search goes on after a match: two values for one variable are applied in order, each
        // with its own upload. Variables that the preset does not mention keep their values.
        for (const PresetValue& value : varPreset.presetValues)
        {
            if (value.id != variable->id)
                continue;
            value.ApplyTo(*variable);
            variable->Upload(VariableLocation::Global);
        }
    }
}

void RuntimeVariables::AssignFromPreset(int varPresetID, bool ignoreOptionLinked)
{
    // Works from a copy of the preset, so the loop does not depend on this pointer staying valid
    // while uploads run. An unknown ID changes nothing.
    if (const VarPreset* preset = GetPreset(varPresetID))
        AssignFromPreset(VarPreset(*preset), ignoreOptionLinked);
}

const VarPreset* RuntimeVariables::GetPreset(int varPresetID) const
{
    const Ref<VariablesManager> manager = VaraZirizev::GetVariablesManager();
    return manager ? manager->GetPreset(varPresetID) : nullptr;
}

void RuntimeVariables::AddToSpeechLog(SpeechLog line)
{
    if (line.lineID >= 0)
    {
        const auto same = std::find_if(speechLines.begin(), speechLines.end(),
                                       [&line](const SpeechLog& logged) { return logged.lineID == line.lineID; });
        if (same != speechLines.end())
            speechLines.erase(same);
    }
    speechLines.push_back(std::move(line));
}

void RuntimeVariables::SetCustomToken(int ID, std::string replacementText)
{
    const auto same = std::find_if(customTokens.begin(), customTokens.end(),
                                   [ID](const CustomToken& token) { return token.ID == ID; });
    // A token set again moves to the end of the list, which changes its turn in
    // ConvertCustomTokens.
    if (same != customTokens.end())
        customTokens.erase(same);
    customTokens.emplace_back(ID, std::move(replacementText));
}

std::string RuntimeVariables::ConvertCustomTokens(std::string_view text) const
{
    if (!Text::Contains(text, tokenStart))
        return std::string(text);

    std::string converted(text);
    // Tokens are replaced one after another on the same text, so a replacement may itself hold a
    // token that comes later. If 1 gives "[token:2]" and 2 gives "Bob", "[token:1]" ends as "Bob"
    // in the order 1, 2, but as "[token:2]" in the order 2, 1.
    for (const CustomToken& token : customTokens)
    {
        // The closing bracket is part of the form, so token 1 does not match the start of
        // "[token:12]".
        const std::string form = std::string(tokenStart) + Text::FromInt(token.ID) + "]";
        converted = Text::ReplaceAll(converted, form, token.replacementText);
    }
    return converted;
}

std::string RuntimeVariables::GetCustomTokensAsString() const
{
    // Tokens 3 and 7 become "3:Anna|7:key". The reader splits at each bar, so the escaped text
    // must not contain a bare one.
    std::string data;
    for (const CustomToken& token : customTokens)
        Text::AppendPart(data, "|", Text::FromInt(token.ID) + ":" + token.GetSafeReplacementText());
    return data;
}

void RuntimeVariables::AssignCustomTokensFromString(std::string_view tokenData)
{
    if (tokenData.empty())
        return;

    customTokens.clear();
    for (const std::string_view record : Text::Split(tokenData, '|'))
    {
        // Only the first colon divides a record: "3:a:b" is token 3 with the text "a:b". A record
        // without a colon is skipped.
        const std::size_t colon = record.find(':');
        if (colon == std::string_view::npos)
            continue;
        CustomToken token;
        // An ID that cannot be read as a number becomes 0, and the record is kept.
        token.ID = Text::ParseInt(record.substr(0, colon)).value_or(0);
        token.SetSafeReplacementText(record.substr(colon + 1));
        customTokens.push_back(std::move(token));
    }
}

MainData& RuntimeVariables::SaveMainData(MainData& mainData)
{
    // Must come before Create, so that the text is made from the values linked variables have now
    // and not from their last known ones.
    GlobalVariables::DownloadAll();
    mainData.runtimeVariablesData = VariablesString::Create(globalVars, false, VariableLocation::Global);
    mainData.customTokenData = GetCustomTokensAsString();
    return mainData;
}

void RuntimeVariables::LoadMainData(const MainData& mainData)
{
    AssignVariables(mainData.runtimeVariablesData, false);
    // A save made without tokens must not keep the tokens of the game played before it.
    ClearCustomTokens();
    AssignCustomTokensFromString(mainData.customTokenData);
}

void RuntimeVariables::Describe(TypeBuilder<RuntimeVariables>& type)
{
    type.Field("globalVars", &RuntimeVariables::globalVars)
        .Field("customTokens", &RuntimeVariables::customTokens)
        .Field("speechLines", &RuntimeVariables::speechLines);
}
ENGINE_REGISTER(RuntimeVariables);

} // namespace Ovix
