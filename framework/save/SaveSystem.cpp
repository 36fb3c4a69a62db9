/*
 * Holds the lists of found slots and importable slots, finds entries in them by position or by ID,
 * and passes the storage work to a replaceable file handler. A save text is the main record and
 * the scene part joined by a divider: MergeData escapes and joins them, and the two Extract
 * methods split and restore them. Renaming and deleting go through GatherSaveFiles, which rebuilds
 * the list, so positions and pointers into it hold only until the next gather. An import is
 * requested first and completed by ReceiveDataToImport, which replaces saveData and the runtime
 * variables only after the text has been parsed.
 */
#include "framework/save/SaveSystem.h"

#include "framework/actionlists/ActionListManager.h"
#include "framework/core/EventManager.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesString.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/moveables/Moveable.h"
#include "framework/save/FileFormatHandler_Binary.h"
#include "framework/save/FileFormatHandler_Json.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/Serializer.h"
#include "framework/save/SingleLevelData.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// A null entry means that the built-in handler is used. The shared pointers keep a custom handler
// alive for as long as it is set.
struct HandlerOverrides
{
    std::shared_ptr<iSaveFileHandler> saveFileHandlerOverride;
    std::shared_ptr<iFileFormatHandler> fileFormatHandlerOverride;
    std::shared_ptr<iFileFormatHandler> optionsFileFormatHandlerOverride;
};

RunLocal<HandlerOverrides> overrides;

RunLocal<SaveFileHandler_SystemFile> systemFile;
// The two built-in forms are constant and shared, which is why the format getters can return plain
// references to them.
const FileFormatHandler_Binary binaryForm;
const FileFormatHandler_Json jsonForm;

/// A part with its own dividers escaped; most parts have none, and are megabytes long.
void AppendEscaped(std::string& text, std::string_view part)
{
    // The search costs one pass but spares building a second copy of a large part in the usual
    // case.
    if (part.find(SaveSystem::mainDataDivider) == std::string_view::npos)
        text += part;
    else
        text += Text::ReplaceAll(part, SaveSystem::mainDataDivider, SaveSystem::mainDataDivider_Replacement);
}

/// The part with its dividers back, in `room` when there were any to put back; else the part as it stands.
std::string_view UnescapeDivider(std::string_view part, std::string& room)
{
    // The result points either into the caller's text or into room, so both must outlive it, and
    // room must not be changed while it is in use.
    if (part.find(SaveSystem::mainDataDivider_Replacement) == std::string_view::npos)
        return part;
    room = Text::ReplaceAll(part, SaveSystem::mainDataDivider_Replacement, SaveSystem::mainDataDivider);
    return room;
}

} // namespace

// The reference is for immediate use: SetSaveFileHandler may destroy the handler behind it.
iSaveFileHandler& SaveSystem::SaveFileHandler()
{
    if (overrides->saveFileHandlerOverride)
        return *overrides->saveFileHandlerOverride;
    return *systemFile;
}

// Passing null brings back the handler that works with system files.
void SaveSystem::SetSaveFileHandler(std::shared_ptr<iSaveFileHandler> handler)
{
    overrides->saveFileHandlerOverride = std::move(handler);
}

// An override wins over the setting. Binary is used when JSON is not asked for, and also when
// there is no settings manager.
const iFileFormatHandler& SaveSystem::FileFormatHandler()
{
    if (overrides->fileFormatHandlerOverride)
        return *overrides->fileFormatHandlerOverride;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->useJsonSerialization)
        return jsonForm;
    return binaryForm;
}

void SaveSystem::SetFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler)
{
    overrides->fileFormatHandlerOverride = std::move(handler);
}

// Without an override of their own, the options follow the save games, including any override set
// for those.
const iFileFormatHandler& SaveSystem::OptionsFileFormatHandler()
{
    return overrides->optionsFileFormatHandlerOverride ? *overrides->optionsFileFormatHandlerOverride
                                                       : FileFormatHandler();
}

void SaveSystem::SetOptionsFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler)
{
    overrides->optionsFileFormatHandlerOverride = std::move(handler);
}

