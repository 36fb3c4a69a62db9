/*
 * Plays clips through Animation and checks the poses, fields and warnings that come of it. SetUp
 * writes two clips as content, a test adds a scene that names them, and Start brings the scene up,
 * so content has to be written before Start. From there RunFrames steps time on by quarter seconds
 * and the test reads back a transform, a probe's fields or the playing flag. The expected numbers
 * follow from clip time, which is the frames run times a quarter second times the speed. Warnings
 * are taken at the end of a test and compared as a whole list, so an unexpected one fails it too.
 */
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// Something for curves to move through its field table.
class AnimatedProbe : public Component
{
public:
    Color tint;
    Vector2 offset;
    float weight = 0;

    static void Describe(TypeBuilder<AnimatedProbe>& type)
    {
        // Curves name these entries in their "field"; a part of a value follows after a dot, as in
        // "tint.a" or "offset.y".
        type.Field("tint", &AnimatedProbe::tint)
            .Field("offset", &AnimatedProbe::offset)
            .Field("weight", &AnimatedProbe::weight);
    }
};
ENGINE_REGISTER(AnimatedProbe);

/// Frames of a quarter second; the clip "Slide" moves x from 0 to 4 in its one second, evenly.
class Animations : public EngineTest
{
protected:
    // A quarter has an exact binary form, so summed frames give clip times such as 1.25 without
    // rounding.
    static constexpr float frame = 0.25f;

    void SetUp() override
    {
        // A key is its time and value, here followed by two slopes. Both slopes are 4, the rise
        // per second between the keys, which makes the curve a straight line: x is 4 times the
        // clip's time.
        WriteContent("animations/Slide.json", R"({"type": "AnimationClip", "curves": [
            {"field": "position.x", "keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}]})");
        // Slope 1 throughout, so y equals the clip's time, from 0 to 2.
        WriteContent("animations/Rise.json", R"({"type": "AnimationClip", "length": 2, "curves": [
            {"field": "localPosition.y", "keys": [[0, 0, 1, 1], [2, 2, 1, 1]]}]})");
    }

    /// An object of the scene that plays "Slide".
    static std::string Animated(std::string_view name, std::string_view fields)
    {
        // The doubled braces are fmt's escape for single ones. A comma stands before the place of
        // the fields, so they must hold at least one member for the JSON to stay valid.
        return fmt::format(
            R"({{"name": "{}", "components": [{{"type": "Animation", "clip": "animations/Slide.json", {}}}]}})", name,
            fields);
    }

    static float X(Ref<Animation> animation) { return animation->GetTransform()->LocalPosition().x; }

    void RunFrames(int count)
    {
        for (int done = 0; done < count; ++done)
            RunFrame(frame);
    }
};

TEST_F(Animations, AClipMovesATransformAndWrapsByItsMode)
{
    struct Case
    {
        // Serves both as the object's name and as its "wrapMode" field, so that Find can get the
        // object by it.
        const char* wrapMode;
        float x;
        bool playing;
    };
    // A second and a quarter into the clip of one second.
    const Case cases[] = {{"Once", 4, false}, {"Loop", 1, true}, {"PingPong", 3, true}, {"ClampForever", 4, true}};
    std::vector<std::string> objects;
    // The objects share one scene and so run through the very same frames.
    for (const Case& each : cases)
        objects.push_back(Animated(each.wrapMode, fmt::format(R"("wrapMode": "{}")", each.wrapMode)));
    WriteScene("Main", fmt::format("{}", fmt::join(objects, ", ")));
    Start();
    std::vector<Ref<Animation>> animations;
    // Kept in the order of the cases, since the check at the end pairs the two by index.
    for (const Case& each : cases)
        animations.push_back(Find<Animation>(each.wrapMode));

    // Half a second, before the clip's end: the modes must still agree, at 4 x 0.5 = 2.
    RunFrames(2);
    for (const Ref<Animation>& animation : animations)
        EXPECT_FLOAT_EQ(X(animation), 2) << EnumName(animation->wrapMode);

    // Now at 1.25 s. "Once" and "ClampForever" hold the end, 4, but "Once" no longer counts as
    // playing. "Loop" is at 0.25 s of its second round, x 1; "PingPong" is on its way back at 0.75
    // s, x 3.
    RunFrames(3);
    for (std::size_t index = 0; index < std::size(cases); ++index)
    {
        SCOPED_TRACE(cases[index].wrapMode);
        EXPECT_FLOAT_EQ(X(animations[index]), cases[index].x);
        EXPECT_EQ(animations[index]->IsPlaying(), cases[index].playing);
    }
}

