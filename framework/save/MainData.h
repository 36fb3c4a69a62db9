#pragma once

#include "framework/save/ScriptData.h"

#include <string>
#include <vector>

namespace Ovix
{

/// The global state of a saved game, which many parts of the framework fill and read back. A new record is zeroed.
struct MainData
{
    int currentPlayerID = 0;
    float timeScale = 0;
    int previousSceneIndex = 0;
    std::string runtimeVariablesData;
    std::string customTokenData;
    std::string menuLockData;
    std::string menuVisibilityData;
    std::string menuElementVisibilityData;
    std::string menuJournalData;
    /// Constant IDs of the active arrow prompt and the running conversation; 0 = none.
    int activeArrows = 0;
    int activeConversation = 0;
    /// -1 = none.
    int selectedInventoryID = 0;
    bool isGivingItem = false;
    /// The state handler's system switches; the draggables switch is not saved.
    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    bool playerIsOff = false;
    bool canKeyboardControlMenusDuringGameplay = false;
    /// The cursor lock to restore: 1 locked on, 2 off, 0 or less as it is.
    int toggleCursorState = 0;
    std::string musicQueueData;
    std::string lastMusicQueueData;
    int musicTimeSamples = 0;
    int lastMusicTimeSamples = 0;
    std::string oldMusicTimeSamples;
    std::string ambienceQueueData;
    std::string lastAmbienceQueueData;
    int ambienceTimeSamples = 0;
    int lastAmbienceTimeSamples = 0;
    std::string oldAmbienceTimeSamples;
    int movementMethod = 0;
    std::string activeAssetLists;
    std::string activeInputsData;
    /// IDs of the lines spoken once, joined by ":".
    std::string spokenLinesData;
    std::string globalObjectivesData;
    /// The state texts of the persistent objects' state components.
    std::vector<ScriptData> persistentScriptData;

    static void Describe(TypeBuilder<MainData>& type);
};

} // namespace Ovix
