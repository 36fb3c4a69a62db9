// The save system's writing of a slot: the slot rules, the frame-stepped save task and the storage's reply.

#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/ActiveInput.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/Serializer.h"
#include "framework/save/iFileFormatHandler.h"
#include "framework/save/iSaveFileHandler.h"

#include "engine/assets/Assets.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Ovix
{

namespace
{

// Without an event manager the event is dropped silently. Only the After event carries a save
// file; Before and Fail give just the slot ID.
void RaiseSave(FileAccessState state, int saveID, std::shared_ptr<SaveFile> saveFile = {})
{
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnSave(state, saveID, std::move(saveFile));
}

} // namespace

void SaveSystem::SaveAutoSave()
{
    // The autosave goes to slot 0. The empty label together with overwriteLabel makes SaveTask ask
    // the file handler for the default label.
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->SaveSaveGame(0, true, "");
}

void SaveSystem::SaveGame(int saveID, bool overwriteLabel, const std::string& newLabel)
{
    SaveGame(0, saveID, true, overwriteLabel, newLabel);
}

// With useSaveID false, elementSlot is an index into the found files, not a slot ID. With three
// files found, index 1 overwrites the second file's slot, while index 3 or -1 makes a new save. A
// saveID of -1 also asks for a new save.
void SaveSystem::SaveGame(int elementSlot, int saveID, bool useSaveID, bool overwriteLabel, const std::string& newLabel)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return;
    if (!useSaveID)
    {
        const std::vector<SaveFile>& found = saveSystem->foundSaveFiles;
        if (elementSlot < 0 || elementSlot >= static_cast<int>(found.size()))
        {
            saveSystem->SaveNewSaveGame(overwriteLabel, newLabel);
            return;
        }
        saveID = found[static_cast<std::size_t>(elementSlot)].saveID;
    }
    if (saveID == -1)
        saveSystem->SaveNewSaveGame(overwriteLabel, newLabel);
    else
        saveSystem->SaveSaveGame(saveID, overwriteLabel, newLabel);
}

void SaveSystem::SaveNewGame(bool overwriteLabel, const std::string& newLabel)
{
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->SaveNewSaveGame(overwriteLabel, newLabel);
}

void SaveSystem::SaveNewSaveGame(bool overwriteLabel, const std::string& newLabel)
{
    SaveSaveGame(NewSaveID(), overwriteLabel, newLabel);
}

// Starts one above the lowest used ID and climbs to the first gap: IDs 0, 1 and 3 give 2. Gaps
// below the lowest ID are not considered at first, so 2 and 3 give 4 although 1 is free. With no
// files the answer is 1, which leaves slot 0 to the autosave.
int SaveSystem::NewSaveID() const
{
    if (foundSaveFiles.empty())
        return 1;
    std::vector<int> ids;
    for (const SaveFile& saveFile : foundSaveFiles)
        ids.push_back(saveFile.saveID);
    std::sort(ids.begin(), ids.end());
    int candidate = ids.front() + 1;
    // The list is sorted, so the first ID above the candidate proves the candidate free and ends
    // the loop. Repeated IDs are below the candidate and are passed over.
    for (std::size_t i = 1; i < ids.size() && ids[i] <= candidate; ++i)
        if (ids[i] == candidate)
            ++candidate;
    if (candidate <= maxSaveID)
        return candidate;
    // Past the last slot the rule would give an ID that can never be listed: take the lowest free one instead.
    for (int id = 1; id <= maxSaveID; ++id)
        if (!std::binary_search(ids.begin(), ids.end(), id))
            return id;
    // Reached when slots 1 to maxSaveID are all taken. The ID is out of range, and SaveSaveGame
    // answers it with a Fail event.
    return candidate;
}

