/*
 * Runs what a scene does when it starts, is loaded or sees a variable change, and answers
 * questions about its perspective, player starts and attributes. On a start the player is placed
 * before any action list runs; a load runs only its own list. Values that a scene can override
 * come from the scene if its override flag is set, else from the settings manager. The perspective
 * queries look up the open scene themselves, while the other methods use this object's fields.
 * Default sounds go through one Sound, whose audio source is remembered after its first use.
 */
#include "framework/core/SceneSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/audio/Sound.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/characters/PlayerStart.h"
#include "framework/characters/SortingMap.h"
#include "framework/characters/TintMap.h"
#include "framework/core/EventManager.h"
#include "framework/core/InvVar.h"
#include "framework/core/ManagerPackage.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"

#include <fmt/format.h>

namespace Ovix
{

namespace
{

/// The perspective and plane that the open scene uses: its own when it overrides them, else the settings'.
struct Perspective
{
    CameraPerspective perspective;
    MovingTurning movingTurning;
};

// Perspective and plane come from the same source, never one from the scene and one from the
// settings. The result is empty only when no scene overrides them and there is no settings
// manager.
std::optional<Perspective> OpenScenePerspective()
{
    const Ref<SceneSettings> scene = VaraZirizev::GetSceneSettings();
    if (scene && scene->overrideCameraPerspective)
        return Perspective{scene->cameraPerspective, scene->movingTurning};
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        return Perspective{settings->cameraPerspective, settings->movingTurning};
    return std::nullopt;
}

// The plane counts only in 2D: with any other perspective the answer is false, even if
// movingTurning holds a listed value. An unknown perspective also gives false.
bool IsTwoDWith(std::initializer_list<MovingTurning> planes)
{
    const std::optional<Perspective> open = OpenScenePerspective();
    if (!open || open->perspective != CameraPerspective::TwoD)
        return false;
    return std::find(planes.begin(), planes.end(), open->movingTurning) != planes.end();
}

} // namespace

// Hands this scene's navMesh to the navigation manager; without a manager nothing is set up.
void SceneSettings::OnInitGameEngine()
{
    if (const Ref<NavigationManager> navigationManager = VaraZirizev::GetNavigationManager())
        navigationManager->OnAwake(navMesh);
}

void SceneSettings::AssignPlayerStart()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // Without a save system the search is made for player 0. A missing start is reported only when
    // there is a player to place.
    if (const Ref<PlayerStart> start = GetPlayerStart(saveSystem ? saveSystem->CurrentPlayerID() : 0))
        start->PlacePlayerAt();
    else if (VaraZirizev::GetPlayer())
        OvixDebug::LogWarning("No default PlayerStart was found.  The Player and camera may not be set up correctly "
                              "until one is defined in the Scene Manager.");
}

void SceneSettings::PlayStartCutscene()
{
    // The order matters to listeners: the global start lists are set off first, then the start
    // event is called, and the scene's own list comes last.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->PlayGlobalOnStart();
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnStartScene();
    // The source picks one of the two fields. With InScene, an assigned asset is ignored even when
    // no cutscene is set, and the other way round.
    if (actionListSource == ActionListSource::InScene)
    {
        if (cutsceneOnStart)
            cutsceneOnStart->Interact();
    }
    else if (actionListAssetOnStart)
        actionListAssetOnStart->Interact();
}

void SceneSettings::OnStart()
{
    // Placing comes first, so that the start lists and the start event find the player already at
    // its start.
    AssignPlayerStart();
    PlayStartCutscene();
}

// Neither places the player nor raises the start event, unlike OnStart.
void SceneSettings::OnLoad()
{
    if (actionListSource == ActionListSource::InScene)
    {
        if (cutsceneOnLoad)
            cutsceneOnLoad->Interact();
    }
    else if (actionListAssetOnLoad)
        actionListAssetOnLoad->Interact();
}

