/*
 * Turns the presence of objects in a collider's area into runs of an action list. Physics
 * callbacks meet in OnPhysicsEvent, while position mode has _Update pass each tracked record to
 * Process; detectionMethod lets only one of these routes fire. Both then ask IsObjectCorrect and
 * call Interact, which raises the run event, fills the list's parameter and starts the list.
 * Prepare must come before detection, since it finds the colliders and builds the records. A list
 * may switch its own trigger while it is being processed, so recordsVersion tells _Update when its
 * records were replaced.
 */
#include "framework/actionlists/Ovix_Trigger.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameState.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/save/SaveSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// Calls `visit` with each non-empty name of a ";"-separated list, until it answers true.
template <class Visit>
bool AnyName(std::string_view names, Visit visit)
{
    // For "Door;;Lift" the visits are "Door" and "Lift": the empty middle name is skipped. A
    // trailing ";" leaves an empty remainder, which ends the loop.
    while (!names.empty())
    {
        const std::size_t end = names.find(';');
        // With no ";" left, `end` is npos and the name is the whole remainder.
        const std::string_view name = names.substr(0, end);
        if (!name.empty() && visit(name))
            return true;
        if (end == std::string_view::npos)
            break;
        names.remove_prefix(end + 1);
    }
    return false;
}

} // namespace

// Records are built before the player events are listened to, so a later spawn adds to a complete
// set.
void Ovix_Trigger::OnEnable()
{
    Prepare();
    Listen(EventManager::OnPlayerSpawn, &Ovix_Trigger::OnPlayerSpawn);
    Listen(EventManager::OnPlayerRemove, &Ovix_Trigger::OnPlayerRemove);
}

void Ovix_Trigger::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(this);
}

// Runs on enabling and again in TurnOn and TurnOff, so the colliders are looked up afresh each
// time and replace whatever the two fields held.
void Ovix_Trigger::Prepare()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(this);
    _collider2D = GetGameObject()->GetComponent<Engine::Collider2D>();
    _collider = GetGameObject()->GetComponent<Engine::Collider>();

    // In position mode this also forgets who was inside, because new records start as outside.
    if (detectionMethod == TriggerDetectionMethod::TransformPosition)
        RebuildPositionRecords();

    if (!_collider2D && !_collider)
        OvixDebug::LogWarning("Trigger '" + Name() + " cannot detect collisions because it has no Collider!",
                              Ref<Object>(this));
}

// Builds the tracked set anew: the listed objects first, then the players. Each record starts with
// lastFrameWithin false, so an object that already stands in the area counts as entering at the
// next test.
void Ovix_Trigger::RebuildPositionRecords()
{
    // Raised before the records change, so that an _Update further up the call stack sees that its
    // index no longer applies.
    ++recordsVersion;
    positionDetectObjects.clear();
    for (const Ref<GameObject>& object : obsToDetect)
        if (object)
            positionDetectObjects.push_back({object, false, PositionDetectObject::notAPlayer});
    if (!detectsPlayer)
        return;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Separate records for the players need both player switching and detectsAllPlayers. Otherwise
    // one record follows whoever is active.
    if (settings && settings->playerSwitching == PlayerSwitching::Allow && detectsAllPlayers)
    {
        for (const Ref<Player>& player : Engine::FindObjectsOfType<Player>())
            positionDetectObjects.push_back({player->GetGameObject(), false, player->id});
        return;
    }
    // The object stays empty here; Process looks it up at each test, so a change of active player
    // needs no rebuild.
    positionDetectObjects.push_back({{}, false, PositionDetectObject::activePlayer});
}

void Ovix_Trigger::_Update()
{
    if (detectionMethod != TriggerDetectionMethod::TransformPosition)
        return;
    // The version is remembered for the whole pass and compared after each record.
    const unsigned version = recordsVersion;
    for (std::size_t i = 0; i < positionDetectObjects.size(); ++i)
    {
        // A copy: the list that the trigger runs may turn it off or on, which rebuilds the records.
        PositionDetectObject record = positionDetectObjects[i];
        const bool within = Process(record);
        // The records were rebuilt during Process, so index i may now mean another object or none.
        // The result is dropped and testing starts again next frame.
        if (version != recordsVersion)
            return;
        // Only the flag is written back. The player object that Process put in its copy is not
        // kept, so the active player's record stays empty in the list.
        positionDetectObjects[i].lastFrameWithin = within;
    }
}

