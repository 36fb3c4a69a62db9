#pragma once

#include "framework/actionlists/ActionList.h"

#include "engine/physics/CollisionListener.h"
#include "engine/physics2d/TriggerListener2D.h"

namespace Engine
{
class Collider;
class Collider2D;
} // namespace Engine

namespace Ovix
{

class Player;

/// What a trigger reacts to.
enum class TriggerDetects
{
    Player = 0,
    AnyObjectWithComponent = 1,
    AnyObject = 2,
    SetObject = 3,
    AnyObjectWithTag = 4,
};

/// When a trigger may fire.
enum class TriggerReacts
{
    OnlyDuringGameplay = 0,
    OnlyDuringCutscenes = 1,
    DuringCutscenesAndGameplay = 2,
};

/// How a trigger finds what is inside it.
enum class TriggerDetectionMethod
{
    /// The physics' trigger events.
    RigidbodyCollision = 0,
    /// A test of the tracked objects' positions, each frame.
    TransformPosition = 1,
};

/// One object that a position-mode trigger tracks.
struct PositionDetectObject
{
    /// A plain object.
    static constexpr int notAPlayer = -2;
    /// The active player, whose object is fetched at each test.
    static constexpr int activePlayer = -1;

    Ref<GameObject> obToDetect;
    bool lastFrameWithin = false;
    /// notAPlayer, activePlayer, or a roster ID.
    int playerID = notAPlayer;

    static void Describe(TypeBuilder<PositionDetectObject>& type);
};

/// An action list attached to a volume: it runs when a chosen kind of object enters the volume, stays in it or leaves
/// it, found by the physics' trigger events or by testing tracked positions each frame, and can hand the object to its
/// list as a parameter. The state handler drives it.
class Ovix_Trigger : public ActionList, public Engine::TriggerListener2D, public Engine::CollisionListener
{
public:
    /// triggerType: fires on entering.
    static constexpr int onEnter = 0;
    /// triggerType: fires each physics step or frame while inside.
    static constexpr int whileStaying = 1;
    static constexpr int onExit = 2;

    TriggerDetects detects = TriggerDetects::Player;
    Ref<GameObject> obToDetect;
    /// Component type names, or tags, separated by ";".
    std::string detectComponent;
    int triggerType = onEnter;
    /// The player stops walking to a hotspot when the trigger fires.
    bool cancelInteractions = false;
    TriggerReacts triggerReacts = TriggerReacts::OnlyDuringGameplay;
    TriggerDetectionMethod detectionMethod = TriggerDetectionMethod::RigidbodyCollision;
    bool detectsPlayer = true;
    bool detectsAllPlayers = false;
    std::vector<Ref<GameObject>> obsToDetect;
    /// An asset list's parameter that receives the detected object.
    int gameObjectParameterID = -1;
    Ref<Engine::Collider2D> _collider2D;
    Ref<Engine::Collider> _collider;
    std::vector<PositionDetectObject> positionDetectObjects;

    void OnEnable() override;
    void OnDisable() override;

    /// One frame's step, called by the state handler.
    virtual void _Update();

    /// Runs from the first action, with no object.
    void Interact() override;
    /// Runs from the first action, handing `object` to the list's parameter.
    void Interact(Ref<GameObject> object);

    /// Switches the trigger's area: its 3D collider, else its 2D one.
    void TurnOn();
    void TurnOff();
    bool IsOn() const;
    /// Whether the enabled area holds the point.
    bool CheckForPoint(Vector3 position) const;
    bool IsObjectCorrect(Ref<GameObject> object) const;

    void OnTriggerEnter2D(Ref<Engine::Collider2D> other) override;
    void OnTriggerStay2D(Ref<Engine::Collider2D> other) override;
    void OnTriggerExit2D(Ref<Engine::Collider2D> other) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(TypeBuilder<Ovix_Trigger>& type);

private:
    void Prepare();
    void RebuildPositionRecords();
    void SetColliderEnabled(bool value, std::string_view state);
    /// Whether the record's object is inside now; fires the trigger as its type says.
    bool Process(PositionDetectObject& record);
    void OnPhysicsEvent(int eventType, Ref<GameObject> object);
    void HandToParameter(Ref<GameObject> object);
    bool HasComponentNamed(const GameObject& object) const;
    bool HasTagNamed(const GameObject& object) const;
    void OnPlayerSpawn(Ref<Player> player);
    void OnPlayerRemove(Ref<Player> player);

    /// Counts the rebuilds of positionDetectObjects, which the trigger's own list may cause while a record is
    /// processed.
    unsigned recordsVersion = 0;
};

} // namespace Ovix