// Both parts are escaped, so the one divider left in the text is the one placed between them. The
// extracting methods depend on this, as they cut at the first divider they meet.
std::string SaveSystem::MergeData(std::string_view mainData, std::string_view levelData)
{
    std::string text;
    // Room for the common case in which nothing needs escaping; the text grows by itself when
    // something does.
    text.reserve(mainData.size() + mainDataDivider.size() + levelData.size());
    AppendEscaped(text, mainData);
    text += mainDataDivider;
    AppendEscaped(text, levelData);
    return text;
}

std::optional<std::size_t> SaveSystem::GetDivider(std::string_view text)
{
    const std::size_t divider = text.find(mainDataDivider);
    return divider == std::string_view::npos ? std::nullopt : std::optional(divider);
}

// The error pointer may be null. A text without a divider is refused even if its main record is
// whole, because MergeData always writes one.
std::optional<SaveData> SaveSystem::ExtractMainData(std::string_view text, std::string* error)
{
    const std::optional<std::size_t> divider = GetDivider(text);
    if (!divider)
    {
        if (error)
            *error = "the save has no scene part";
        return std::nullopt;
    }
    // Holds the restored text while it is parsed, so it has to be declared outside the call.
    std::string room;
    return Serializer::DeserializeObject<SaveData>(UnescapeDivider(text.substr(0, *divider), room), nullptr, error);
}

std::optional<std::vector<SingleLevelData>> SaveSystem::ExtractSceneData(std::string_view text, std::string* error)
{
    // The form's functions need a string to write to, while the caller's pointer may be null, so
    // faults are collected here and handed over at the end.
    std::string fault;
    std::string room;
    std::optional<std::vector<SingleLevelData>> rooms;
    const std::optional<std::size_t> divider = GetDivider(text);
    if (!divider)
        fault = "the save has no scene part";
    // The scene part has no tag of its own: it is in the form of the main record before it.
    else if (const iFileFormatHandler* form = Serializer::FormFor(text, nullptr, fault))
        rooms =
            form->DeserializeAllRoomData(UnescapeDivider(text.substr(*divider + mainDataDivider.size()), room), fault);
    // Assigned on success too, so a message left from an earlier call does not remain.
    if (error)
        *error = std::move(fault);
    return rooms;
}

// Save 3 of profile 1 gives "_3_1" with profiles on and "_3" with them off. Both handlers build
// their names from this, so changing its form would hide the slots already stored.
std::string SaveSystem::GenerateSaveSuffix(int saveID, int profileID)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->useProfiles)
        return "_" + std::to_string(saveID);
    // The active profile is put in for -1 only when profiles are in use; otherwise the profile has
    // no part in the name.
    if (profileID == -1)
        profileID = Options::GetActiveProfileID();
    return "_" + std::to_string(saveID) + "_" + std::to_string(profileID);
}

std::string SaveSystem::GetSaveExtension()
{
    return FileFormatHandler().GetSaveExtension();
}

// Slots.

void SaveSystem::GatherSaveFiles()
{
    // Replaces the whole list, which ends the validity of pointers into it. Changes made only in
    // memory, such as a label not yet passed to Options, are lost.
    foundSaveFiles = SaveFileHandler().GatherSaveFiles(Options::GetActiveProfileID());
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The sort key falls as the write time rises, so ascending order puts newer saves first: sort
    // times 86400 and 172800 give the keys 199913600 and 199827200, and the second slot leads.
    // Equal keys keep the order in which the handler found them.
    if (settings && settings->orderSavesByUpdateTime)
        std::stable_sort(foundSaveFiles.begin(), foundSaveFiles.end(),
                         [](const SaveFile& a, const SaveFile& b) { return a.updatedTime < b.updatedTime; });
    // Custom labels are put on last, over the default ones that the handler has just made.
    UpdateSaveFileLabels();
}

