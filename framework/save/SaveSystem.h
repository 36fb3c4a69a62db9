#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/save/FileAccessState.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SelectiveLoad.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Texture;
}

namespace Ovix
{

class GVar;
class InvCollection;
class iFileFormatHandler;
class iSaveFileHandler;
class Player;
class PlayerStart;
class SubScene;
enum class VariableLocation;
struct SingleLevelData;

/// Saves and loads games and keeps the record of the game being played: the slots of the active profile, the save
/// task, the restore at the next scene start, and the records of every player.
class SaveSystem final : public Component
{
public:
    /// Slots 0 (the autosave) to 49 are listed and loaded; no save goes past them.
    static constexpr int maxSaveID = 49;

    static constexpr std::string_view pipe = "|";
    static constexpr std::string_view colon = ":";
    static constexpr std::string_view mainDataDivider = "||";
    static constexpr std::string_view mainDataDivider_Replacement = "*DOUBLEPIPE*";

    /// Slots of the active profile, in display order.
    std::vector<SaveFile> foundSaveFiles;
    /// Slots of another game offered for import: always empty here.
    std::vector<SaveFile> foundImportFiles;
    /// The running game's records.
    SaveData saveData;
    /// Which parts the next load restores; every part again once a load has finished or failed.
    SelectiveLoad activeSelectiveLoad;
    /// The slot whose read or write is pending; a storage reply for another slot is ignored.
    std::optional<SaveFile> requestedLoad;
    std::optional<SaveFile> requestedImport;
    std::optional<SaveFile> requestedSave;

    /// What the next scene start has to do; No after every scene start.
    LoadingGame loadingGame() const { return _loadingGame; }
    /// True while the save task hides the menus for the screenshot.
    bool IsTakingSaveScreenshot() const { return isTakingSaveScreenshot; }

    // Handlers.