// Checks the request at once but leaves the writing to SaveTask. A refused request raises Fail
// without a Before; an accepted one raises Before here, and its outcome is raised later by
// OnFinishSaveRequest.
void SaveSystem::SaveSaveGame(int saveID, bool overwriteLabel, const std::string& newLabel)
{
    if (saveID < 0 || saveID > maxSaveID)
    {
        OvixDebug::LogWarning("Cannot save - slot ID " + std::to_string(saveID) + " is outside the slots 0 to " +
                              std::to_string(maxSaveID) + ".");
        RaiseSave(FileAccessState::Fail, saveID);
        return;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool roomLeft = settings && GetNumSaves(true) < settings->maxSaves;
    // A full list stops only new slots, as overwriting adds no file. Missing settings count as no
    // room, so then only existing slots can be saved.
    if (!roomLeft && !GetSaveFile(saveID))
    {
        OvixDebug::LogWarning("Cannot save - maximum number of save files has already been reached.");
        RaiseSave(FileAccessState::Fail, saveID);
        return;
    }
    RaiseSave(FileAccessState::Before, saveID);
    StartTask(SaveTask(saveID, overwriteLabel, newLabel));
}

// The label is taken by value because the task goes on over several frames, when the caller's
// string may be gone.
Task SaveSystem::SaveTask(int saveID, bool overwriteLabel, std::string newLabel)
{
    // Tested again each frame, so the save is put off rather than refused, with a warning for each
    // frame waited.
    while (_loadingGame != LoadingGame::No)
    {
        OvixDebug::LogWarning("Delaying request to save due to the game currently loading.");
        co_await Engine::EndOfFrame();
    }
    // Only now: the scenes open before a load ended are not the game being saved.
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->StoreAllOpenLevelData();

    // The records must be filled before BuildSaveText turns saveData into text. Nothing from here
    // to the text waits for a frame, so the whole save describes one moment, even if a screenshot
    // follows. The false leaves followers following.
    SaveCurrentPlayerData();
    SaveNonPlayerData(false);
    FillMainData();
    const std::string text = BuildSaveText();

    // Stays empty when the label is not to be overwritten; OnFinishSaveRequest then leaves the
    // label found in the listing alone.
    std::string label;
    if (overwriteLabel)
        label = newLabel.empty() ? SaveFileHandler().GetDefaultSaveLabel(saveID) : newLabel;
    SaveFile descriptor(saveID, Options::GetActiveProfileID(), label, "", false, {}, "", 0);

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->takeSaveScreenshots)
    {
        isTakingSaveScreenshot = true;
        // The menus leave the picture.
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->PreScreenshotBackup();
        // Gives the frame time to be drawn without the menus before it is captured.
        co_await Engine::EndOfFrame();
        if (const Ref<Engine::Texture> screenshot = GetScreenshotTexture())
        {
            descriptor.screenShot = screenshot;
            SaveFileHandler().SaveScreenshot(descriptor);
            // Released once the handler has been given the picture. The descriptor's reference is
            // cleared too, as the descriptor is kept in requestedSave and would otherwise go on
            // pointing at a released texture.
            Engine::Assets::Release(screenshot);
            descriptor.screenShot = {};
        }
        // Runs even when no picture could be taken, so the menus hidden above come back either
        // way.
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->PostScreenshotBackup();
        isTakingSaveScreenshot = false;
    }

    // Set before Save is called, because a handler may reply during the call and
    // OnFinishSaveRequest ignores replies without a matching request.
    requestedSave = descriptor;
    SaveFileHandler().Save(descriptor, text);
    co_await Engine::NextFrame();
}

// Managers add their parts one after another to the same data, some in place and some by returning
// a changed value. A missing manager leaves what an earlier save or load put there.
void SaveSystem::FillMainData()
{
    MainData& mainData = saveData.mainData;
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        mainData = stateHandler->SaveMainData(mainData);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings)
        mainData.movementMethod = static_cast<int>(settings->movementMethod);
    if (settings)
        mainData.activeInputsData = ActiveInput::CreateSaveData(settings->activeInputs);
    const Ref<Player> player = VaraZirizev::GetPlayer();
    // Without a player the empty player's ID is stored, the same one SavePlayerData gives to the
    // record, so the two agree.
    mainData.currentPlayerID = player ? player->id : (settings ? settings->GetEmptyPlayerID() : -1);
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->SaveMainData(mainData);
    if (const Ref<RuntimeInventory> runtimeInventory = VaraZirizev::GetRuntimeInventory())
        mainData = runtimeInventory->SaveMainData(mainData);
    if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
        runtimeVariables->SaveMainData(mainData);
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->SaveMainData(mainData);
    if (const Ref<RuntimeLanguages> runtimeLanguages = VaraZirizev::GetRuntimeLanguages())
        runtimeLanguages->SaveMainData(mainData);
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->SaveMainData(mainData);
    if (const Ref<ActionListAssetManager> assetManager = VaraZirizev::GetActionListAssetManager())
        mainData.activeAssetLists = assetManager->GetSaveData();
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->SavePersistentData(mainData);
}

// Joins the serialized save data with the room data. It gathers nothing itself, so
// StoreAllOpenLevelData and FillMainData must have run before it. Without level storage an empty
// room list is used.
std::string SaveSystem::BuildSaveText()
{
    const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage();
    const std::vector<SingleLevelData> noRooms;
    return MergeData(Serializer::SerializeObject(saveData, true),
                     FileFormatHandler().SerializeAllRoomData(levelStorage ? levelStorage->allLevelData : noRooms));
}