// Picks between cutscene and asset by the same actionListSource as the start and load lists, so
// one setting governs all three.
void SceneSettings::RunVarChangeList()
{
    if (actionListSource == ActionListSource::InScene)
    {
        if (cutsceneOnVarChange)
            cutsceneOnVarChange->Interact();
    }
    else if (actionListAssetOnVarChange)
        actionListAssetOnVarChange->Interact();
}

Ref<PlayerStart> SceneSettings::GetPlayerStart(int playerID) const
{
    std::vector<Ref<PlayerStart>> starts = Engine::FindObjectsOfType<PlayerStart>();
    // Takes the default out and puts it back at the end, so that it is tried last. Starts A, D, B
    // with D as default become A, B, D; if both D and B match the previous scene, B is chosen.
    std::erase(starts, defaultPlayerStart);
    if (defaultPlayerStart)
        starts.push_back(defaultPlayerStart);

    for (const Ref<PlayerStart>& start : starts)
        if (start->MatchesPreviousScene(playerID))
            return start;
    // No start matched, so the default is used without matching. It may be null, which
    // AssignPlayerStart checks for.
    return defaultPlayerStart;
}

// Returns the scene's own record, not a copy, so changes made through it change the attribute.
// With a repeated ID the first one wins; a negative ID finds nothing.
std::shared_ptr<InvVar> SceneSettings::GetAttribute(int id) const
{
    if (id < 0)
        return {};
    for (const std::shared_ptr<InvVar>& attribute : attributes)
        if (attribute && attribute->id == id)
            return attribute;
    return {};
}

float SceneSettings::GetVerticalReductionFactor() const
{
    if (overrideVerticalReductionFactor)
        return verticalReductionFactor;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // With no settings manager the scene's own factor is used, although its override flag is off.
    return settings ? settings->verticalReductionFactor : verticalReductionFactor;
}

// Tells whether the override makes a real difference: a flag that is set but repeats the settings'
// values gives false. Without settings there is nothing to compare with, so the flag alone
// decides.
bool SceneSettings::OverridesCameraPerspective() const
{
    if (!overrideCameraPerspective)
        return false;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return true;
    if (cameraPerspective != settings->cameraPerspective)
        return true;
    // The perspectives are equal here, so only the plane can differ, and that matters only in 2D.
    return cameraPerspective == CameraPerspective::TwoD && movingTurning != settings->movingTurning;
}

CameraPerspective SceneSettings::GetCameraPerspective()
{
    const Ref<SceneSettings> scene = VaraZirizev::GetSceneSettings();
    if (scene && scene->overrideCameraPerspective)
        return scene->cameraPerspective;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Falls back to TwoD when neither source exists. The plane queries below answer false in that
    // case, so a TwoD result does not promise that one of them is true.
    return settings ? settings->cameraPerspective : CameraPerspective::TwoD;
}

bool SceneSettings::IsEngine2D()
{
    return IsTwoDWith({MovingTurning::Engine2D});
}

bool SceneSettings::IsTopDown()
{
    return IsTwoDWith({MovingTurning::TopDown});
}

// Includes Engine2D, so this is true whenever IsEngine2D is.
bool SceneSettings::ActInScreenSpace()
{
    return IsTwoDWith({MovingTurning::ScreenSpace, MovingTurning::Engine2D});
}

void SceneSettings::UpdateAllSortingMaps()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        for (Ref<FollowSortingMap> follower : stateHandler->FollowSortingMaps())
            follower->UpdateSortingMap();
}

