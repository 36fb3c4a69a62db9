/*
 * Checks that the holes of a navigation mesh and the on or off state of triggers and colliders are
 * restored, both by entering the scene again and by handing a record to a component directly. The
 * fixture builds a yard from scene text and sends the player across it with the path-finder. His
 * route shows whether the well counts as a hole, and an Entries component shows whether the
 * alarm's trigger heard him. Objects are looked up again after LeaveAndReturn(), because the test
 * then deals with the newly entered scene.
 */
#include "tests/framework/save/RememberGame.h"

#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/characters/Player.h"
#include "framework/save/remember/ColliderData.h"
#include "framework/save/remember/NavMesh2DData.h"
#include "framework/save/remember/RememberCollider.h"
#include "framework/save/remember/RememberNavMesh2D.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/TriggerListener2D.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// Counts what enters its object's trigger.
class Entries : public Engine::Component, public Engine::TriggerListener2D
{
public:
    // Starts at 0 with each new component, so every walk is counted on its own.
    int count = 0;

    void OnTriggerEnter2D(Ref<Engine::Collider2D>) override { ++count; }

    static void Describe(Engine::TypeBuilder<Entries>&) {}
};

/// A strip 16 wide and 6 high to walk on, a well in its middle that is not yet a hole, an alarm across its right end,
/// and the player at its left end.
constexpr std::string_view yard = R"(
    {"name": "Mesh", "components": [
        {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-8, -3], [8, -3], [8, 3], [-8, 3]]]},
        {"type": "NavigationMesh", "characterEvasion": "None"},
        {"type": "RememberNavMesh2D", "constantID": 30}]},
    {"name": "Well", "components": [
        {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-1, -1], [1, -1], [1, 1], [-1, 1]]]},
        {"type": "ConstantID", "constantID": 31}]},
    {"name": "Alarm", "position": [6, 0, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 6]}, {"type": "Ovix_Trigger"},
        {"type": "RememberTrigger", "constantID": 32}]},
    {"name": "Hero", "position": [-6, 0, 0], "components": [{"type": "Player"}, {"type": "Paths"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.2}]})";

class CollisionStateRemembered : public RememberGame
{
public:
    // `more` holds further objects in scene text, without a leading comma, as one is added here.
    // The patches come before StartWith(), so the game starts with them.
    void StartInYard(std::string_view more = {})
    {
        PatchContent("game.json", R"({"layers": ["NavMesh"]})");
        PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
        std::string objects(yard);
        if (!more.empty())
            objects += ", " + std::string(more);
        // The scene's own settings name the mesh object, which makes "Mesh" the area the
        // path-finder works on.
        StartWith(objects, R"("navigationMethod": "PolygonCollider", "navMesh": "Mesh")");
    }

    /// Walks the player to the right end of the strip by the path-finder; false when it passed through the well.
    bool WalkAcross()
    {
        const Ref<Player> player = Find<Player>("Hero");
        // The alarm is centred on x = 6 and 2 wide, so it covers 5 to 7. A walk to 7.5 therefore
        // crosses it completely and still ends inside the strip, whose edge is at 8.
        player->MoveToPoint({7.5f, 0, 0}, false, true);
        bool keptOut = true;
        const bool arrived = RunUntil(
            [&] {
                const Vector3 at = player->GetTransform()->Position();
                // Looked at on every check of the condition, and once false it stays false. The
                // well covers -1 to 1 on both axes, so a straight walk along y = 0 goes through
                // its middle.
                keptOut = keptOut && !(std::abs(at.x) < 1 && std::abs(at.y) < 1);
                // Being idle is not enough, since a player who stopped early is idle too; he must
                // also be past the alarm's right edge at 7.
                return player->charState == CharState::Idle && at.x > 7;
            },
            20);
        // Checked here because the return value speaks only of the well: a player who never set
        // out would have kept out of it as well.
        EXPECT_TRUE(arrived);
        return keptOut;
    }
};

TEST_F(CollisionStateRemembered, AHoleAndATriggerTurnedOffHoldWhenTheSceneIsEnteredAgain)
{
    StartInYard();
    // Added by the test and not part of the scene text, so the scene entered again needs a new
    // one.
    const Ref<Entries> heardBefore = Find("Alarm")->AddComponent<Entries>();
    // The first walk is the control: it proves that the well lies on the direct way and that the
    // alarm can be heard, without which the later results would mean nothing.
    EXPECT_FALSE(WalkAcross()) << "without the hole the way leads straight over the well";
    EXPECT_EQ(heardBefore->count, 1) << "the alarm hears a player walk in while it is on";

    Find<NavigationMesh>("Mesh")->AddHole(Find<Engine::PolygonCollider2D>("Well"));
    Find<Ovix_Trigger>("Alarm")->TurnOff();
    LeaveAndReturn();

    // Compared with the well found now, so the restored hole must refer to the object of the scene
    // entered again.
    EXPECT_THAT(Find<NavigationMesh>("Mesh")->polygonColliderHoles,
                testing::ElementsAre(Find<Engine::PolygonCollider2D>("Well")));
    EXPECT_FALSE(Find<Ovix_Trigger>("Alarm")->IsOn());
    const Ref<Entries> heardAfter = Find("Alarm")->AddComponent<Entries>();
    EXPECT_TRUE(WalkAcross()) << "the player walks round the hole";
    EXPECT_EQ(heardAfter->count, 0) << "the alarm stays silent";
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(CollisionStateRemembered, ATriggersStartStateIsAppliedAsItWakes)
{
    StartInYard(R"({"name": "Siren", "components": [{"type": "BoxCollider2D", "isTrigger": true},
                    {"type": "Ovix_Trigger"}, {"type": "RememberTrigger", "constantID": 33, "startState": "Off"}]})");
    EXPECT_FALSE(Find<Ovix_Trigger>("Siren")->IsOn());
    // The alarm names no start state and is on, so the siren's Off comes from its own setting.
    EXPECT_TRUE(Find<Ovix_Trigger>("Alarm")->IsOn());
}

