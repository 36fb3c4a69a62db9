/*
 * Checks the AdvGame helpers that play animation clips on an Animation component: still frames,
 * reverse play, cross-fades, layers and the clearing away of old states. The fixture writes two
 * clips, starts the engine and gives an object named Door the component; a test calls a helper,
 * runs frames and reads the door's position. With Slide, x is ten times the clip's time, so the
 * position tells where the clip stands.
 */
#include "tests/support/EngineTest.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "framework/core/AdvGame.h"

using Engine::WrapMode;
using Ovix::AdvGame;

namespace
{

/// A clip that moves its object from x 0 to x 10 over one second.
class AnimClips : public EngineTest
{
protected:
    AnimClips()
    {
        // The clips have to be written before they are loaded below. They name no object, so they
        // move the one that carries the Animation.
        WriteContent("anim/Slide.json",
                     R"({"type": "AnimationClip", "curves": [{"field": "position.x", "keys": [[0, 0], [1, 10]]}]})");
        WriteContent("anim/Rise.json",
                     R"({"type": "AnimationClip", "curves": [{"field": "position.y", "keys": [[0, 0], [1, 10]]}]})");
        Start();
        animation = Add<Engine::Animation>("Door");
        slide = Engine::Assets::Load<Engine::AnimationClip>("anim/Slide.json");
        rise = Engine::Assets::Load<Engine::AnimationClip>("anim/Rise.json");
    }

    float X() const { return animation->GetTransform()->LocalPosition().x; }

    Engine::Ref<Engine::Animation> animation;
    Engine::Ref<Engine::AnimationClip> slide;
    Engine::Ref<Engine::AnimationClip> rise;
};

TEST_F(AnimClips, AStillFrameHoldsUntilTheClipIsPlayedAgain)
{
    // Half a second into the clip is x 5. Ten frames later it has to be there still, because the
    // time stands.
    AdvGame::PlayAnimClipFrame(animation, slide, WrapMode::ClampForever, 0.5f);
    RunFrames(10);
    EXPECT_NEAR(X(), 5, 1e-4f);

    // Added again, the clip starts afresh at speed 1 rather than frozen.
    AdvGame::PlayAnimClip(animation, slide, WrapMode::ClampForever);
    RunFor(0.5f);
    EXPECT_NEAR(X(), 5, 0.3f);
    RunFor(0.6f);
    EXPECT_NEAR(X(), 10, 1e-4f);
}

TEST_F(AnimClips, EveryReversePlayRunsBackwards)
{
    for (int round = 0; round < 2; ++round)
    {
        // A reverse play has to begin at the clip's end, so x is near 10 after one frame and about
        // 5 lower half a second later. The second round starts with the first still on its way
        // back and must jump to the end again.
        AdvGame::PlayAnimClip(animation, slide, WrapMode::ClampForever, 0, true);
        RunFrame();
        const float start = X();
        EXPECT_GT(start, 9) << "round " << round;
        RunFor(0.5f);
        EXPECT_LT(X(), start - 4) << "round " << round;
    }
}

TEST_F(AnimClips, ACrossFadeMovesThePoseOverItsTime)
{
    AdvGame::PlayAnimClipFrame(animation, slide, WrapMode::ClampForever, 1);
    RunFrame();
    ASSERT_NEAR(X(), 10, 1e-4f);

    AdvGame::PlayAnimClipFrame(animation, slide, WrapMode::ClampForever, 0);
    RunFrame();
    EXPECT_NEAR(X(), 0, 1e-4f) << "no fade: the pose jumps";

    AdvGame::PlayAnimClip(animation, slide, WrapMode::ClampForever, 0.5f);
    // The door is moved after the call and before the frame. That x ends above 5 shows that the
    // fade takes its starting pose from where the object then is; starting from the pose at the
    // call, x would still be near 0.
    animation->GetTransform()->SetLocalPosition({10, 0, 0});
    RunFrame();
    EXPECT_GT(X(), 5) << "a fade starts from the pose as it is";
    RunFor(0.5f);
    // The fade is over but the clip runs on, so x is compared with the curve at the clip's current
    // time.
    EXPECT_NEAR(X(), slide->curves[0].keys.Evaluate(animation->Time()), 1e-4f) << "and ends on the clip";
}

TEST_F(AnimClips, PlayingAClipDropsTheOnesThatNoLongerPlay)
{
    AdvGame::PlayAnimClip(animation, slide, WrapMode::Loop);
    ASSERT_EQ(animation->States().size(), 1u);
    // Adding a clip does not play it or drop the one that plays, so both states stay.
    AdvGame::AddAnimClip(animation, rise, WrapMode::Once);
    ASSERT_EQ(animation->States().size(), 2u);

    // Playing Rise without a fade stops the looping Slide, whose state then goes. The list thus
    // does not grow with the clips played.
    AdvGame::PlayAnimClip(animation, rise, WrapMode::Once);
    ASSERT_EQ(animation->States().size(), 1u);
    EXPECT_EQ(animation->States()[0].name, "Rise");
    EXPECT_TRUE(animation->IsPlaying("Rise"));

    // An empty clip gives no state, and an empty animation, next, is put up with: that call passes
    // by returning.
    EXPECT_EQ(AdvGame::AddAnimClip(animation, {}, WrapMode::Once), nullptr);
    AdvGame::PlayAnimClip({}, slide, WrapMode::Once);
}

} // namespace

TEST_F(AnimClips, AStillFrameOnALayerHoldsOnlyTheMixingBonesBranch)
{
    // One curve moves the door itself and the other a child found by the path Leaf, so the object
    // below needs that name and has to be parented before the clip plays.
    WriteContent("anim/Swing.json", R"({"type": "AnimationClip", "curves": [
        {"field": "position.x", "keys": [[0, 0], [1, 10]]},
        {"path": "Leaf", "field": "position.y", "keys": [[0, 0], [1, 4]]}]})");
    const auto swing = Engine::Assets::Load<Engine::AnimationClip>("anim/Swing.json");
    const auto leaf = AddObject("Leaf")->GetTransform();
    leaf->SetParent(animation->GetTransform());

    AdvGame::PlayAnimClipFrame(animation, 1, swing, Engine::AnimationBlendMode::Blend, WrapMode::ClampForever, 0.3f,
                               leaf, 0.5f);
    RunFrames(10);

    ASSERT_EQ(animation->States().size(), 1u);
    const Engine::AnimationState& state = animation->States()[0];
    EXPECT_EQ(state.layer, 1);
    // The frame is held by a speed of 0, and the state still counts as playing.
    EXPECT_EQ(state.speed, 0);
    EXPECT_TRUE(animation->IsPlaying("Swing"));
    // Half of the way from 0 to 4. The door's own curve would give x 5 at this time if the mixing
    // bone did not shut it out.
    EXPECT_NEAR(leaf->LocalPosition().y, 2, 1e-4f);
    EXPECT_NEAR(X(), 0, 1e-4f) << "the door itself is outside the mixing bone's branch";
}