// Plays a clip in one of three ways: looping, as the source's clip unless it is already playing,
// or as a one-shot. Looping is tested first, so avoidRestarting has no effect together with
// doLoop.
void SceneSettings::PlayDefaultSound(Ref<Engine::AudioClip> clip, bool doLoop, bool avoidRestarting)
{
    if (!clip)
        return;
    if (!defaultSound)
    {
        OvixDebug::Log(fmt::format("Cannot play audio '{}' since no Default Sound is defined in the scene - please "
                                   "assign one in the Scene Manager.",
                                   clip->Name()),
                       clip);
        return;
    }

    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // This only warns; the method goes on and the clip is still passed to the sound below.
    if (stateHandler && stateHandler->IsPaused() && !defaultSound->playWhilePaused)
        OvixDebug::LogWarning(fmt::format("Cannot play audio '{}' on Sound '{}' while the game is paused - turn on "
                                          "the Sound's 'playWhilePaused' option to let it.",
                                          clip->Name(), defaultSound->GetGameObject()->Name()),
                              defaultSound->GetGameObject());

    // Looked up once and then kept, so code that assigns another defaultSound must also empty
    // defaultAudioSource to have it looked up again.
    if (!defaultAudioSource)
        defaultAudioSource = defaultSound->GetAudioSource();
    if (!defaultAudioSource)
    {
        OvixDebug::LogWarning(fmt::format("Cannot play audio '{}' since the Default Sound '{}' has no audio source.",
                                          clip->Name(), defaultSound->GetGameObject()->Name()),
                              defaultSound->GetGameObject());
        return;
    }

    if (doLoop)
    {
        defaultAudioSource->SetClip(clip);
        defaultSound->Play(true);
        return;
    }
    if (avoidRestarting)
    {
        // Both tests are needed: the same clip starts again if it has stopped, and a different
        // clip replaces the one that is playing.
        if (defaultAudioSource->Clip() == clip && defaultSound->IsPlaying())
            return;
        defaultAudioSource->SetClip(clip);
        defaultSound->Play(false);
        return;
    }
    // The one-shot goes straight to the source and not through defaultSound's Play, so the volume
    // is set here first. The clip assigned to the source is not changed on this path.
    defaultSound->SetMaxVolume();
    defaultAudioSource->PlayOneShot(clip);
}

void SceneSettings::Describe(TypeBuilder<SceneSettings>& type)
{
    type.Field("actionListSource", &SceneSettings::actionListSource)
        .Field("cutsceneOnStart", &SceneSettings::cutsceneOnStart)
        .Field("cutsceneOnLoad", &SceneSettings::cutsceneOnLoad)
        .Field("cutsceneOnVarChange", &SceneSettings::cutsceneOnVarChange)
        .Field("actionListAssetOnStart", &SceneSettings::actionListAssetOnStart)
        .Field("actionListAssetOnLoad", &SceneSettings::actionListAssetOnLoad)
        .Field("actionListAssetOnVarChange", &SceneSettings::actionListAssetOnVarChange)
        .Field("defaultPlayerStart", &SceneSettings::defaultPlayerStart)
        .Field("navigationMethod", &SceneSettings::navigationMethod)
        .Field("customNavigationClass", &SceneSettings::customNavigationClass)
        .Field("navMesh", &SceneSettings::navMesh)
        .Field("sortingMap", &SceneSettings::sortingMap)
        .Field("defaultSound", &SceneSettings::defaultSound)
        .Field("tintMap", &SceneSettings::tintMap)
        .Field("attributes", &SceneSettings::attributes)
        .Field("requiredManagerPackage", &SceneSettings::requiredManagerPackage)
        .Field("overrideVerticalReductionFactor", &SceneSettings::overrideVerticalReductionFactor)
        .Field("verticalReductionFactor", &SceneSettings::verticalReductionFactor)
        .Field("sharedLayerSeparationDistance", &SceneSettings::sharedLayerSeparationDistance)
        .Field("overrideCameraPerspective", &SceneSettings::overrideCameraPerspective)
        .Field("cameraPerspective", &SceneSettings::cameraPerspective)
        .Field("movingTurning", &SceneSettings::movingTurning)
        .Field("defaultAudioSource", &SceneSettings::defaultAudioSource);
}
ENGINE_REGISTER(SceneSettings);

} // namespace Ovix