// The stored names are records of ID and label, as in "1:Castle|2:Forest". They are matched by
// save ID and not by position, so the order of the list does not matter, and a record whose slot
// is gone has no effect.
void SaveSystem::UpdateSaveFileLabels()
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    if (!options || !options->optionsData || options->optionsData->saveFileNames.empty())
        return;
    for (const std::string_view record : Text::Split(options->optionsData->saveFileNames, pipe))
    {
        const std::vector<std::string_view> fields = Text::Split(record, colon);
        // A record without a label, such as the empty one after a trailing divider, is skipped.
        if (fields.size() < 2)
            continue;
        const int saveID = Text::ParseInt(fields[0]).value_or(0);
        const std::size_t listed = std::min<std::size_t>(foundSaveFiles.size(), iSaveFileHandler::maxSaves);
        for (std::size_t i = 0; i < listed; ++i)
            if (foundSaveFiles[i].saveID == saveID)
                foundSaveFiles[i].SetLabel(fields[1]);
    }
}

// Counts what the last gather found and does not look at the storage itself; without a save system
// the count is 0.
int SaveSystem::GetNumSlots()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    return saveSystem ? static_cast<int>(saveSystem->foundSaveFiles.size()) : 0;
}

int SaveSystem::GetNumImportSlots()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    return saveSystem ? static_cast<int>(saveSystem->foundImportFiles.size()) : 0;
}

// With the autosave and slots 1 and 4 listed, this gives 3 with autosaves and 2 without.
int SaveSystem::GetNumSaves(bool includeAutoSaves) const
{
    return static_cast<int>(std::count_if(foundSaveFiles.begin(), foundSaveFiles.end(), [&](const SaveFile& saveFile) {
        return includeAutoSaves || !saveFile.isAutoSave;
    }));
}

namespace
{

/// The ID of the slot at that position, or the given ID; -1 for a position outside the list.
int SlotID(const std::vector<SaveFile>& saveFiles, int elementSlot, int saveID, bool useSaveID)
{
    if (useSaveID)
        return saveID;
    if (elementSlot < 0 || elementSlot >= static_cast<int>(saveFiles.size()))
        return -1;
    return saveFiles[static_cast<std::size_t>(elementSlot)].saveID;
}

// The pointer leads into the list passed in and ends with its next change; null when no entry has
// the ID.
const SaveFile* FindSlot(const std::vector<SaveFile>& saveFiles, int saveID)
{
    const auto found = std::find_if(saveFiles.begin(), saveFiles.end(),
                                    [&](const SaveFile& saveFile) { return saveFile.saveID == saveID; });
    return found == saveFiles.end() ? nullptr : &*found;
}

/// The slot with that ID, or at that position.
const SaveFile* FindSlot(const std::vector<SaveFile>& saveFiles, int elementSlot, int saveID, bool useSaveID)
{
    if (useSaveID)
        return FindSlot(saveFiles, saveID);
    if (elementSlot < 0 || elementSlot >= static_cast<int>(saveFiles.size()))
        return nullptr;
    return &saveFiles[static_cast<std::size_t>(elementSlot)];
}

constexpr std::string_view testSlotLabel = "Save test (01/01/2001 12:00:00)";

} // namespace

bool SaveSystem::DoesSaveExist(int saveID)
{
    // The position 0 is a mere filler, as it is ignored when an ID is given.
    return DoesSaveExist(0, saveID, true);
}

bool SaveSystem::DoesSaveExist(int elementSlot, int saveID, bool useSaveID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return false;
    // A position outside the list becomes -1. The handlers number slots from 0, so the search then
    // finds nothing and the answer is no.
    const int id = SlotID(saveSystem->foundSaveFiles, elementSlot, saveID, useSaveID);
    return FindSlot(saveSystem->foundSaveFiles, id) != nullptr;
}

bool SaveSystem::DoesImportExist(int saveID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    return saveSystem && FindSlot(saveSystem->foundImportFiles, saveID) != nullptr;
}

// Returns a copy, so the caller can keep it across a later gather.
std::optional<SaveFile> SaveSystem::GetSaveFile(int saveID) const
{
    const SaveFile* found = FindSlot(foundSaveFiles, saveID);
    return found ? std::optional(*found) : std::nullopt;
}

std::string SaveSystem::GetSaveSlotLabel(int elementSlot, int saveID, bool useSaveID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // With no list to look in, the handler's default label is used, and a position is then taken
    // as if it were the ID.
    if (!saveSystem)
        return SaveFileHandler().GetDefaultSaveLabel(useSaveID ? saveID : elementSlot);
    return saveSystem->GetSlotLabel(elementSlot, saveID, useSaveID, saveSystem->foundSaveFiles);
}

