/*
 * Sends the game back to a previous scene, or just preloads that scene. AssignValues settles the
 * marker first, then Run asks the scene changer for the previous index and either preloads or
 * changes scene. Run and End test the same pair of flags, so the list goes on after a preload and
 * stops after a change.
 */
#include "framework/actions/scene/ActionSceneSwitchPrevious.h"

#include "framework/characters/Marker.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

ActionSceneSwitchPrevious::ActionSceneSwitchPrevious()
    : Action(ActionCategory::Scene, "Switch previous", "Moves the player back to the scene they came from.")
{}

void ActionSceneSwitchPrevious::AssignValues(const ParameterList* parameters)
{
    runtimeRelativeMarker =
        AssignCarried<Marker>(parameters, relativeMarkerParameterID, relativeMarkerID, relativeMarker);
}

float ActionSceneSwitchPrevious::Run()
{
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    if (!sceneChanger)
    {
        LogWarning("Cannot change scene without a scene changer.");
        return 0;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The player's own history is used only if the action asks for it and the settings allow
    // player switching; without settings this is false.
    const bool forPlayer = useActivePlayer && settings && settings->playerSwitching == PlayerSwitching::Allow;
    const int sceneIndex = sceneChanger->GetPreviousSceneIndex(forPlayer);
    // Index 0 is a valid scene, so only negative values count as no previous scene.
    if (sceneIndex < 0)
    {
        LogWarning("Cannot load previous scene as there is no data stored - is this the first scene in the game?");
        return 0;
    }

    // Handed over before ChangeScene is called. With no marker the change still goes ahead,
    // without a relative position.
    if (relativePosition && runtimeRelativeMarker)
        sceneChanger->SetRelativePosition(runtimeRelativeMarker);
    // A relative position overrides onlyPreload: with both set, the scene is changed, not
    // preloaded.
    if (onlyPreload && !relativePosition)
    {
        if (settings && settings->useLoadingScreen)
            LogWarning("Scenes cannot be preloaded when loading scenes are used in the Settings Manager.");
        else
            sceneChanger->PreloadScene(sceneIndex);
        return 0;
    }
    sceneChanger->ChangeScene(sceneIndex, true, false, assignScreenOverlay);
    return 0;
}

ActionEnd ActionSceneSwitchPrevious::End(const ActionSteps& actions)
{
    // Keep this condition the same as the one in Run. It depends on the flags alone, so a preload
    // refused because of the loading screen also lets the list continue.
    if (onlyPreload && !relativePosition)
        return Action::End(actions);
    return GenerateStopActionEnd();
}

std::shared_ptr<ActionSceneSwitchPrevious> ActionSceneSwitchPrevious::CreateNew(bool overlayCurrentScreen)
{
    auto action = std::make_shared<ActionSceneSwitchPrevious>();
    action->assignScreenOverlay = overlayCurrentScreen;
    return action;
}

void ActionSceneSwitchPrevious::Describe(TypeBuilder<ActionSceneSwitchPrevious>& type)
{
    type.Base<Action>()
        .Field("useActivePlayer", &ActionSceneSwitchPrevious::useActivePlayer)
        .Field("assignScreenOverlay", &ActionSceneSwitchPrevious::assignScreenOverlay)
        .Field("onlyPreload", &ActionSceneSwitchPrevious::onlyPreload)
        .Field("relativePosition", &ActionSceneSwitchPrevious::relativePosition)
        .Field("relativeMarker", &ActionSceneSwitchPrevious::relativeMarker)
        .Field("runtimeRelativeMarker", &ActionSceneSwitchPrevious::runtimeRelativeMarker)
        .Field("relativeMarkerID", &ActionSceneSwitchPrevious::relativeMarkerID)
        .Field("relativeMarkerParameterID", &ActionSceneSwitchPrevious::relativeMarkerParameterID);
}
ENGINE_REGISTER(ActionSceneSwitchPrevious);

} // namespace Ovix
