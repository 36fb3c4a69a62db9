/*
 * Records everything that happens in two frames as one list of names and compares it with the
 * expected order. Hooks in a static table note the engine's phases, while the Stepper notes its
 * callbacks and the moments at which its two tasks resume. The first frame holds a fixed step and
 * the second does not.
 */
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Phase.h"

using testing::ElementsAre;

namespace
{

/// Only the test below listens, so that the hooks stay quiet in every other test of the program.
bool listening = false;

// Each name makes a function of its own, so a hook needs no data beyond the function's address to
// know what to note.
template <const char* name>
void Note()
{
    if (listening)
        Journal::Note(std::string("hook.") + name);
}

// A string literal cannot be a template argument, but an array with static storage can, so the
// names are declared here.
constexpr char input[] = "Input", physics[] = "Physics", uiEvents[] = "UiEvents", tweens[] = "Tweens",
               tweensFirst[] = "TweensFirst", layout[] = "UiLayout", draw[] = "Draw", afterGui[] = "AfterGui",
               present[] = "Present";

// Of the two tween hooks the one with 5 is listed first but runs second, after the one with -5:
// the number decides, not the place in the table.
const Engine::PhaseHook hooks[] = {
    {Engine::Phase::Input, &Note<input>},
    {Engine::Phase::Physics, &Note<physics>},
    {Engine::Phase::UiEvents, &Note<uiEvents>},
    {Engine::Phase::Tweens, &Note<tweens>, 5},
    {Engine::Phase::Tweens, &Note<tweensFirst>, -5},
    {Engine::Phase::UiLayout, &Note<layout>},
    {Engine::Phase::Draw, &Note<draw>},
    {Engine::Phase::AfterGui, &Note<afterGui>},
    {Engine::Phase::Present, &Note<present>},
};

/// Notes each frame callback, and a task at each of its waits.
class Stepper : public Engine::Component
{
public:
    // Both tasks begin in the first frame. EndOfFrame resumes in that same frame, between AfterGui
    // and Present, and NextFrame in the second, right after Update.
    void Start() override
    {
        Journal::Note("Start");
        StartTask(Wait(Engine::NextFrame(), "NextFrame"));
        StartTask(Wait(Engine::EndOfFrame(), "EndOfFrame"));
    }
    void FixedUpdate() override { Journal::Note("FixedUpdate"); }
    void Update() override { Journal::Note("Update"); }
    void LateUpdate() override { Journal::Note("LateUpdate"); }
    void OnGUI() override { Journal::Note("OnGUI"); }

    // The name is taken by value because the task outlives the call that starts it; a reference to
    // the caller's temporary string would be dead after the wait.
    Engine::Task Wait(Engine::Wait wait, std::string name)
    {
        co_await wait;
        Journal::Note("task." + name);
    }
};

using FrameOrder = EngineTest;

TEST_F(FrameOrder, AFrameRunsItsPartsInTheirOrder)
{
    Start();
    Add<Stepper>("Stepper");
    // Just over one fixed step, so that exactly one falls in the frame.
    Device().Advance(0.021 - frameTime);
    Journal::Clear();
    listening = true;
    RunFrame();
    // A quarter of a step, added to the little left over from the first frame, is too short for
    // another fixed step, so FixedUpdate and the Physics hook are absent from the second half of
    // the list.
    RunFrame(Engine::Time::fixedDeltaTime / 4);
    listening = false;
    EXPECT_THAT(Journal::Take(), ElementsAre("hook.Input", "Start", "FixedUpdate", "hook.Physics", "hook.UiEvents",
                                             "Update", "hook.TweensFirst", "hook.Tweens", "LateUpdate", "hook.UiLayout",
                                             "hook.Draw", "OnGUI", "hook.AfterGui", "task.EndOfFrame", "hook.Present",
                                             // The next frame, without a fixed step.
                                             "hook.Input", "hook.UiEvents", "Update", "task.NextFrame",
                                             "hook.TweensFirst", "hook.Tweens", "LateUpdate", "hook.UiLayout",
                                             "hook.Draw", "OnGUI", "hook.AfterGui", "hook.Present"));
}

} // namespace