// Compares the object's place now with the last frame's. With onEnter, outside then inside fires
// once, and inside then inside does not; onExit is the reverse, and whileStaying fires on each
// frame inside.
bool Ovix_Trigger::Process(PositionDetectObject& record)
{
    if (record.playerID == PositionDetectObject::activePlayer)
    {
        const Ref<Player> player = VaraZirizev::GetPlayer();
        record.obToDetect = player ? player->GetGameObject() : Ref<GameObject>{};
    }
    // Without an object there is nothing to test, so the earlier state is returned unchanged and
    // no entry or exit is made up.
    if (!record.obToDetect)
        return record.lastFrameWithin;

    const bool within = CheckForPoint(record.obToDetect->GetTransform()->Position());
    const bool fires = (triggerType == onEnter && within && !record.lastFrameWithin) ||
                       (triggerType == whileStaying && within) ||
                       (triggerType == onExit && !within && record.lastFrameWithin);
    // The position is reported even if the object is refused here. An entry refused by
    // IsObjectCorrect is therefore spent: next frame the object counts as already inside, and
    // onEnter waits until it leaves and returns.
    if (fires && IsObjectCorrect(record.obToDetect))
        Interact(record.obToDetect);
    return within;
}

// A 2D collider takes precedence and ignores z. The 3D test uses the collider's bounds, not its
// exact shape. A disabled or absent collider holds no point.
bool Ovix_Trigger::CheckForPoint(Vector3 position) const
{
    if (_collider2D)
        return _collider2D->Enabled() && _collider2D->OverlapPoint(Vector2(position.x, position.y));
    if (_collider)
        return _collider->Enabled() && _collider->GetBounds().Contains(position);
    return false;
}

// The gate that both detection routes pass before the list runs. The conditions on game state,
// loading and disabled triggers come first and apply in both modes; the kind of object matters
// only for physics events.
bool Ovix_Trigger::IsObjectCorrect(Ref<GameObject> object) const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler || stateHandler->GetGameState() == GameState::Paused || !object)
        return false;
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
        saveSystem && saveSystem->loadingGame() != LoadingGame::No)
        return false;
    if (triggerReacts == TriggerReacts::OnlyDuringGameplay && stateHandler->GetGameState() != GameState::Normal)
        return false;
    if (triggerReacts == TriggerReacts::OnlyDuringCutscenes && stateHandler->IsInGameplay())
        return false;
    if (stateHandler->AreTriggersDisabled())
        return false;
    // The records already name the objects to follow, so `detects` is not consulted in position
    // mode.
    if (detectionMethod == TriggerDetectionMethod::TransformPosition)
        return true;

    switch (detects)
    {
    case TriggerDetects::Player:
    {
        const Ref<Player> player = VaraZirizev::GetPlayer();
        // Only the player active at this moment matches; other player objects are refused.
        return player && player->GetGameObject() == object;
    }
    case TriggerDetects::AnyObjectWithComponent: return HasComponentNamed(*object);
    case TriggerDetects::AnyObject: return true;
    case TriggerDetects::SetObject: return obToDetect && obToDetect == object;
    case TriggerDetects::AnyObjectWithTag: return HasTagNamed(*object);
    }
    return false;
}

// One matching component is enough. HasTagNamed reads the same detectComponent text as tags, so
// the meaning of that field depends on `detects`.
bool Ovix_Trigger::HasComponentNamed(const GameObject& object) const
{
    return AnyName(detectComponent, [&](std::string_view name) { return bool(object.GetComponent(name)); });
}

bool Ovix_Trigger::HasTagNamed(const GameObject& object) const
{
    return AnyName(detectComponent, [&](std::string_view tag) { return object.Tag() == tag; });
}