std::string SaveSystem::GetImportSlotLabel(int elementSlot, int saveID, bool useSaveID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return std::string(testSlotLabel);
    return saveSystem->GetSlotLabel(elementSlot, saveID, useSaveID, saveSystem->foundImportFiles);
}

// Serves both the save list and the import list; an empty text means that there is no such slot.
std::string SaveSystem::GetSlotLabel(int elementSlot, int saveID, bool useSaveID,
                                     const std::vector<SaveFile>& saveFiles) const
{
    const SaveFile* found = FindSlot(saveFiles, elementSlot, saveID, useSaveID);
    return found ? found->label : std::string();
}

Ref<Engine::Texture> SaveSystem::GetSaveSlotScreenshot(int elementSlot, int saveID, bool useSaveID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return {};
    const SaveFile* found = FindSlot(saveSystem->foundSaveFiles, elementSlot, saveID, useSaveID);
    return found ? found->screenShot : Ref<Engine::Texture>();
}

Ref<Engine::Texture> SaveSystem::GetImportSlotScreenshot(int elementSlot, int saveID, bool useSaveID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return {};
    const SaveFile* found = FindSlot(saveSystem->foundImportFiles, elementSlot, saveID, useSaveID);
    return found ? found->screenShot : Ref<Engine::Texture>();
}

// The index is a position in the freshly gathered list, after any sorting by time, and not a save
// ID. With slots 0, 2 and 5 in ID order, index 1 renames save 2.
void SaveSystem::RenameSave(const std::string& newLabel, int saveIndex)
{
    if (newLabel.empty())
        return;
    GatherSaveFiles();
    if (saveIndex < 0 || saveIndex >= static_cast<int>(foundSaveFiles.size()))
        return;
    foundSaveFiles[static_cast<std::size_t>(saveIndex)].SetLabel(newLabel);
    // The new label lives only in memory until the options take it; the next gather reads it back
    // from there.
    Options::UpdateSaveLabels(foundSaveFiles);
}

void SaveSystem::RenameSaveByID(const std::string& newLabel, int saveID)
{
    GatherSaveFiles();
    for (std::size_t i = 0; i < foundSaveFiles.size(); ++i)
        if (foundSaveFiles[i].saveID == saveID)
        {
            // RenameSave gathers again, so the position found here counts on two gathers in a row
            // giving the same order. The loop must end right after it, as the list has been
            // rebuilt.
            RenameSave(newLabel, static_cast<int>(i));
            return;
        }
}

void SaveSystem::DeleteSave(int saveID)
{
    // Does nothing when there is no save system, since the list with the slot's file names belongs
    // to that object.
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->DeleteSave(0, saveID, true);
}

void SaveSystem::DeleteSave(int elementSlot, int saveID, bool useSaveID)
{
    if (!useSaveID)
    {
        // From here on the slot is known by its ID, because positions shift once the list is
        // gathered again.
        saveID = SlotID(foundSaveFiles, elementSlot, saveID, false);
        if (saveID < 0)
        {
            OvixDebug::LogWarning("Cannot delete save slot " + std::to_string(elementSlot) + " because only " +
                                  std::to_string(foundSaveFiles.size()) + " have been found!");
            return;
        }
    }
    // Runs over a copy, so the loop stays valid even if a handler's Delete leads to a change of
    // the list.
    for (const SaveFile& saveFile : std::vector(foundSaveFiles))
        if (saveFile.saveID == saveID)
            SaveFileHandler().Delete(saveFile);
    GatherSaveFiles();
    // Normally the gather no longer finds the slot. If the storage still lists it, say because the
    // removal failed, it is taken out of the list here and the labels are stored without it.
    const auto stillListed = std::remove_if(foundSaveFiles.begin(), foundSaveFiles.end(),
                                            [&](const SaveFile& saveFile) { return saveFile.saveID == saveID; });
    if (stillListed != foundSaveFiles.end())
    {
        foundSaveFiles.erase(stillListed, foundSaveFiles.end());
        Options::UpdateSaveLabels(foundSaveFiles);
    }
    // The options must not go on naming a deleted slot as the last save, so the ID goes back to -1
    // and is stored at once.
    if (const Ref<Options> options = VaraZirizev::GetOptions();
        options && options->optionsData && options->optionsData->lastSaveID == saveID)
    {
        options->optionsData->lastSaveID = -1;
        Options::SavePrefs();
    }
    // The save menus show the slot gone.
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->RecalculateAll();
}

