#include "framework/save/SaveSystem.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/FileFormatHandler_Binary.h"
#include "framework/save/FileFormatHandler_Json.h"
#include "framework/save/Options.h"
#include "framework/save/SaveData.h"
#include "framework/save/Serializer.h"
#include "framework/save/SingleLevelData.h"

namespace Ovix
{

namespace
{

struct HandlerOverrides
{
    std::shared_ptr<iFileFormatHandler> fileFormat;
    std::shared_ptr<iFileFormatHandler> optionsFileFormat;
};

RunLocal<HandlerOverrides> overrides;

const FileFormatHandler_Binary binaryForm;
const FileFormatHandler_Json jsonForm;

std::string EscapeDivider(std::string_view part)
{
    return Text::ReplaceAll(part, SaveSystem::mainDataDivider, SaveSystem::mainDataDivider_Replacement);
}

std::string UnescapeDivider(std::string_view part)
{
    return Text::ReplaceAll(part, SaveSystem::mainDataDivider_Replacement, SaveSystem::mainDataDivider);
}

} // namespace

const iFileFormatHandler& SaveSystem::FileFormatHandler()
{
    if (overrides->fileFormat)
        return *overrides->fileFormat;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->useJsonSerialization)
        return jsonForm;
    return binaryForm;
}

void SaveSystem::SetFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler)
{
    overrides->fileFormat = std::move(handler);
}

const iFileFormatHandler& SaveSystem::OptionsFileFormatHandler()
{
    return overrides->optionsFileFormat ? *overrides->optionsFileFormat : FileFormatHandler();
}

void SaveSystem::SetOptionsFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler)
{
    overrides->optionsFileFormat = std::move(handler);
}

std::string SaveSystem::MergeData(std::string_view mainData, std::string_view levelData)
{
    return EscapeDivider(mainData) + std::string(mainDataDivider) + EscapeDivider(levelData);
}

std::optional<std::size_t> SaveSystem::GetDivider(std::string_view text)
{
    const std::size_t divider = text.find(mainDataDivider);
    return divider == std::string_view::npos ? std::nullopt : std::optional(divider);
}

std::optional<SaveData> SaveSystem::ExtractMainData(std::string_view text, std::string* error)
{
    const std::optional<std::size_t> divider = GetDivider(text);
    if (!divider)
    {
        if (error)
            *error = "the save has no scene part";
        return std::nullopt;
    }
    return Serializer::DeserializeObject<SaveData>(UnescapeDivider(text.substr(0, *divider)), nullptr, error);
}

std::optional<std::vector<SingleLevelData>> SaveSystem::ExtractSceneData(std::string_view text, std::string* error)
{
    std::string fault;
    std::optional<std::vector<SingleLevelData>> rooms;
    const std::optional<std::size_t> divider = GetDivider(text);
    if (!divider)
        fault = "the save has no scene part";
    // The scene part has no tag of its own: it is in the form of the main record before it.
    else if (const iFileFormatHandler* form = Serializer::FormFor(text, nullptr, fault))
        rooms = form->DeserializeAllRoomData(UnescapeDivider(text.substr(*divider + mainDataDivider.size())), fault);
    if (error)
        *error = std::move(fault);
    return rooms;
}

std::string SaveSystem::GenerateSaveSuffix(int saveID, int profileID)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->useProfiles)
        return "_" + std::to_string(saveID);
    if (profileID == -1)
        profileID = Options::GetActiveProfileID();
    return "_" + std::to_string(saveID) + "_" + std::to_string(profileID);
}

std::string SaveSystem::GetSaveExtension()
{
    return FileFormatHandler().GetSaveExtension();
}

void SaveSystem::Describe(TypeBuilder<SaveSystem>&) {}
ENGINE_REGISTER(SaveSystem);

} // namespace Ovix