// The event type uses the same constants as triggerType, so a trigger set to onExit (2) ignores
// enter (0) and stay (1) events. In position mode all physics events are ignored, which keeps one
// entry from firing by both routes.
void Ovix_Trigger::OnPhysicsEvent(int eventType, Ref<GameObject> object)
{
    if (detectionMethod != TriggerDetectionMethod::RigidbodyCollision || triggerType != eventType)
        return;
    if (IsObjectCorrect(object))
        Interact(object);
}

void Ovix_Trigger::OnTriggerEnter2D(Ref<Engine::Collider2D> other)
{
    // A missing collider becomes an empty object, which IsObjectCorrect refuses.
    OnPhysicsEvent(onEnter, other ? other->GetGameObject() : Ref<GameObject>{});
}

void Ovix_Trigger::OnTriggerStay2D(Ref<Engine::Collider2D> other)
{
    OnPhysicsEvent(whileStaying, other ? other->GetGameObject() : Ref<GameObject>{});
}

void Ovix_Trigger::OnTriggerExit2D(Ref<Engine::Collider2D> other)
{
    OnPhysicsEvent(onExit, other ? other->GetGameObject() : Ref<GameObject>{});
}

void Ovix_Trigger::OnTriggerEnter(Engine::Collider& other)
{
    OnPhysicsEvent(onEnter, other.GetGameObject());
}

void Ovix_Trigger::OnTriggerStay(Engine::Collider& other)
{
    OnPhysicsEvent(whileStaying, other.GetGameObject());
}

void Ovix_Trigger::OnTriggerExit(Engine::Collider& other)
{
    OnPhysicsEvent(onExit, other.GetGameObject());
}

void Ovix_Trigger::Interact()
{
    // An empty object leaves the parameters as they are.
    Interact(Ref<GameObject>{});
}

// Order matters: the player's movement and hotspot are settled first, then listeners hear of the
// run, then the parameter is set, and only then does the list start, so its first action can
// already read the object.
void Ovix_Trigger::Interact(Ref<GameObject> object)
{
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
    {
        if (cancelInteractions)
            playerInteraction->StopMovingToHotspot();
        // Only a list that pauses gameplay clears the selected hotspot; a background list leaves
        // it alone.
        if (actionListType == ActionListType::PauseGameplay)
            playerInteraction->DeselectHotspot();
    }
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnRunTrigger(this, object);
    if (object)
        HandToParameter(object);
    // The overloads declared in this class hide the base's two-argument version, so the call must
    // name ActionList. It starts at action 0 and asks for a place in the skip queue.
    ActionList::Interact(0, true);
}

// An asset's list receives the object in the parameter chosen by gameObjectParameterID, where a
// negative ID means none. A list kept on the trigger itself uses its first parameter.
void Ovix_Trigger::HandToParameter(Ref<GameObject> object)
{
    if (source == ActionListSource::AssetFile)
    {
        if (!assetFile || assetFile->NumParameters() == 0 || gameObjectParameterID < 0)
            return;
        // With syncParamValues the value goes into the asset's own parameter; otherwise into the
        // one this trigger holds for that ID.
        const std::shared_ptr<ActionParameter> parameter =
            syncParamValues ? assetFile->GetParameter(gameObjectParameterID) : GetParameter(gameObjectParameterID);
        if (parameter)
            parameter->SetValue(object);
        return;
    }
    if (!useParameters || parameters.empty() || !parameters.front())
        return;
    ActionParameter& first = *parameters.front();
    // A first parameter of another type is left untouched and the mismatch is logged, but the list
    // still runs.
    if (first.parameterType == ParameterType::GameObject)
        first.SetValue(object);
    else
        OvixDebug::Log("Cannot set the value of parameter 0 ('" + first.label +
                           "') as it is not of the type 'Game Object'.",
                       Ref<Object>(this));
}

void Ovix_Trigger::TurnOn()
{
    Prepare();
    SetColliderEnabled(true, "on");
}

void Ovix_Trigger::TurnOff()
{
    Prepare();
    SetColliderEnabled(false, "off");
    // A disabled collider holds no point, so a record still marked as inside would look like a
    // departure and fire an onExit trigger.
    for (PositionDetectObject& record : positionDetectObjects)
        record.lastFrameWithin = false;
}

