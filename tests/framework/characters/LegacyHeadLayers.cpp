/*
 * Checks that head poses, nods and mouth clips of the legacy animation engine play on top of a
 * looping walk without disturbing it. The fixture writes the clips as content files when it is
 * constructed, and StartWithHero, which a test calls first, loads a scene that names them and sets
 * the walk going. The tests then drive the engine by TurnHead, by a speech or by a character
 * animation action, run frames, and read the outcome from the transforms: the neck's angles, the
 * jaw's height and the body's x.
 */
#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "framework/actions/character/ActionCharAnim.h"
#include "framework/actions/dialogue/ActionSpeech.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/Char.h"
#include "framework/core/AdvGame.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

#include <cmath>

using namespace Ovix;
using Engine::Ref;

namespace
{

/// A legacy hero who walks (his x from 0 to 4 each second) with a neck, and a jaw under it; four head-look poses that
/// turn the neck 60 degrees to a side or 30 up or down; a nod of the neck that also tries to move the whole body, and a
/// jaw that opens.
class LegacyHeadLayers : public GameTest
{
public:
    LegacyHeadLayers()
    {
        // A key is time, value and two tangents. With both tangents equal to the slope, 4 units a
        // second, the curve is a straight line: x is 2 after half a second, and falls back to 0
        // when the loop restarts.
        WriteContent("animations/Walk.json", R"({"type": "AnimationClip", "wrapMode": "Loop", "curves": [
            {"field": "position.x", "keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}]})");
        // A look pose is a single key at time 0. It has no motion of its own, so the neck's angle
        // shows directly how much weight the pose was given.
        const struct
        {
            const char* name;
            const char* field;
            float angle;
        } looks[] = {{"LookLeft", "rotation.y", -60},
                     {"LookRight", "rotation.y", 60},
                     {"LookUp", "rotation.x", -30},
                     {"LookDown", "rotation.x", 30}};
        for (const auto& look : looks)
            WriteContent(fmt::format("animations/{}.json", look.name),
                         fmt::format(R"({{"type": "AnimationClip", "curves": [
                             {{"path": "Neck", "field": "{}", "keys": [[0, {}]]}}]}})",
                                     look.field, look.angle));
        // The neck climbs in a straight line, 10 degrees at half a second. The body curve holds x
        // at 10, which the walk does not reach, so an x beyond 4 would tell that the nod had got
        // hold of the body.
        WriteContent("animations/Nod.json", R"({"type": "AnimationClip", "curves": [
            {"path": "Neck", "field": "rotation.x", "keys": [[0, 0, 20, 20], [1, 20, 20, 20]]},
            {"field": "position.x", "keys": [[0, 10], [1, 10]]}]})");
        WriteContent("animations/Open.json", R"({"type": "AnimationClip", "curves": [
            {"path": "Neck/Jaw", "field": "localPosition.y", "keys": [[0, -1], [1, -1]]}]})");
    }

    void StartWithHero()
    {
        // Paths in the clips start below the hero ("Neck"), while neckBone starts with the hero's
        // own name. With playAutomatically off, the walk is started by the PlayWalk call below.
        WriteGameScene("Main", R"({"name": "Hero", "components": [
            {"type": "Char", "animationEngine": "Legacy", "walkAnim": "animations/Walk.json",
             "headLookLeftAnim": "animations/LookLeft.json", "headLookRightAnim": "animations/LookRight.json",
             "headLookUpAnim": "animations/LookUp.json", "headLookDownAnim": "animations/LookDown.json",
             "neckBone": "Hero/Neck"},
            {"type": "Animation", "playAutomatically": false}],
            "children": [{"name": "Neck", "position": [0, 2, 0], "children": [{"name": "Jaw"}]}]})");
        Start();
        TakeWarnings(); // the scene has no player
        hero = Find<Char>("Hero");
        hero->charState = CharState::Custom;
        animation = Find<Engine::Animation>("Hero");
        neck = hero->GetTransform()->Find("Neck");
        jaw = neck->Find("Jaw");
        engine = hero->GetAnimEngine();
        engine->PlayWalk();
    }

    /// The neck's turn about an axis, from -180 to 180 degrees.
    float NeckAngle(int axis) const { return std::remainder(neck->LocalEulerAngles()[axis], 360.f); }
    float X() const { return hero->GetTransform()->LocalPosition().x; }

    Ref<Char> hero;
    Ref<Engine::Animation> animation;
    Ref<Transform> neck;
    Ref<Transform> jaw;
    // Null until StartWithHero has run, so a test must call that before it uses the engine.
    AnimEngine* engine = nullptr;
};

} // namespace