// The storage's reply to the Save call in SaveTask. It counts only if both slot and profile match
// the request being waited for.
void SaveSystem::OnFinishSaveRequest(const std::optional<SaveFile>& saveFile, bool wasSuccesful)
{
    if (!saveFile || !requestedSave || saveFile->saveID != requestedSave->saveID ||
        saveFile->profileID != requestedSave->profileID)
        return;
    // Cleared for failures too, so a second reply to the same request is ignored.
    requestedSave.reset();
    const int saveID = saveFile->saveID;
    if (!wasSuccesful)
    {
        RaiseSave(FileAccessState::Fail, saveID);
        return;
    }

    // The list is read again before the label is set, since a label written into the old list
    // would be lost.
    GatherSaveFiles();
    if (!saveFile->label.empty())
    {
        const std::size_t listed = std::min<std::size_t>(foundSaveFiles.size(), iSaveFileHandler::maxSaves);
        for (std::size_t i = 0; i < listed; ++i)
            if (foundSaveFiles[i].saveID == saveID)
                foundSaveFiles[i].label = saveFile->label;
    }
    if (const Ref<Options> options = VaraZirizev::GetOptions(); options && options->optionsData)
        options->optionsData->lastSaveID = saveID;
    // Labels and lastSaveID are updated before the After event, so its listeners find the new
    // state.
    Options::UpdateSaveLabels(foundSaveFiles);
    UpdateSaveFileLabels();
    RaiseSave(FileAccessState::After, saveID, std::make_shared<SaveFile>(*saveFile));
}

// Screenshots.

namespace
{

/// The playable area in pixels, from the screen's lower left.
Rect PlayableArea()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (mainCamera)
    {
        // An area without width or height is not used; the whole screen takes its place, which
        // keeps later divisions and sizes meaningful.
        const Rect area = mainCamera->GetPlayableScreenArea(false);
        if (area.width > 0 && area.height > 0)
            return area;
    }
    return Rect{0, 0, static_cast<float>(OvixScreen::Width()), static_cast<float>(OvixScreen::Height())};
}

float ScreenshotFactor()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->screenshotResolutionFactor : 1.0f;
}

// The standard sRGB decoding, with a straight part for dark values and a power curve above it. A
// value of 10 becomes 1, and 128 becomes 55.
std::uint8_t ToLinear(std::uint8_t value)
{
    const float c = value / 255.0f;
    const float linear = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    return static_cast<std::uint8_t>(std::lround(linear * 255.0f));
}

} // namespace

// The scaled width is cut to a whole number and never exceeds the screen. On a 1920 pixel wide
// screen fully in play, a factor of 0.5 gives 960 and a factor of 2 gives 1920.
int SaveSystem::ScreenshotWidth() const
{
    const int scaled = static_cast<int>(PlayableArea().width * ScreenshotFactor());
    return std::min(scaled, OvixScreen::Width());
}

int SaveSystem::ScreenshotHeight() const
{
    const int scaled = static_cast<int>(PlayableArea().height * ScreenshotFactor());
    return std::min(scaled, OvixScreen::Height());
}

// Returns an empty reference when there is no camera, no size or no captured frame, and SaveTask
// then saves without a picture. A texture that is returned belongs to the caller, who has to
// release it.
Ref<Engine::Texture> SaveSystem::GetScreenshotTexture()
{
    if (!VaraZirizev::GetMainCamera())
    {
        OvixDebug::LogWarning("Cannot take screenshot - no main Camera found!");
        return {};
    }
    const int width = ScreenshotWidth();
    const int height = ScreenshotHeight();
    if (width <= 0 || height <= 0)
        return {};
    const Engine::CapturedImage frame = Engine::Capture::Frame();
    if (frame.IsEmpty())
        return {};

    // The whole playable area, scaled to the picture's size, each pixel taken from the middle of its share.
    const Rect area = PlayableArea();
    // The area is measured from the bottom, but the frame's rows are counted from the top. In a
    // frame 1080 high, an area at y 100 with a height of 800 starts at row 180.
    const float areaTop = static_cast<float>(frame.height) - (area.y + area.height);
    const bool linear = VaraZirizev::GetSettingsManager() && VaraZirizev::GetSettingsManager()->linearColorTextures;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int row = 0; row < height; ++row)
    {
        // Adding a half aims at the middle of the share. With that area scaled to 400 rows, row 0
        // reads source row 181 and row 399 reads 979. The clamp keeps the index inside the frame
        // if the area reaches beyond it.
        const int sourceY =
            std::clamp(static_cast<int>(areaTop + (row + 0.5f) * area.height / height), 0, frame.height - 1);
        for (int column = 0; column < width; ++column)
        {
            const int sourceX =
                std::clamp(static_cast<int>(area.x + (column + 0.5f) * area.width / width), 0, frame.width - 1);
            // Widened before multiplying so that large images do not overflow an int. Each pixel
            // takes four bytes.
            const std::size_t from = (static_cast<std::size_t>(sourceY) * frame.width + sourceX) * 4;
            const std::size_t to = (static_cast<std::size_t>(row) * width + column) * 4;
            for (int channel = 0; channel < 3; ++channel)
                pixels[to + channel] = linear ? ToLinear(frame.pixels[from + channel]) : frame.pixels[from + channel];
            // The picture is made fully opaque; the frame's own alpha is not copied.
            pixels[to + 3] = 255;
        }
    }
    const Ref<Engine::Texture> texture = Engine::Assets::Create<Engine::Texture>();
    texture->SetName("Screenshot");
    texture->SetPixels(width, height, std::move(pixels));
    texture->Apply();
    return texture;
}

} // namespace Ovix