bool Ovix_Trigger::IsOn() const
{
    if (_collider)
        return _collider->Enabled();
    if (_collider2D)
        return _collider2D->Enabled();
    return false;
}

// `state` is only the word for the warning, "on" or "off". A 3D collider is switched in preference
// to a 2D one, and never both.
void Ovix_Trigger::SetColliderEnabled(bool value, std::string_view state)
{
    if (_collider)
        _collider->SetEnabled(value);
    else if (_collider2D)
        _collider2D->SetEnabled(value);
    else
        OvixDebug::LogWarning("Cannot turn " + Name() + " " + std::string(state) +
                                  " because it has no Collider component.",
                              Ref<Object>(this));
}

// Adds a player who appears after the records were built. This matters only when position mode
// follows all players; a single-player record finds its object by itself.
void Ovix_Trigger::OnPlayerSpawn(Ref<Player> player)
{
    if (!player || detectionMethod != TriggerDetectionMethod::TransformPosition || !detectsPlayer || !detectsAllPlayers)
        return;
    const Ref<GameObject> object = player->GetGameObject();
    // A rebuild may already have found this player, and a second record would fire the trigger
    // twice for one entry.
    const bool tracked = std::any_of(positionDetectObjects.begin(), positionDetectObjects.end(),
                                     [&](const PositionDetectObject& record) { return record.obToDetect == object; });
    if (!tracked)
        positionDetectObjects.push_back({object, false, player->id});
}

// Matches by object rather than by player ID, so a record that came from obsToDetect for the same
// object goes too.
void Ovix_Trigger::OnPlayerRemove(Ref<Player> player)
{
    if (!player || detectionMethod != TriggerDetectionMethod::TransformPosition || !detectsPlayer || !detectsAllPlayers)
        return;
    const Ref<GameObject> object = player->GetGameObject();
    std::erase_if(positionDetectObjects,
                  [&](const PositionDetectObject& record) { return record.obToDetect == object; });
}

void PositionDetectObject::Describe(TypeBuilder<PositionDetectObject>& type)
{
    type.Field("obToDetect", &PositionDetectObject::obToDetect)
        .Field("lastFrameWithin", &PositionDetectObject::lastFrameWithin)
        .Field("playerID", &PositionDetectObject::playerID);
}

// The cast picks the Interact without arguments, since the bare name is ambiguous between the
// overloads. recordsVersion is left out because it only has meaning while the program runs.
void Ovix_Trigger::Describe(TypeBuilder<Ovix_Trigger>& type)
{
    type.Base<ActionList>()
        .Field("detects", &Ovix_Trigger::detects)
        .Field("obToDetect", &Ovix_Trigger::obToDetect)
        .Field("detectComponent", &Ovix_Trigger::detectComponent)
        .Field("triggerType", &Ovix_Trigger::triggerType)
        .Field("cancelInteractions", &Ovix_Trigger::cancelInteractions)
        .Field("triggerReacts", &Ovix_Trigger::triggerReacts)
        .Field("detectionMethod", &Ovix_Trigger::detectionMethod)
        .Field("detectsPlayer", &Ovix_Trigger::detectsPlayer)
        .Field("detectsAllPlayers", &Ovix_Trigger::detectsAllPlayers)
        .Field("obsToDetect", &Ovix_Trigger::obsToDetect)
        .Field("gameObjectParameterID", &Ovix_Trigger::gameObjectParameterID)
        .Field("_collider2D", &Ovix_Trigger::_collider2D)
        .Field("_collider", &Ovix_Trigger::_collider)
        .Field("positionDetectObjects", &Ovix_Trigger::positionDetectObjects)
        .Method("Interact", static_cast<void (Ovix_Trigger::*)()>(&Ovix_Trigger::Interact))
        .Method("TurnOn", &Ovix_Trigger::TurnOn)
        .Method("TurnOff", &Ovix_Trigger::TurnOff);
}
ENGINE_REGISTER(Ovix_Trigger);

} // namespace Ovix
