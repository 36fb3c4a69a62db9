/*
 * Checks the parts of a character that are aimed or posed: head turning, reaching with the hands
 * through IK, blend shapes for the face, and objects held at a hand bone. Targets are set on the
 * character or on its limb controllers, frames are run, and the result is read back from the
 * animator or the blend shapes, which the character drives. The later tests save such a state,
 * clear it and load it again, and check what happens where the animation engine has no IK.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/BlendShapes.h"
#include "framework/characters/Char.h"
#include "framework/characters/IKLimbController.h"
#include "framework/characters/NPC.h"
#include "framework/characters/Player.h"
#include "framework/characters/Shapeable.h"
#include "framework/core/EventManager.h"
#include "framework/save/PlayerData.h"
#include "framework/save/remember/NPCData.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using testing::HasSubstr;

namespace
{

/// "Hero" at the origin facing +z, with an animator, a face of blend shapes, and the objects "Lamp" and "Box" to look
/// and reach at.
class HeadsHandsAndFaces : public GameTest
{
protected:
    // `charFields` must not be empty, since it follows a comma in the JSON. Key IDs count from 0
    // within each group and differ from the shape indices: key 1 of "Face" drives shape 3. "Lamp"
    // is straight behind the hero and has an ID for saving; "Box" is to the right and has none.
    void StartWithHero(std::string_view charFields)
    {
        WriteGameScene("Main", fmt::format(R"({{"name": "Hero", "components": [
            {{"type": "Char", {}}},
            {{"type": "Animator"}},
            {{"type": "BlendShapes", "shapeNames": ["rest", "open", "smile", "frown"]}},
            {{"type": "Shapeable", "shapeGroups": [
                {{"label": "Mouth", "ID": 0, "shapeKeys": [{{"index": 0, "ID": 0}}, {{"index": 1, "ID": 1}}]}},
                {{"label": "Face", "ID": 1, "shapeKeys": [{{"index": 2, "ID": 0, "label": "Smile"}},
                                                          {{"index": 3, "ID": 1, "label": "Frown"}}]}}]}}]}},
            {{"name": "Lamp", "position": [0, 0, -5], "components": [{{"type": "ConstantID", "constantID": 12}}]}},
            {{"name": "Box", "position": [4, 0, 0]}})",
                                           charFields));
        Start();
        TakeWarnings(); // the scene has no player
        hero = Find<Char>("Hero");
        hero->charState = CharState::Custom;
        animator = Find<Engine::Animator>("Hero");
        shapes = Find<Engine::BlendShapes>("Hero");
    }

    Ref<Char> hero;
    Ref<Engine::Animator> animator;
    Ref<Engine::BlendShapes> shapes;
};

} // namespace

TEST_F(HeadsHandsAndFaces, AHeadTurnsToATargetBehindAsFarAsItsKindAllows)
{
    struct Case
    {
        const char* fields;
        float yaw;
    };
    // The lamp is 180 degrees away, so each case ends at its limit: 100 degrees for sprites, 70
    // for an animator. Without IK the angle is divided by 60; with IK it stays in degrees.
    for (const Case& c : {Case{R"("animationEngine": "SpritesStandard")", 100.f / 60},
                          Case{R"("animationEngine": "Animator")", 70.f / 60},
                          Case{R"("animationEngine": "Animator", "ikHeadTurning": true)", 70.f}})
    {
        StartWithHero(c.fields);
        hero->SetHeadTurnTarget(Find("Lamp")->GetTransform(), {0, 0, 0}, true);
        EXPECT_NEAR(hero->targetHeadAngles.x, c.yaw, 1e-4f) << c.fields;
        EXPECT_NEAR(hero->actualHeadAngles.x, c.yaw, 1e-4f) << c.fields << ": an instant turn is there at once";
        EXPECT_NEAR(hero->targetHeadAngles.y, 0, 1e-4f) << c.fields;
        Stop();
    }
}

TEST_F(HeadsHandsAndFaces, AHeadGlidesToItsTargetAndBackAndTheIKLooksWhereItTurns)
{
    StartWithHero(R"("animationEngine": "Animator", "ikHeadTurning": true)");
    hero->SetHeadTurnTarget(Find("Box")->GetTransform(), {0, 0, 0}, false);
    RunFor(2);
    // The box is at 90 degrees, cut down to 70.
    EXPECT_NEAR(hero->targetHeadAngles.x, 70, 1e-3f) << "the box is to the right, past the limit";
    EXPECT_NEAR(hero->actualHeadAngles.x, 70, 0.1f);
    EXPECT_NEAR(hero->headTurnWeight, 1, 1e-3f);
    EXPECT_NEAR(animator->LookAtWeight(), 1, 1e-3f);
    const Engine::Vector3 look = animator->LookAtPosition();
    EXPECT_GT(look.x, 0.9f) << "turned toward the right";
    // The look position lies one unit from the hero in the turned direction: x = sin 70 = 0.94 and
    // z = cos 70 = 0.34. The factor turns degrees into radians.
    EXPECT_NEAR(look.z, std::cos(70 * 0.01745329f), 1e-3f);

    // Not instant: the angle and the weight both glide back, so they are checked after two
    // seconds.
    hero->ClearHeadTurnTarget(false);
    RunFor(2);
    EXPECT_NEAR(hero->actualHeadAngles.x, 0, 0.1f);
    EXPECT_NEAR(hero->headTurnWeight, 0, 1e-3f);
}

TEST_F(HeadsHandsAndFaces, ANewHandTargetBlendsFromTheOldOneAlongItsCurveOfSeconds)
{
    StartWithHero(R"("animationEngine": "Animator")");
    IKLimbController& hand = hero->RightHandIKController();
    // The curve gives a target's weight over time in seconds, from 0 at the start to 1 after two.
    const AnimationCurve twoSeconds = AnimationCurve::Linear(0, 0, 2, 1);
    hand.AddTarget(Find("Lamp")->GetTransform(), &twoSeconds, true);
    RunFrame();
    EXPECT_THAT(animator->GetIKPosition(Engine::AvatarIKGoal::RightHand), IsNear(Engine::Vector3(0, 0, -5)));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(Engine::AvatarIKGoal::RightHand), 1);

    // The old target is kept as a second command, and its weight falls while the new one's rises.
    hand.AddTarget(Find("Box")->GetTransform(), &twoSeconds, false);
    ASSERT_EQ(hand.ikCommands.size(), 2u);
    RunFor(1);
    const Engine::Vector3 halfWay = animator->GetIKPosition(Engine::AvatarIKGoal::RightHand);
    // One second into the two-second curve both weights are 0.5, so the hand is midway between (0,
    // 0, -5) and (4, 0, 0).
    EXPECT_NEAR(halfWay.x, 2, 0.1f);
    EXPECT_NEAR(halfWay.z, -2.5f, 0.1f);
    EXPECT_NEAR(animator->GetIKPositionWeight(Engine::AvatarIKGoal::RightHand), 1, 0.05f) << "both weights summed";
    // This makes 2.5 seconds in all, past the end of the curve, so the first command should have
    // been removed.
    RunFor(1.5f);
    EXPECT_EQ(hand.ikCommands.size(), 1u) << "the first target is let go once its weight is gone";
    EXPECT_NEAR(hand.ikCommands.front().actualWeight, 1, 1e-4f) << "a two-second curve reaches its end";
    EXPECT_THAT(animator->GetIKPosition(Engine::AvatarIKGoal::RightHand), IsNear(Engine::Vector3(4, 0, 0)));

    hand.AddTarget({}, &twoSeconds, false);
    hand.AddTarget(Find("Lamp")->GetTransform(), nullptr, false);
    EXPECT_EQ(hand.ikCommands.size(), 1u) << "no target or no curve changes nothing";
}

TEST_F(HeadsHandsAndFaces, AHandTargetIsSavedByConstantIDAndCurveAndReadBack)
{
    StartWithHero(R"("animationEngine": "Animator")");
    IKLimbController& hand = hero->LeftHandIKController();
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    hand.AddTarget(Find("Lamp")->GetTransform(), &curve, false);
    // The format is the target's constant ID, a colon, then the curve's keys as time,value pairs
    // separated by #.
    EXPECT_EQ(hand.CreateSaveData(), "12:0,0#1,1");

    // A controller on its own, not tied to a character, is enough to read a record back.
    IKLimbController loaded;
    loaded.LoadData("12:0,0#1,1");
    ASSERT_EQ(loaded.ikCommands.size(), 1u);
    EXPECT_TRUE(loaded.ikCommands.front().HasTarget(Find("Lamp")->GetTransform()));
    EXPECT_EQ(loaded.ikCommands.front().transitionCurve.keys.size(), 2u);
    EXPECT_FLOAT_EQ(loaded.ikCommands.front().actualWeight, 1) << "a loaded target is reached at once";

    // In turn: nothing, no curve, the ID 0, keys that are not numbers or lack a value, and a colon
    // too many. Each is dropped without a warning, as the exact check after the loop shows, and
    // the command loaded before is gone too.
    for (const char* bad : {"", "12", "0:0,0", "12:x,1#2", "12:0,0:1"})
    {
        loaded.LoadData(bad);
        EXPECT_TRUE(loaded.ikCommands.empty()) << bad;
    }
    // Well formed, but no object in the scene has the ID 77. This is the case that warns.
    loaded.LoadData("77:0,0");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("Could not find IK target with Constant ID = 77")));

    // The instant target replaces the lamp at once, so the box alone is saved. It has no constant
    // ID and is written as 0, which loading leaves out, as in the list above.
    hand.AddTarget(Find("Box")->GetTransform(), &curve, true);
    EXPECT_EQ(hand.CreateSaveData(), "0:0,0#1,1");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("Cannot save IK target Box")));
}

TEST_F(HeadsHandsAndFaces, ShapeKeysGlideOneGroupAtATimeAndExpressionsShowOnThem)
{
    StartWithHero(R"("animationEngine": "Animator", "mapExpressionsToShapeable": true, "expressionGroupID": 1,
                     "expressions": [{"ID": 0, "label": "Happy"}, {"ID": 1, "label": "Cross"}])");
    const Ref<Shapeable> shapeable = hero->GetShapeable();
    ASSERT_TRUE(shapeable);
    // Takes key 1 of group 0 to a weight of 80 in one second. On a linear move it is at 40 after
    // half of that, give or take a frame.
    shapeable->SetActiveKey(0, 1, 80, 1, MoveMethod::Linear, nullptr);
    RunFor(0.5f);
    EXPECT_NEAR(shapes->GetBlendShapeWeight(1), 40, 2);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(1), 80);
    EXPECT_EQ(shapeable->GetGroup(0)->GetActiveKeyID(), 1);

    shapeable->SetActiveKey(0, 0, 100, -1, MoveMethod::Linear, nullptr);
    RunFrame();
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(1), 80) << "a negative time changes nothing";

    // The expression shows on the key with the same ID in group 1, which is shape 3. The labels
    // "Cross" and "Frown" differ, so the match cannot be by label.
    hero->SetExpression(1);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(3), 100) << "the expression's key, over 0.2 s";
    // With no expression left, the key glides back to 0.
    hero->SetExpression(99);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(3), 0);
}

TEST_F(HeadsHandsAndFaces, ATimelineLooksThroughTheIKOnlyForACharacterThatTurnsItsHeadSo)
{
    StartWithHero(R"("animationEngine": "Animator")");
    const Ref<Transform> lamp = Find("Lamp")->GetTransform();
    hero->SetTimelineHeadTurnOverride(lamp, {0, 1, 0}, 0.5f);
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(HasSubstr("Character Hero will not be able to respond to the head-turning "
                                               "Timeline track because they do not have IK head-turning enabled.")));
    EXPECT_FALSE(hero->timelineHeadTurnOverride);

    hero->ikHeadTurning = true;
    int sets = 0;
    int clears = 0;
    const Engine::Subscription onSet = EventManager::OnSetHeadTurnTarget.Subscribe([&] { ++sets; });
    const Engine::Subscription onClear = EventManager::OnClearHeadTurnTarget.Subscribe([&] { ++clears; });
    hero->SetTimelineHeadTurnOverride(lamp, {0, 1, 0}, 0.5f);
    // Same target with another weight: no second event is raised, yet the new weight is the one
    // the animator gets.
    hero->SetTimelineHeadTurnOverride(lamp, {0, 1, 0}, 0.6f);
    EXPECT_EQ(sets, 1) << "raised when the target changes";
    RunFrame();
    // The lamp at (0, 0, -5) plus the offset. The override aims straight at it, even though it is
    // behind the hero, and is not held to the 70 degrees of an ordinary head turn.
    EXPECT_THAT(animator->LookAtPosition(), IsNear(Engine::Vector3(0, 1, -5)));
    EXPECT_FLOAT_EQ(animator->LookAtWeight(), 0.6f);

    // An empty target already ends the override and raises the event, so the release that follows
    // finds nothing to do.
    hero->SetTimelineHeadTurnOverride({}, {}, 1);
    hero->ReleaseTimelineHeadTurnOverride();
    EXPECT_EQ(clears, 1) << "only an active override is released";
    EXPECT_FALSE(hero->timelineHeadTurnOverride);
}

TEST_F(HeadsHandsAndFaces, AnObjectIsHeldAtAHandBoneAndLetGoWhileStillBelowTheCharacter)
{
    StartWithHero(R"("animationEngine": "Animator")");
    const Ref<GameObject> box = Find("Box");
    EXPECT_FALSE(hero->HoldObject(box, Hand::Right)) << "the bone is not there yet";
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(HasSubstr("Character Hero cannot hold object Box - no hand bone found.")));

    // The hero is at the origin, so the bone keeps its position of (1, 2, 0) as its child. The
    // hero gets it by hand, since the scene it woke up in had none.
    const Ref<GameObject> hand = AddObject("Hand", {1, 2, 0});
    hand->GetTransform()->SetParent(hero->GetTransform());
    hero->rightHandBone = hand->GetTransform();
    ASSERT_TRUE(hero->HoldObject(box, Hand::Right));
    EXPECT_EQ(box->GetTransform()->Parent(), hand->GetTransform());
    EXPECT_THAT(box->GetTransform()->Position(), IsNear(Engine::Vector3(1, 2, 0)));

    hero->ReleaseHeldObjects();
    // Letting go detaches the box from the bone but keeps its world position.
    EXPECT_FALSE(box->GetTransform()->Parent());
    EXPECT_THAT(box->GetTransform()->Position(), IsNear(Engine::Vector3(1, 2, 0))) << "it stays where it was held";
    EXPECT_FALSE(hero->rightHandHeldObject);
}

TEST_F(HeadsHandsAndFaces, ASavedCharacterLooksAndReachesAtItsTargetsAgainOnLoad)
{
    WriteGameScene("Main", R"({"name": "Guard", "components": [{"type": "NPC", "animationEngine": "Animator"},
                                                               {"type": "Animator"}]},
        {"name": "Lamp", "position": [0, 0, -5], "components": [{"type": "ConstantID", "constantID": 12}]})");
    Start();
    TakeWarnings(); // the scene has no player
    const Ref<NPC> guard = Find<NPC>("Guard");
    const Ref<Transform> lamp = Find("Lamp")->GetTransform();
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    guard->SetHeadTurnTarget(lamp, {0, 1, 0}, false);
    guard->RightHandIKController().AddTarget(lamp, &curve, false);
    const NPCData saved = guard->SaveData({});
    EXPECT_EQ(saved.rightHandIKState, "12:0,0#1,1");
    // A hand without a target is saved as an empty string.
    EXPECT_EQ(saved.leftHandIKState, "");

    // Both targets are cleared at once, so that what is found after loading can come only from the
    // record.
    guard->ClearHeadTurnTarget(true);
    guard->RightHandIKController().Clear(true);
    guard->LoadData(saved);
    EXPECT_EQ(guard->headTurnTarget, lamp);
    EXPECT_THAT(guard->headTurnTargetOffset, IsNear(Engine::Vector3(0, 1, 0)));
    // No frame is run after loading, so the head turn must be restored in full and not begin to
    // glide in.
    EXPECT_FLOAT_EQ(guard->headTurnWeight, 1) << "at once";
    ASSERT_EQ(guard->RightHandIKController().ikCommands.size(), 1u);
    EXPECT_TRUE(guard->RightHandIKController().ikCommands.front().HasTarget(lamp));
}

TEST_F(HeadsHandsAndFaces, ASavedReachIsLeftOutOnLoadWhereTheEngineHasNoIK)
{
    WriteGameScene("Main", R"({"name": "Guard", "components": [{"type": "NPC", "animationEngine": "SpritesStandard"},
                                                               {"type": "Animator"}]},
        {"name": "Hero", "components": [{"type": "Player", "animationEngine": "SpritesStandard"},
                                        {"type": "Animator"}]},
        {"name": "Lamp", "position": [0, 0, -5], "components": [{"type": "ConstantID", "constantID": 12}]})");
    Start();
    TakeWarnings();
    const Ref<NPC> guard = Find<NPC>("Guard");
    NPCData npcSaved = guard->SaveData({});
    // The reach is written into the record by hand, since neither character here has been given
    // one. The NPC and the player load different records, so both are tried.
    npcSaved.rightHandIKState = "12:0,0#1,1";
    guard->LoadData(npcSaved);

    const Ref<Player> hero = Find<Player>("Hero");
    PlayerData playerSaved;
    hero->SaveData(playerSaved);
    playerSaved.leftHandIKState = "12:0,0#1,1";
    hero->LoadData(playerSaved);

    EXPECT_TRUE(guard->RightHandIKController().ikCommands.empty());
    // The controller must not have taken control of the hand either, not just have an empty list.
    EXPECT_FALSE(guard->RightHandIKController().isControlling);
    EXPECT_TRUE(hero->LeftHandIKController().ikCommands.empty());
    EXPECT_FALSE(hero->LeftHandIKController().isControlling);
}

TEST_F(HeadsHandsAndFaces, WarningsNameTheCharactersObjectRatherThanItsSpokenName)
{
    // The spoken name differs from the object's name. A warning that used it would read "Character
    // Old Hero" and fail to match.
    StartWithHero(R"("animationEngine": "SpritesStandard", "speechLabel": "Old Hero")");
    hero->SetTimelineHeadTurnOverride(Find("Lamp")->GetTransform(), {0, 0, 0}, 1);
    hero->HoldObject(Find("Box"), Hand::Left);
    // The order matters: first the head turn, refused for want of IK, then the box, refused for
    // want of a hand bone.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("Character Hero will not be able to respond"),
                                                     HasSubstr("Character Hero cannot hold object Box")));
}