// The index -2 stands for the active profile; other values are looked up in the options' list of
// profiles. A negative ID from either way means that there is nothing to delete.
void SaveSystem::DeleteProfile(int profileIndex, bool includeActive)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<Options> options = VaraZirizev::GetOptions();
    if (!settings || !settings->useProfiles || !options)
        return;
    const int profileID =
        profileIndex == -2 ? Options::GetActiveProfileID() : options->ProfileIndexToID(profileIndex, includeActive);
    if (profileID < 0)
    {
        OvixDebug::LogWarning("Invalid profile index: " + std::to_string(profileIndex) + " - nothing to delete!");
        return;
    }
    DeleteProfileID(profileID);
}

void SaveSystem::DeleteProfileID(int profileID)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->useProfiles || profileID < 0)
        return;
    if (!Options::DoesProfileIDExist(profileID))
    {
        OvixDebug::LogWarning("Cannot delete profile ID " + std::to_string(profileID) + " as it does not exist!");
        return;
    }
    // Asked before anything is deleted, since removing the profile's preferences may change which
    // one is active.
    const bool wasActive = profileID == Options::GetActiveProfileID();
    SaveFileHandler().DeleteAll(profileID);
    Options::DeleteProfilePrefs(profileID);
    // The list holds the active profile's slots, so deleting another profile leaves it correct.
    if (wasActive)
        GatherSaveFiles();
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->RecalculateAll();
    OvixDebug::Log("Profile ID " + std::to_string(profileID) + " deleted.");
}

// Import.

void SaveSystem::GatherImportFiles(const std::string&, const std::string&, int)
{
    OvixDebug::LogWarning("Cannot import save files unless running on Windows, Mac or Linux standalone platforms.");
}

void SaveSystem::ImportGame(int elementSlot, int saveID, bool useSaveID)
{
    // Turns a position into an ID, so that both kinds of request take the same path through
    // ImportSaveGame.
    const SaveFile* found = FindSlot(foundImportFiles, elementSlot, saveID, useSaveID);
    if (!found)
        return;
    ImportSaveGame(found->saveID);
}

void SaveSystem::ImportSaveGame(int saveID)
{
    const SaveFile* found = FindSlot(foundImportFiles, saveID);
    if (!found)
        return;
    // Noted before the data is loaded, because ReceiveDataToImport drops data that no request is
    // waiting for.
    requestedImport = *found;
    ReceiveDataToImport(*found, SaveFileHandler().Load(*found, true));
}

// Takes the data only for the slot last asked for, matched by save and profile ID: if slot 2 was
// requested and then slot 5, a late answer for 2 is ignored. The argument must not be
// requestedImport itself, as it is still read after the reset.
void SaveSystem::ReceiveDataToImport(const std::optional<SaveFile>& saveFile, std::string_view dataString)
{
    if (!saveFile || !requestedImport || saveFile->saveID != requestedImport->saveID ||
        saveFile->profileID != requestedImport->profileID)
        return;
    // Cleared on success and failure alike, so the same data delivered twice is imported once.
    requestedImport.reset();
    const Ref<EventManager> eventManager = VaraZirizev::GetEventManager();
    std::string error;
    // Parsed before anything in the running game is touched, so a damaged or empty text leaves
    // saveData and the variables as they were. Listeners then get Fail without a Before.
    std::optional<SaveData> imported = dataString.empty() ? std::nullopt : ExtractMainData(dataString, &error);
    if (!imported)
    {
        OvixDebug::LogWarning("Cannot import save file " + std::to_string(saveFile->saveID) + ": " +
                              (error.empty() ? "it is empty" : error));
        if (eventManager)
            eventManager->Call_OnImport(FileAccessState::Fail);
        return;
    }
    if (eventManager)
        eventManager->Call_OnImport(FileAccessState::Before);
    // Empty player entries are removed while the data is still local, so saveData does not receive
    // them.
    std::erase(imported->playerData, nullptr);
    saveData = std::move(*imported);
    // Running action lists are stopped before the variables are replaced, so they do not carry on
    // with values from another game.
    KillActionLists();
    AssignVariables(saveData.mainData.runtimeVariablesData, false);
    if (eventManager)
        eventManager->Call_OnImport(FileAccessState::After);
}