    /// The override, else the file-system storage.
    static iSaveFileHandler& SaveFileHandler();
    static void SetSaveFileHandler(std::shared_ptr<iSaveFileHandler> handler);
    /// The override, else JSON when the settings ask for it, else Binary.
    static const iFileFormatHandler& FileFormatHandler();
    static void SetFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler);
    /// The override, else FileFormatHandler().
    static const iFileFormatHandler& OptionsFileFormatHandler();
    static void SetOptionsFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler);

    // The save text.

    /// A slot's text: the tagged main record, "||", the scene records, each with its own "||" escaped.
    static std::string MergeData(std::string_view mainData, std::string_view levelData);
    /// Where the first "||" starts; none without one.
    static std::optional<std::size_t> GetDivider(std::string_view text);
    /// None, with the reason in `error` when given, for a text without a whole main record.
    static std::optional<SaveData> ExtractMainData(std::string_view text, std::string* error = nullptr);
    static std::optional<std::vector<SingleLevelData>> ExtractSceneData(std::string_view text,
                                                                        std::string* error = nullptr);
    /// What follows the save prefix in a slot's file name: "_" and the slot's ID, and with profiles "_" and the
    /// profile's ID; profile -1 is the active one.
    static std::string GenerateSaveSuffix(int saveID, int profileID = -1);
    /// The format handler's file extension.
    static std::string GetSaveExtension();

    // Slots.

    void GatherSaveFiles();
    static int GetNumSlots();
    static int GetNumImportSlots();
    int GetNumSaves(bool includeAutoSaves) const;
    static bool DoesSaveExist(int saveID);
    /// Without `useSaveID`, the ID is that of the found slot at position `elementSlot`.
    static bool DoesSaveExist(int elementSlot, int saveID, bool useSaveID);
    static bool DoesImportExist(int saveID);
    std::optional<SaveFile> GetSaveFile(int saveID) const;
    static std::string GetSaveSlotLabel(int elementSlot, int saveID, bool useSaveID);
    static std::string GetImportSlotLabel(int elementSlot, int saveID, bool useSaveID);
    static Ref<Engine::Texture> GetSaveSlotScreenshot(int elementSlot, int saveID, bool useSaveID);
    static Ref<Engine::Texture> GetImportSlotScreenshot(int elementSlot, int saveID, bool useSaveID);
    std::string GetSlotLabel(int elementSlot, int saveID, bool useSaveID, const std::vector<SaveFile>& saveFiles) const;
    void RenameSave(const std::string& newLabel, int saveIndex);
    void RenameSaveByID(const std::string& newLabel, int saveID);
    static void DeleteSave(int saveID);
    void DeleteSave(int elementSlot, int saveID, bool useSaveID);
    void DeleteProfile(int profileIndex = -2, bool includeActive = true);
    void DeleteProfileID(int profileID);

    int CurrentPlayerID() const { return saveData.mainData.currentPlayerID; }
    void SetCurrentPlayerID(int id) { saveData.mainData.currentPlayerID = id; }

    // Saving.

    static void SaveAutoSave();
    static void SaveGame(int saveID, bool overwriteLabel = true, const std::string& newLabel = {});
    /// Without `useSaveID`, a position outside the found slots saves a new slot; ID -1 also does.
    static void SaveGame(int elementSlot, int saveID, bool useSaveID, bool overwriteLabel = true,
                         const std::string& newLabel = {});
    static void SaveNewGame(bool overwriteLabel = true, const std::string& newLabel = {});
    void SaveNewSaveGame(bool overwriteLabel = true, const std::string& newLabel = {});
    /// Refused with the fail event past the slot limit or past the last slot ID.
    void SaveSaveGame(int saveID, bool overwriteLabel = true, const std::string& newLabel = {});
    /// The storage's reply to a write.
    void OnFinishSaveRequest(const std::optional<SaveFile>& saveFile, bool wasSuccesful);
    /// The ID that a new slot takes: the first gap after the lowest found ID, from 1 again when that passes the last.
    int NewSaveID() const;

    // Loading.

    static void LoadGame(int saveID);
    static void LoadGame(int elementSlot, int saveID, bool useSaveID);
    static void LoadAutoSave();
    static void ContinueGame();
    void LoadSaveGame(const std::optional<SaveFile>& saveFile);
    /// The storage's reply to a read. The text is read whole before anything of the running game changes: a text
    /// that does not read, or that needs a scene outside the build, fails the load and leaves the game as it was.
    void ReceiveDataToLoad(const std::optional<SaveFile>& saveFile, std::string_view dataString);
    /// The after-load step of every scene start; gives the kind of restore that it did.
    LoadingGame InitAfterLoad();
    void ReturnMainData();
    void SetSelectiveLoadOptions(const SelectiveLoad& selectiveLoad) { activeSelectiveLoad = selectiveLoad; }
    /// A new, empty record of the game.
    void ClearAllData();
    /// Ends every running list and stops every moving object.
    void KillActionLists();

    // Import: not available here.

    void GatherImportFiles(const std::string& projectName, const std::string& filePrefix, int boolID);
    void ImportGame(int elementSlot, int saveID, bool useSaveID);
    void ImportSaveGame(int saveID);
    void ReceiveDataToImport(const std::optional<SaveFile>& saveFile, std::string_view dataString);
    bool DoImportCheck(std::string_view fileData, int boolID) const;

    // The variables string.

    static std::string CreateVariablesData(const std::vector<std::shared_ptr<GVar>>& vars, bool isOptionsData,
                                           VariableLocation location);
    static std::vector<std::shared_ptr<GVar>> UnloadVariablesData(
        std::string_view data, const std::vector<std::shared_ptr<GVar>>& existingVars, bool fromOptions);
    /// Replaces every global variable with a copy: look variables up by ID afterwards, never keep them.
    static void AssignVariables(std::string_view runtimeVariablesData, bool fromOptions = false);
    static std::optional<std::vector<std::shared_ptr<GVar>>> ExtractSaveFileVariables(
        const std::optional<SaveFile>& saveFile);

    // Screenshots.

    /// The playable area of the frame as it is drawn now, the whole of it scaled by the settings' factor, upright;
    /// none without a main camera or a frame.
    Ref<Engine::Texture> GetScreenshotTexture();
    int ScreenshotWidth() const;
    int ScreenshotHeight() const;

    // Player records.

    /// The record of that player, made on first use; records keep their address while others are added. Null for
    /// a player that has none and can have none.
    std::shared_ptr<PlayerData> GetPlayerData(int playerID);
    bool DoesPlayerDataExist(int playerID) const;
    int GetPlayerSceneIndex(int ID) const;
    void SaveCurrentPlayerData();
    void SavePlayerData(PlayerData& playerData, Ref<Player> player);
    void SaveNonPlayerData(bool stopFollowCommands);
    void ReturnPlayerData(const PlayerData& playerData, Ref<Player> player);
    void ReturnCameraData(const PlayerData& playerData, bool snapCamera);
    void AssignPlayerData(Ref<Player> player);
    void SpawnAllPlayers();
    void SpawnAllInactivePlayers();
    void SpawnFollowingPlayers();
    /// Sets the record's inventory text; warns for a player without a record.
    void AssignItemsToPlayer(std::string_view inventoryData, int playerID);
    /// The runtime inventory's own collection for the current player; for another, a new collection read from its
    /// record, or an empty one when it has none.
    std::shared_ptr<InvCollection> GetItemsFromPlayer(int playerID);
    void AssignObjectivesToPlayer(std::string_view dataString, int playerID);
    void SetInitialPlayerID();
    /// Refused, with nothing changed, when the scene change cannot start.
    void SwitchToPlayerInDifferentScene(int playerID, int sceneIndex, bool doOverlay);
    void MoveInactivePlayerToCurrentScene(int ID, TeleportPlayerStartMethod method, Ref<PlayerStart> playerStart);
    void MoveInactivePlayer(int ID, int newSceneIndex, TeleportPlayerStartMethod method, int newPlayerStartConstantID);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<SaveSystem>& type);

private:
    LoadingGame _loadingGame = LoadingGame::No;
    /// Counts the requests of a restore, so that the after-load step knows one made while it ran.
    int loadingRequest = 0;
    bool isTakingSaveScreenshot = false;

    void SetLoadingGame(LoadingGame kind)
    {
        _loadingGame = kind;
        ++loadingRequest;
    }

    Task SaveTask(int saveID, bool overwriteLabel, std::string newLabel);
    void FillMainData();
    std::string BuildSaveText();
    void UpdateSaveFileLabels();
    void LoadFailed(int saveID, std::string_view reason);
    void OnAddSubScene(Ref<SubScene> subScene);
    /// The record of a player that may be moved: none, after a warning, for the active one.
    std::shared_ptr<PlayerData> InactiveRecord(int ID);
};

} // namespace Ovix