TEST_F(Animations, CurvesReachChildrenAndTheFieldsOfComponents)
{
    // A curve with a single key holds that value. The last three cannot be bound: there is no
    // child "Leg", a position has no part q, and "tint" names a whole colour where a curve gives
    // one number. They must not keep the six before them from working.
    WriteContent("animations/Wave.json", R"({"type": "AnimationClip", "length": 1, "curves": [
        {"path": "Arm", "field": "rotation.z", "keys": [[0, 90]]},
        {"path": "Arm", "field": "scale.y", "keys": [[0, 3]]},
        {"field": "position.x", "keys": [[0, 5]]},
        {"component": "AnimatedProbe", "field": "tint.a", "keys": [[0, 0.25]]},
        {"component": "AnimatedProbe", "field": "offset.y", "keys": [[0, 7]]},
        {"component": "AnimatedProbe", "field": "weight", "keys": [[0, 0.5]]},
        {"path": "Leg", "field": "position.x", "keys": [[0, 1]]},
        {"field": "position.q", "keys": [[0, 1]]},
        {"component": "AnimatedProbe", "field": "tint", "keys": [[0, 1]]}
    ]})");
    WriteScene("Main", R"({"name": "Bob", "components": [
        {"type": "Animation", "clip": "animations/Wave.json"}, {"type": "AnimatedProbe"}],
        "children": [{"name": "Arm", "position": [1, 0, 0]}]})");
    // No frame is run after this: the pose at the clip's start has to be there once the run has
    // started.
    Start();
    const Ref<GameObject> bob = Find("Bob");

    const Ref<Transform> arm = bob->GetTransform()->Find("Arm");
    EXPECT_NEAR(arm->LocalEulerAngles().z, 90, 1e-3f);
    EXPECT_FLOAT_EQ(arm->LocalScale().y, 3);
    // The child's world pose follows its parent's new position.
    EXPECT_THAT(arm->Position(), IsNear(Vector3(6, 0, 0)));
    const Ref<AnimatedProbe> probe = bob->GetComponent<AnimatedProbe>();
    EXPECT_FLOAT_EQ(probe->tint.a, 0.25f);
    // The curve drives the alpha alone; the other channels keep the value that the probe began
    // with.
    EXPECT_FLOAT_EQ(probe->tint.r, 1);
    EXPECT_FLOAT_EQ(probe->offset.y, 7);
    EXPECT_FLOAT_EQ(probe->weight, 0.5f);

    // The order of the warnings is left open, but there must be exactly these three.
    EXPECT_THAT(TakeWarnings(),
                UnorderedElementsAre(HasSubstr("animations/Wave.json: curves[6]: Bob has no child \"Leg\""),
                                     HasSubstr("animations/Wave.json: curves[7]"),
                                     HasSubstr("animations/Wave.json: curves[8]")));
}

TEST_F(Animations, PlayByNameAtTheSpeedOfScaledTime)
{
    WriteScene("Main", Animated("Bob", R"("clips": ["animations/Rise.json"], "speed": 2)"));
    Start();
    const Ref<Animation> animation = Find<Animation>("Bob");
    // The component's own clip plays without a call to Play.
    EXPECT_TRUE(animation->IsPlaying("Slide"));

    EXPECT_TRUE(animation->Play("Rise"));
    EXPECT_TRUE(animation->IsPlaying("Rise"));
    // Half a second at speed 2 is one second of the clip, so y is 1.
    RunFrames(2);
    EXPECT_FLOAT_EQ(animation->GetTransform()->LocalPosition().y, 1);

    Time::SetScale(0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(animation->GetTransform()->LocalPosition().y, 1);

    // Stopping leaves the pose where it was.
    animation->Stop();
    // Time has to run again before the check, or y would stand still whether or not Stop had
    // worked.
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->GetTransform()->LocalPosition().y, 1);

    // Backwards, a clip plays from its end.
    animation->speed = -2;
    animation->Play("Rise");
    RunFrames(1);
    // From the end at 2 s, a quarter second at speed -2 goes back by half a second: 2 - 0.5 = 1.5.
    EXPECT_FLOAT_EQ(animation->GetTransform()->LocalPosition().y, 1.5f);

    // An unknown name is refused with false and a warning. It is the one warning of the test, so
    // the calls before it made none.
    EXPECT_FALSE(animation->Play("Walk"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no clip named \"Walk\"")));
}