// With the records "5:1|7:0", the check passes for 5 and fails for 7 and for an unlisted 9. The
// first record with the ID decides, and a text that cannot be parsed fails.
bool SaveSystem::DoImportCheck(std::string_view fileData, int boolID) const
{
    const std::optional<SaveData> main = ExtractMainData(fileData);
    if (!main)
        return false;
    for (const std::string_view record : Text::Split(main->mainData.runtimeVariablesData, pipe))
    {
        const std::vector<std::string_view> fields = Text::Split(record, colon);
        // ParseInt gives no value for a field that is not a number, and no value never equals an
        // ID, so such a record is passed over.
        if (fields.size() >= 2 && Text::ParseInt(fields[0]) == boolID)
            return Text::ParseInt(fields[1]) == 1;
    }
    return false;
}

// The variables string.

std::string SaveSystem::CreateVariablesData(const std::vector<std::shared_ptr<GVar>>& vars, bool isOptionsData,
                                            VariableLocation location)
{
    return VariablesString::Create(vars, isOptionsData, location);
}

std::vector<std::shared_ptr<GVar>> SaveSystem::UnloadVariablesData(
    std::string_view data, const std::vector<std::shared_ptr<GVar>>& existingVars, bool fromOptions)
{
    return VariablesString::Unload(data, existingVars, fromOptions);
}

void SaveSystem::AssignVariables(std::string_view runtimeVariablesData, bool fromOptions)
{
    if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
        runtimeVariables->AssignVariables(runtimeVariablesData, fromOptions);
}

// Reads a slot's variables without loading the game: saveData stays as it is and the result goes
// to the caller. None means no slot was given or its main record could not be read, which differs
// from an empty list.
std::optional<std::vector<std::shared_ptr<GVar>>> SaveSystem::ExtractSaveFileVariables(
    const std::optional<SaveFile>& saveFile)
{
    if (!saveFile)
        return std::nullopt;
    // The loaded text is a temporary that lives until the end of this statement; the extracted
    // record is a value of its own, so it can be used afterwards.
    const std::optional<SaveData> main = ExtractMainData(SaveFileHandler().Load(*saveFile, false));
    if (!main)
    {
        OvixDebug::LogWarning("Cannot extract variable data from save file ID = " + std::to_string(saveFile->saveID));
        return std::nullopt;
    }
    return UnloadVariablesData(main->mainData.runtimeVariablesData, GlobalVariables::GetAllVars(), false);
}

// The running game.

void SaveSystem::ClearAllData()
{
    saveData = SaveData();
}

void SaveSystem::KillActionLists()
{
    // Lists end first and movement second, so that a list still running can't start a new move
    // after the objects were stopped.
    ActionListManager::KillAll();
    for (const Ref<Moveable>& moveable : Engine::FindObjectsOfType<Moveable>())
        moveable->StopMoving();
}

void SaveSystem::OnEnable()
{
    Listen(EventManager::OnAddSubScene, &SaveSystem::OnAddSubScene);
}

void SaveSystem::OnDisable()
{
    // A save task ends with the component; the menus must not stay hidden for a picture never taken.
    isTakingSaveScreenshot = false;
}

// The scene passed in is not used: the spawning call takes no argument and is not limited to that
// scene.
void SaveSystem::OnAddSubScene(Ref<SubScene>)
{
    SpawnAllInactivePlayers();
}

// Only these four members are described. The pending import and the screenshot flag are left out,
// as they concern work under way in this run.
void SaveSystem::Describe(TypeBuilder<SaveSystem>& type)
{
    type.Field("foundSaveFiles", &SaveSystem::foundSaveFiles)
        .Field("foundImportFiles", &SaveSystem::foundImportFiles)
        .Field("saveData", &SaveSystem::saveData)
        .Field("activeSelectiveLoad", &SaveSystem::activeSelectiveLoad);
}
ENGINE_REGISTER(SaveSystem);

} // namespace Ovix
