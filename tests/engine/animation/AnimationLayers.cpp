#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Frames of a quarter second. "Bob" walks: his base clip "Slide" moves his x from 0 to 4 in a second, looping. His
/// child "Head" is at rest at a height of 1.
class AnimationLayers : public EngineTest
{
protected:
    static constexpr float frame = 0.25f;

    Ref<Animation> animation;
    Ref<Transform> head;

    void SetUp() override
    {
        WriteContent("animations/Slide.json", R"({"type": "AnimationClip", "wrapMode": "Loop", "curves": [
            {"field": "position.x", "keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}]})");
        // Moves the head from 3 to 5 over a second, and the body to x 10.
        WriteContent("animations/Nod.json", R"({"type": "AnimationClip", "wrapMode": "ClampForever", "curves": [
            {"path": "Head", "field": "localPosition.y", "keys": [[0, 3, 2, 2], [1, 5, 2, 2]]},
            {"field": "position.x", "keys": [[0, 10], [1, 10]]}]})");
        WriteScene("Main", R"({"name": "Bob", "components": [{"type": "Animation", "clip": "animations/Slide.json"}],
            "children": [{"name": "Head", "position": [0, 1, 0]}]})");
        Start();
        animation = Find<Animation>("Bob");
        head = animation->GetTransform()->Find("Head");
    }

    AnimationState& AddNod(int layer, AnimationBlendMode mode, float weight = 1)
    {
        AnimationState& state = animation->AddClip(Assets::Load<AnimationClip>("animations/Nod.json"),
                                                   mode == AnimationBlendMode::Additive ? "NodAdd" : "Nod");
        state.layer = layer;
        state.blendMode = mode;
        state.weight = weight;
        return state;
    }

    float X() const { return animation->GetTransform()->LocalPosition().x; }
    float HeadY() const { return head->LocalPosition().y; }

    void RunFrames(int count)
    {
        for (int done = 0; done < count; ++done)
            RunFrame(frame);
    }
};

TEST_F(AnimationLayers, ALayerBlendsOverTheBaseByItsWeightAndTheBaseGoesOn)
{
    AddNod(1, AnimationBlendMode::Blend, 0.5f);
    ASSERT_TRUE(animation->Play());
    ASSERT_TRUE(animation->Play("Nod"));
    // A quarter second on: the base at x 1, the head clip at 3.5, each halfway to the layer's.
    RunFrames(1);
    EXPECT_TRUE(animation->IsPlaying("Slide"));
    EXPECT_TRUE(animation->IsPlaying("Nod"));
    EXPECT_NEAR(X(), (1 + 10) / 2.f, 1e-4f);
    EXPECT_NEAR(HeadY(), (1 + 3.5f) / 2, 1e-4f);

    // Half a second more: the base at x 3, the head clip at 4.5. The head's rest is still 1, not last frame's pose.
    RunFrames(2);
    EXPECT_NEAR(X(), (3 + 10) / 2.f, 1e-4f);
    EXPECT_NEAR(HeadY(), (1 + 4.5f) / 2, 1e-4f);
    EXPECT_FLOAT_EQ(animation->Time("Nod"), 0.75f);

    // Stopping the layer leaves the base to play on, and the head that only the layer moved goes back to rest.
    animation->Stop("Nod");
    RunFrames(1);
    EXPECT_FALSE(animation->IsPlaying("Nod"));
    EXPECT_TRUE(animation->IsPlaying("Slide"));
    EXPECT_NEAR(X(), 0, 1e-4f);
    EXPECT_NEAR(HeadY(), 1, 1e-4f);
}

TEST_F(AnimationLayers, AnAdditiveLayerAddsHowFarItsCurvesHaveComeWithoutPilingUp)
{
    animation->Stop();
    const float x = X();
    AddNod(2, AnimationBlendMode::Additive, 0.5f);
    ASSERT_TRUE(animation->Play("NodAdd"));
    // A second on, the clip holds its end: 2 above its first key, by half, over the head's rest of 1.
    RunFrames(4);
    EXPECT_NEAR(HeadY(), 1 + 0.5f * 2, 1e-4f);
    // Held there, it does not add again each frame.
    RunFrames(4);
    EXPECT_NEAR(HeadY(), 2, 1e-4f);
    // The body's curve does not change, so it adds nothing.
    EXPECT_NEAR(X(), x, 1e-4f);
}

TEST_F(AnimationLayers, AMixingTransformKeepsALayerToItsBranch)
{
    animation->Stop();
    const float x = X();
    AddNod(1, AnimationBlendMode::Blend).mixingTransform = head;
    ASSERT_TRUE(animation->Play("Nod"));
    RunFrames(1);
    EXPECT_NEAR(HeadY(), 3.5f, 1e-4f);
    EXPECT_NEAR(X(), x, 1e-4f);
    EXPECT_THAT(TakeWarnings(), ElementsAre());
}

TEST_F(AnimationLayers, BlendFadesAWeightInAndOutAndCrossFadeSwapsTheStatesOfALayer)
{
    animation->Stop();
    AnimationState& nod = AddNod(1, AnimationBlendMode::Blend);
    nod.mixingTransform = head;
    nod.speed = 0;
    // Over two frames the weight goes halfway, then the rest of the way.
    ASSERT_TRUE(animation->Blend("Nod", 1, 2 * frame));
    RunFrames(1);
    EXPECT_NEAR(HeadY(), 1 + 0.5f * 2, 1e-4f);
    RunFrames(1);
    EXPECT_NEAR(HeadY(), 3, 1e-4f);

    // Faded out to nothing, the state stops and the head is at rest.
    ASSERT_TRUE(animation->Blend("Nod", 0, frame));
    RunFrames(1);
    EXPECT_FALSE(animation->IsPlaying("Nod"));
    EXPECT_NEAR(HeadY(), 1, 1e-4f);
    RunFrames(1);
    EXPECT_FALSE(animation->IsAnimating()) << "once it has let go";
    EXPECT_NEAR(HeadY(), 1, 1e-4f);

    // Another state of the same layer takes over from a playing one.
    AnimationState& raise = animation->AddClip(Assets::Load<AnimationClip>("animations/Nod.json"), "Raise");
    raise.layer = 1;
    animation->Play("Nod");
    ASSERT_TRUE(animation->CrossFade("Raise", frame));
    RunFrames(1);
    EXPECT_FALSE(animation->IsPlaying("Nod"));
    EXPECT_TRUE(animation->IsPlaying("Raise"));

    EXPECT_FALSE(animation->Blend("Slide"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no state named \"Slide\" on a layer above the base")));
}
