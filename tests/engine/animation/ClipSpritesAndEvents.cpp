/*
 * Plays one looping clip through the Animation component and through an Animator, and checks the
 * sprite that shows and the methods its events call. The fixture writes the clip and its
 * controller before a scene names them; the tests then run fixed steps and compare pixels or the
 * numbers kept by StepCounter. A last test gives a clip an event that finds no method.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTest.h"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the events that reach it.
class StepCounter : public Component
{
public:
    // One entry for each call, in order: the event's "int" for Footstep, 0 for Land.
    std::vector<int> steps;

    static void Describe(TypeBuilder<StepCounter>& type)
    {
        type.Method("Footstep", [](StepCounter& counter, int foot) { counter.steps.push_back(foot); })
            .Method("Land", [](StepCounter& counter) { counter.steps.push_back(0); });
    }
};
ENGINE_REGISTER(StepCounter);

/// A walk of two frames, red then blue, at four frames a second: a round lasts half a second. Frames of the run are an
/// eighth of a second.
class ClipSprites : public RenderTest
{
protected:
    // A power of two, so sums of steps reach 0.25 and 0.5 exactly and no key or event on such a
    // time is missed by rounding.
    static constexpr float frame = 0.125f;

    void SetUp() override
    {
        WriteContent("animations/Walk.json", R"({"type": "AnimationClip", "wrapMode": "Loop", "frameRate": 4,
            "sprites": [{"keys": [[0, "art/red.svg"], [0.25, "art/blue.svg"]]}],
            "events": [{"time": 0, "function": "Footstep", "int": 1}, {"time": 0.25, "function": "Footstep", "int": 2}]})");
        WriteContent("animators/Walker.json", R"({"type": "AnimatorController",
            "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "animations/Walk.json"}]}]})");
    }

    void RunFrames(int count)
    {
        for (int done = 0; done < count; ++done)
            RunFrame(frame);
    }
};

TEST_F(ClipSprites, AClipChangesTheSpriteThatIsDrawn)
{
    const Color red = Color{1, 0, 0, 1};
    const Color blue = Color{0, 0, 1, 1};
    // The sprite starts white, for which the clip has no key, so red or blue must come from the
    // clip.
    StartDrawing(R"({"name": "Legacy", "components": [{"type": "SpriteRenderer", "sprite": "art/white.svg"},
                                                      {"type": "Animation", "clip": "animations/Walk.json"}]})");
    const Ref<SpriteRenderer> renderer = Find<SpriteRenderer>("Legacy");
    EXPECT_EQ(renderer->sprite->Name(), "red");
    EXPECT_THAT(PixelAt(100, 100), LooksLike(red));
    // Two steps reach 0.25 s, the key of blue; two more reach 0.5 s, where the loop is back at
    // red.
    RunFrames(2);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(blue));
    RunFrames(2);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(red));

    // The same clip under an animator.
    renderer->GetGameObject()->SetActive(false);
    const Ref<GameObject> walker = AddJson(R"({"name": "Walker", "components": [
        {"type": "SpriteRenderer", "sprite": "art/white.svg"},
        {"type": "Animator", "controller": "animators/Walker.json"}]})");
    RunFrames(1);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(red));
    // At the end of its round, and no later, the last frame shows.
    walker->GetComponent<Animator>()->Play("Walk", 0, 1);
    // Play put the state at 1, a whole round. That isn't wrapped to 0 in this frame, so blue
    // shows, and the next step goes on to red.
    RunFrames(1);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(blue));
    RunFrames(1);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(red));
}

TEST_F(ClipSprites, EventsCallTheirMethodsEachRound)
{
    StartDrawing(R"({"name": "Legacy", "components": [{"type": "SpriteRenderer"}, {"type": "StepCounter"},
                                                      {"type": "Animation", "clip": "animations/Walk.json"}]})");
    const Ref<StepCounter> legacy = Find<StepCounter>("Legacy");
    const Ref<GameObject> walker = AddJson(R"({"name": "Walker", "components": [{"type": "SpriteRenderer"},
        {"type": "Animator", "controller": "animators/Walker.json"}, {"type": "StepCounter"}]})");
    const Ref<StepCounter> animated = walker->GetComponent<StepCounter>();
    // A second and an eighth: two rounds and a step into the third.
    RunFrames(9);
    // In 1.125 s the events fall at 0, 0.25, 0.5, 0.75 and 1 s. The Animation component has called
    // all five by now; the animator's fifth call comes with the tenth frame.
    EXPECT_THAT(legacy->steps, ElementsAre(1, 2, 1, 2, 1));
    EXPECT_THAT(animated->steps, ElementsAre(1, 2, 1, 2));
    RunFrames(1);
    EXPECT_THAT(animated->steps, ElementsAre(1, 2, 1, 2, 1));
}

TEST_F(ClipSprites, AnEventThatNoComponentTakesWarnsOnce)
{
    // The clip states no wrap mode; the component that plays it asks for the loop.
    WriteContent("animations/Fall.json", R"({"type": "AnimationClip", "length": 0.5,
        "events": [{"time": 0.1, "function": "Land"}, {"time": 0.2, "function": "Lnad"}]})");
    StartDrawing(R"({"name": "Faller", "components": [{"type": "StepCounter"},
                     {"type": "Animation", "clip": "animations/Fall.json", "wrapMode": "Loop"}]})");
    RunFrames(9);
    // Land falls at 0.1, 0.6 and 1.1 s, all within 1.125 s. Lnad falls at 0.2 and 0.7 s, yet one
    // warning is expected for both.
    EXPECT_THAT(Find<StepCounter>("Faller")->steps, ElementsAre(0, 0, 0));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("animations/Fall.json: Faller: no component has a method \"Lnad\"")));
}