TEST_F(CollisionStateRemembered, AColliderRestoredBeforeItWakesKeepsTheRestoredState)
{
    StartInYard();
    const Ref<GameObject> gate = AddObject("Gate");
    // The object is inactive before its components are added, so the record can reach the remember
    // component before it wakes.
    gate->SetActive(false);
    const Ref<Engine::BoxCollider2D> collider = gate->AddComponent<Engine::BoxCollider2D>();
    // The start state On contradicts the record's Off, so the collider's final state tells which
    // of the two won.
    const Ref<RememberCollider> remember = gate->AddComponent<RememberCollider>([](RememberCollider& c) {
        c.SetConstantID(34);
        c.startState = Ovix_OnOff::On;
    });
    ColliderData off;
    off.isOn = false;
    remember->LoadData(Serializer::SaveScriptData(off));
    // Activating the object wakes the component, the moment at which a start state would be
    // applied.
    gate->SetActive(true);
    EXPECT_FALSE(collider->Enabled()) << "the start state is not applied over the restored one";

    // The counterpart: this object is active and gets no record, so its start state Off takes
    // effect as soon as the component is added.
    const Ref<GameObject> fence = AddObject("Fence");
    const Ref<Engine::BoxCollider2D> fenceCollider = fence->AddComponent<Engine::BoxCollider2D>();
    fence->AddComponent<RememberCollider>([](RememberCollider& c) { c.startState = Ovix_OnOff::Off; });
    EXPECT_FALSE(fenceCollider->Enabled());
}

TEST_F(CollisionStateRemembered, OnlyTheHolesThatStillExistComeBack)
{
    // Pond has the ID 35, while Puddle has a ConstantID component without a number, which is
    // written as 0.
    StartInYard(R"({"name": "Pond", "components": [{"type": "PolygonCollider2D", "paths": [[[3, 1], [4, 1], [4, 2]]]},
                    {"type": "ConstantID", "constantID": 35}]},
                   {"name": "Puddle", "components": [{"type": "PolygonCollider2D", "paths": [[[3, -2], [4, -2],
                    [4, -1]]]}, {"type": "ConstantID"}]})");
    const Ref<NavigationMesh> mesh = Find<NavigationMesh>("Mesh");
    // The order of adding is the order in the text: Well 31, Puddle 0, Pond 35.
    mesh->AddHole(Find<Engine::PolygonCollider2D>("Well"));
    mesh->AddHole(Find<Engine::PolygonCollider2D>("Puddle"));
    mesh->AddHole(Find<Engine::PolygonCollider2D>("Pond"));
    const std::string saved = Find<RememberNavMesh2D>("Mesh")->SaveData();
    EXPECT_EQ(Serializer::LoadScriptData<NavMesh2DData>(saved)->_linkedIDs, "31|0|35") << "an unnumbered hole is 0";

    Engine::DestroyImmediate(Find("Well"));
    Find<RememberNavMesh2D>("Mesh")->LoadData(saved);
    // Loading replaces the list. 31 no longer finds an object and 0 does not bring Puddle back,
    // although it still exists, so only 35 gives a hole.
    EXPECT_THAT(mesh->polygonColliderHoles, testing::ElementsAre(Find<Engine::PolygonCollider2D>("Pond")));

    // A record without IDs means no holes, so the one still there is taken away.
    NavMesh2DData none;
    Find<RememberNavMesh2D>("Mesh")->LoadData(Serializer::SaveScriptData(none));
    EXPECT_TRUE(mesh->polygonColliderHoles.empty());
}

TEST_F(CollisionStateRemembered, AHoleWithoutAConstantIDIsLeftOutWithAWarning)
{
    // Rock has no ConstantID component at all, unlike Puddle above with its unset number. It is
    // therefore left out of the text and named in a warning instead of being written as 0.
    StartInYard(R"({"name": "Rock", "components": [{"type": "PolygonCollider2D", "paths": [[[3, 1], [4, 1],
                    [4, 2]]]}]})");
    Find<NavigationMesh>("Mesh")->AddHole(Find<Engine::PolygonCollider2D>("Rock"));
    const std::string saved = Find<RememberNavMesh2D>("Mesh")->SaveData();
    EXPECT_EQ(Serializer::LoadScriptData<NavMesh2DData>(saved)->_linkedIDs, "");
    EXPECT_THAT(Warnings(), testing::ElementsAre("Cannot save Mesh's holes because Rock has no Constant ID!"));
}

} // namespace