TEST_F(LegacyHeadLayers, TheHeadLooksByItsAnglesOverTheWalk)
{
    StartWithHero();
    const struct
    {
        // A positive x looks right and a positive y looks up. The size is the pose's weight, so x
        // = -0.5 gives half of LookLeft, 0.5 * -60 = -30. Sizes beyond 1 count as 1: y = -2 gives
        // 30 down, not 60.
        Vector2 angles;
        float yaw;
        float pitch;
    } cases[] = {
        {{-0.5f, 0}, -30, 0},
        {{1, 0}, 60, 0},
        {{0, -2}, 0, 30},
        // Up and to the right: the two poses share the layer, half each.
        {{0.75f, 0.75f}, 30, -15},
        {{0, 0}, 0, 0},
    };
    // The cases share one scene, so a pose left over from one would show in the angles of the
    // next. Looking ahead has to come last, since the check after the loop expects the four poses
    // to have stopped.
    for (const auto& each : cases)
    {
        engine->TurnHead(each.angles);
        const float before = X();
        RunFrame();
        EXPECT_NEAR(NeckAngle(1), each.yaw, 1e-3f) << each.angles.x << ", " << each.angles.y;
        EXPECT_NEAR(NeckAngle(0), each.pitch, 1e-3f) << each.angles.x << ", " << each.angles.y;
        EXPECT_TRUE(animation->IsPlaying("Walk"));
        // The walk's loop sends x back to 0, so this asks for a change and not for growth.
        EXPECT_NE(X(), before) << "the body walks on";
    }
    for (const char* look : {"LookLeft", "LookRight", "LookUp", "LookDown"})
        EXPECT_FALSE(animation->IsPlaying(look)) << look << " lets go of the head when it looks ahead";
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(LegacyHeadLayers, ASpeechNodsAndOpensTheMouthOverTheWalkUntilTheLineEnds)
{
    StartWithHero();
    ActionSpeech speech;
    speech.headClip = Engine::Assets::Load<Engine::AnimationClip>("animations/Nod.json");
    speech.mouthClip = Engine::Assets::Load<Engine::AnimationClip>("animations/Open.json");
    engine->ActionSpeechRun(speech);
    RunFor(0.5f);
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    EXPECT_TRUE(animation->IsPlaying("Nod"));
    EXPECT_TRUE(animation->IsPlaying("Open"));
    // The tolerance of 0.5 degrees is 0.025 seconds of nodding, which leaves room for time that
    // advances in whole frames.
    EXPECT_NEAR(NeckAngle(0), 10, 0.5f);
    EXPECT_FLOAT_EQ(jaw->LocalPosition().y, -1);
    EXPECT_LT(X(), 4) << "the nod moves the neck alone, not the walking body";

    // The line ends: the mouth lets go at once, the nod plays on to its end.
    hero->StopSpeaking();
    RunFrame();
    EXPECT_FALSE(animation->IsPlaying("Open"));
    EXPECT_FLOAT_EQ(jaw->LocalPosition().y, 0);
    EXPECT_TRUE(animation->IsPlaying("Nod"));
    // Half a second, one frame and 0.6 seconds more take the nod past its length of 1 second.
    RunFor(0.6f);
    EXPECT_FALSE(animation->IsPlaying("Nod"));
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    EXPECT_NEAR(NeckAngle(0), 0, 1e-3f) << "the nod over, the neck is the walk's again";
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(LegacyHeadLayers, AnAnimationOnTheNecksLayerPlaysOverTheWalkAndIsWaitedFor)
{
    StartWithHero();
    ActionCharAnim action;
    action.clip = Engine::Assets::Load<Engine::AnimationClip>("animations/Nod.json");
    action.layer = AnimLayer::Neck;
    action.willWait = true;
    // The first run starts the clip and asks for a pause before the next; the runs in the loop
    // below find out whether the clip is over.
    EXPECT_EQ(engine->ActionCharAnimRun(action), Action::defaultPauseTime);
    float waited = 0;
    // The limit of 3 seconds ends the loop even if the action keeps running, and the check of the
    // waited time then fails.
    while (action.isRunning && waited < 3)
    {
        RunFrame();
        waited += frameTime;
        engine->ActionCharAnimRun(action);
        // The window is one frame wide and opens at the middle of the nod, where the neck is at
        // about 10 degrees.
        if (waited > 0.5f && waited < 0.5f + frameTime)
        {
            EXPECT_NEAR(NeckAngle(0), 10, 0.5f);
            EXPECT_LT(X(), 4) << "the body walks on beneath";
        }
    }
    EXPECT_NEAR(waited, 1, 0.05f);
    EXPECT_TRUE(animation->IsPlaying("Walk"));

    // Looping on the layer until stopped, which stops it alone.
    action.playMode = AnimPlayMode::Loop;
    // The wait has left isRunning false, so this run starts the clip again rather than waiting for
    // it.
    engine->ActionCharAnimRun(action);
    RunFrame();
    EXPECT_TRUE(animation->IsPlaying("Nod"));
    action.method = AnimMethodChar::StopCustom;
    engine->ActionCharAnimRun(action);
    EXPECT_FALSE(animation->IsPlaying("Nod"));
    EXPECT_TRUE(animation->IsPlaying("Walk"));
}
