/*
 * Binds the members of the saved global state to text names, so that code working from a type
 * description can reach them by name. Nothing is computed or checked here: the packed texts pass
 * through as plain strings, and their layout is the concern of the code that fills and reads them.
 * The one structured entry is the list of script records at the end.
 */
#include "framework/save/MainData.h"

namespace Ovix
{

void MainData::Describe(TypeBuilder<MainData>& type)
{
    // The names are string literals, separate from the members they stand beside: renaming a
    // member in C++ leaves its described name as it was, while editing the literal changes the
    // name that users of the description see. At present each literal matches its member, and each
    // data member of the struct has an entry. A new member needs its own Field call, as nothing
    // here finds members by itself.
    type.Field("currentPlayerID", &MainData::currentPlayerID)
        .Field("timeScale", &MainData::timeScale)
        .Field("previousSceneIndex", &MainData::previousSceneIndex)
        .Field("runtimeVariablesData", &MainData::runtimeVariablesData)
        .Field("customTokenData", &MainData::customTokenData)
        .Field("menuLockData", &MainData::menuLockData)
        .Field("menuVisibilityData", &MainData::menuVisibilityData)
        .Field("menuElementVisibilityData", &MainData::menuElementVisibilityData)
        .Field("menuJournalData", &MainData::menuJournalData)
        .Field("activeArrows", &MainData::activeArrows)
        .Field("activeConversation", &MainData::activeConversation)
        .Field("selectedInventoryID", &MainData::selectedInventoryID)
        .Field("isGivingItem", &MainData::isGivingItem)
        .Field("cursorIsOff", &MainData::cursorIsOff)
        .Field("inputIsOff", &MainData::inputIsOff)
        .Field("interactionIsOff", &MainData::interactionIsOff)
        .Field("menuIsOff", &MainData::menuIsOff)
        .Field("movementIsOff", &MainData::movementIsOff)
        .Field("cameraIsOff", &MainData::cameraIsOff)
        .Field("triggerIsOff", &MainData::triggerIsOff)
        .Field("playerIsOff", &MainData::playerIsOff)
        .Field("canKeyboardControlMenusDuringGameplay", &MainData::canKeyboardControlMenusDuringGameplay)
        .Field("toggleCursorState", &MainData::toggleCursorState)
        .Field("musicQueueData", &MainData::musicQueueData)
        .Field("lastMusicQueueData", &MainData::lastMusicQueueData)
        .Field("musicTimeSamples", &MainData::musicTimeSamples)
        .Field("lastMusicTimeSamples", &MainData::lastMusicTimeSamples)
        .Field("oldMusicTimeSamples", &MainData::oldMusicTimeSamples)
        .Field("ambienceQueueData", &MainData::ambienceQueueData)
        .Field("lastAmbienceQueueData", &MainData::lastAmbienceQueueData)
        .Field("ambienceTimeSamples", &MainData::ambienceTimeSamples)
        .Field("lastAmbienceTimeSamples", &MainData::lastAmbienceTimeSamples)
        .Field("oldAmbienceTimeSamples", &MainData::oldAmbienceTimeSamples)
        .Field("movementMethod", &MainData::movementMethod)
        .Field("activeAssetLists", &MainData::activeAssetLists)
        .Field("activeInputsData", &MainData::activeInputsData)
        .Field("spokenLinesData", &MainData::spokenLinesData)
        .Field("globalObjectivesData", &MainData::globalObjectivesData)
        .Field("persistentScriptData", &MainData::persistentScriptData);
}

} // namespace Ovix
