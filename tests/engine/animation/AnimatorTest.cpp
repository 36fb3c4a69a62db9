/*
 * Runs animator controllers written as JSON and checks which state plays, how states and layers
 * mix, and what is reported. StartWith writes the controller, starts the run and adds the object
 * "Hero"; the test then sets parameters or asks for states, and steps frames of an eighth of a
 * second. Most clips hold x at one value, so the object's x tells which state shows or in what
 * shares two are mixed. The first frame of a newly played state shows it at its start, and its
 * time moves from the next frame on, which is why many counts are one frame higher than the time
 * suggests. Changes to parameters take effect in the frame that follows them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// What the state behaviours of a test saw, in order.
std::vector<std::string> behaviourCalls;

} // namespace

/// Notes each call, with its label and the state's name.
class NotingBehaviour : public StateMachineBehaviour
{
public:
    // Set from the controller's JSON, to tell the behaviours of different states apart in the
    // notes.
    std::string label;
    // Counts the entries of this one object. If two animators shared a behaviour, the second one's
    // first entry would be noted as "enter#2".
    int entries = 0;

    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override
    {
        // Counted before the note is made, so the first entry reads "enter#1".
        ++entries;
        Note(fmt::format("enter#{}", entries), state);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override { Note("update", state); }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override { Note("exit", state); }

    static void Describe(TypeBuilder<NotingBehaviour>& type)
    {
        // The label alone is a field, since the count is running state and always starts at 0.
        type.Base<StateMachineBehaviour>().Field("label", &NotingBehaviour::label);
    }

private:
    void Note(std::string_view call, const AnimatorStateInfo& state)
    {
        // Gives, for example, "a enter#1 Idle": label, call, state.
        behaviourCalls.push_back(fmt::format("{} {} {}", label, call, state.name));
    }
};
ENGINE_REGISTER(NotingBehaviour);

/// Frames of an eighth of a second. Each clip holds the object's x at one value for a second, looping unless named
/// "Once": "Zero" at 0, "Ten" at 10, "Twenty" at 20, "Four" at 4; "OnceTwenty" lasts half a second.
class Animators : public EngineTest
{
protected:
    // An eighth has an exact binary form, so sums of frames meet times such as 0.5 and 1.5
    // exactly. The exit time test counts on that to the frame.
    static constexpr float frame = 0.125f;

    void SetUp() override
    {
        // The list is global and outlives a test, so notes left by an earlier one would otherwise
        // show up here.
        behaviourCalls.clear();
        // The first entry spells out std::pair because the list's element type is deduced from it;
        // the bare braces after it are converted to that type. In the format, {0} puts the same x
        // into both keys, which makes the curve level.
        for (const auto& [name, x] : {std::pair{"Zero", 0}, {"Ten", 10}, {"Twenty", 20}, {"Four", 4}})
            WriteContent(fmt::format("animations/{}.json", name),
                         fmt::format(R"({{"type": "AnimationClip", "wrapMode": "Loop", "length": 1,
                                         "curves": [{{"field": "position.x", "keys": [[0, {0}], [1, {0}]]}}]}})",
                                     x));
        // The one key lies at 0, so the half second comes from "length".
        WriteContent("animations/OnceTwenty.json", R"({"type": "AnimationClip", "length": 0.5,
            "curves": [{"field": "position.x", "keys": [[0, 20]]}]})");
    }

    /// Writes a controller of these parameters and layers, starts the run, and adds an object that plays it.
    Ref<Animator> StartWith(std::string_view parameters, std::string_view layers)
    {
        // The object added below names this file, so it has to be written first.
        WriteContent(
            "animators/Hero.json",
            fmt::format(R"({{"type": "AnimatorController", "parameters": [{}], "layers": [{}]}})", parameters, layers));
        Start();
        // The object comes in after Start, into a run that is already going. No frame has passed
        // for it when this returns, so a test can still set parameters or the speed before its
        // first pose.
        hero = AddJson(R"({"name": "Hero", "components": [{"type": "Animator", "controller": "animators/Hero.json"}]})")
                   ->GetComponent<Animator>();
        return hero;
    }

    void RunFrames(int count)
    {
        for (int done = 0; done < count; ++done)
            RunFrame(frame);
    }

    float X() const { return hero->GetTransform()->LocalPosition().x; }
    // Makes a string of its own from the name, so the result does not hang on the info it was read
    // from.
    std::string Current(int layer = 0) const { return std::string(hero->GetCurrentAnimatorStateInfo(layer).name); }

    // Set by StartWith. X and Current go through it, so they may be called only after that.
    Ref<Animator> hero;
};

TEST_F(Animators, TransitionsTakeTheirConditionsOfEachKind)
{
    // Every duration is 0, so a transition is over in the frame that takes it. "Grounded" starts
    // as true to hold back the IfNot transition. The order of the list matters: with "Mode" at 2
    // both Equals 2 and NotEqual 0 hold, and "Swim" wins because it stands before "Fly".
    StartWith(
        R"({"name": "Speed"}, {"name": "Mode", "type": "Int"}, {"name": "Grounded", "type": "Bool", "default": 1},
                 {"name": "Jump", "type": "Trigger"})",
        R"({"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Walk"}, {"name": "Back"},
                  {"name": "Swim"}, {"name": "Fly"}, {"name": "Fall"}, {"name": "Jump"}],
                  "transitions": [
                    {"from": "Idle", "to": "Walk", "duration": 0, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
                    {"from": "Idle", "to": "Back", "duration": 0, "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": -0.1}]},
                    {"from": "Idle", "to": "Swim", "duration": 0, "conditions": [{"parameter": "Mode", "mode": "Equals", "threshold": 2}]},
                    {"from": "Idle", "to": "Fly", "duration": 0, "conditions": [{"parameter": "Mode", "mode": "NotEqual", "threshold": 0}]},
                    {"from": "Idle", "to": "Fall", "duration": 0, "conditions": [{"parameter": "Grounded", "mode": "IfNot"}]},
                    {"from": "Idle", "to": "Jump", "duration": 0, "conditions": [{"parameter": "Jump", "mode": "If"}]}]})");
    struct Case
    {
        const char* name;
        std::function<void()> set;
        const char* state;
    };
    // The value 0.1 is the threshold itself, which shows that Greater leaves out equality.
    // "NotEqual" uses 1, since 2 would lead to "Swim".
    const Case cases[] = {
        {"nothing set", [] {}, "Idle"},
        {"Greater", [&] { hero->SetFloat("Speed", 0.5f); }, "Walk"},
        {"Greater holds only above", [&] { hero->SetFloat("Speed", 0.1f); }, "Idle"},
        {"Less", [&] { hero->SetFloat("Speed", -0.5f); }, "Back"},
        {"Equals", [&] { hero->SetInteger("Mode", 2); }, "Swim"},
        {"NotEqual", [&] { hero->SetInteger("Mode", 1); }, "Fly"},
        {"IfNot", [&] { hero->SetBool("Grounded", false); }, "Fall"},
        {"If", [&] { hero->SetTrigger("Jump"); }, "Jump"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The parameters go back before "Idle" is played, or the last case's value would lead
        // straight out of it again. "Jump" needs no reset: its case is the last one, and the
        // transition uses the trigger up.
        hero->SetFloat("Speed", 0);
        hero->SetInteger("Mode", 0);
        hero->SetBool("Grounded", true);
        hero->Play("Idle", 0, 0);
        // Settles in "Idle" with no condition met, so that the next frame's change comes from this
        // case's setter alone.
        RunFrame(frame);
        each.set();
        RunFrame(frame);
        EXPECT_EQ(Current(), each.state);
    }
    // The trigger was taken by the transition that it let through.
    EXPECT_FALSE(hero->GetBool("Jump"));
    hero->Play("Idle", 0, 0);
    hero->SetTrigger("Jump");
    // Withdrawn before a frame has run, so no transition ever sees it.
    hero->ResetTrigger("Jump");
    RunFrames(2);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(Animators, ACrossFadeBlendsTheTwoStatesOverItsDuration)
{
    StartWith(R"({"name": "Speed"})",
              R"({"name": "Base", "states": [{"name": "Idle", "clip": "animations/Zero.json"},
                                            {"name": "Walk", "clip": "animations/Ten.json"},
                                            {"name": "Run", "clip": "animations/Twenty.json"}],
                  "transitions": [{"from": "Idle", "to": "Walk", "duration": 0.5,
                                   "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]})");
    RunFrame(frame);
    EXPECT_FLOAT_EQ(X(), 0);
    // Above the threshold of 0.1, so the next frame begins the fade.
    hero->SetFloat("Speed", 1);
    RunFrame(frame);
    // While the fade lasts, "Idle" is still the current state and "Walk" the next one. A state
    // answers to its plain name as well as to the one with its layer in front, "Base.Idle".
    EXPECT_TRUE(hero->IsInTransition(0));
    EXPECT_TRUE(hero->GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(hero->GetCurrentAnimatorStateInfo(0).IsName("Base.Idle"));

    // Half a second of fade, in eighths: the weight of "Walk" grows evenly from the frame after the one that began it.
    std::vector<float> xs;
    for (int step = 0; step < 4; ++step)
    {
        RunFrame(frame);
        xs.push_back(X());
    }
    // Each frame adds 0.125 / 0.5, a quarter, to the weight of "Walk", and so 2.5 to x between 0
    // and 10. With the fourth the fade is done and "Walk" becomes the current state.
    EXPECT_THAT(xs, ElementsAre(2.5f, 5, 7.5f, 10));
    EXPECT_FALSE(hero->IsInTransition(0));
    EXPECT_EQ(Current(), "Walk");
    // Without a transition there is no next state, and its info has the hash 0.
    EXPECT_EQ(hero->GetNextAnimatorStateInfo(0).shortNameHash, 0);

    // A fade by a part of the state's length: a quarter of the one-second "Walk".
    hero->CrossFade("Run", 0.25f);
    // Begins the fade with the weight of "Run" still 0, so x stays at 10. The quarter second that
    // follows is two frames: halfway, 15, then all the way, 20.
    RunFrame(frame);
    EXPECT_FLOAT_EQ(X(), 10);
    RunFrame(frame);
    EXPECT_FLOAT_EQ(X(), 15);
    RunFrame(frame);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(Current(), "Run");

    // The duration is in seconds here. The first of the two frames begins the fade and the second
    // brings it halfway, from 20 towards 0.
    hero->CrossFadeInFixedTime("Idle", 0.25f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(Animators, ExitTimesWaitForTheStateToReachThem)
{
    // "Jump" leaves by its exit time alone; "Walk" also needs "Stop", so its exit time can go by
    // without effect.
    StartWith(R"({"name": "Stop", "type": "Bool"})",
              R"({"name": "Base", "states": [{"name": "Walk", "clip": "animations/Ten.json"},
                                            {"name": "Jump", "clip": "animations/OnceTwenty.json"},
                                            {"name": "Idle", "clip": "animations/Zero.json"}],
                  "transitions": [
                    {"from": "Jump", "to": "Walk", "hasExitTime": true, "exitTime": 1, "duration": 0},
                    {"from": "Walk", "to": "Idle", "hasExitTime": true, "exitTime": 0.5, "duration": 0,
                     "conditions": [{"parameter": "Stop", "mode": "If"}]}]})");
    // The clip of "Jump" lasts half a second: four frames after the one that shows its start bring it to its end.
    hero->Play("Jump");
    // A frame is a quarter of this clip, so the four show 0, 0.25, 0.5 and 0.75.
    RunFrames(4);
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FLOAT_EQ(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // The fifth frame reaches 1, the exit time, and "Walk" starts at 0 in that same frame.
    RunFrames(1);
    EXPECT_EQ(Current(), "Walk");

    // On a looping state, the exit time comes round again each round: at 0.6 the next chance is 1.5.
    RunFrames(5);
    EXPECT_FLOAT_EQ(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.625f);
    // The exit time of 0.5 went by while "Stop" was false. Setting it now does not let the state
    // leave at once.
    hero->SetBool("Stop", true);
    // Six frames bring the time from 0.625 to 1.375, still short of 1.5; the seventh reaches it.
    RunFrames(6);
    EXPECT_EQ(Current(), "Walk");
    RunFrames(1);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(Animators, LayersLieOverEachOtherByTheirWeights)
{
    // Three layers on the same x: the base gives 10, the second blends towards 20 by its weight,
    // and the third adds to the result.
    StartWith("", R"({"name": "Base", "states": [{"name": "Walk", "clip": "animations/Ten.json"}]},
                     {"name": "Arms", "weight": 0.5, "states": [{"name": "Wave", "clip": "animations/Twenty.json"}]},
                     {"name": "Sway", "weight": 0.5, "blending": "Additive",
                      "states": [{"name": "Lean", "clip": "animations/Four.json"}]})");
    EXPECT_EQ(hero->LayerCount(), 3);
    EXPECT_EQ(hero->GetLayerName(1), "Arms");
    EXPECT_EQ(hero->GetLayerIndex("Sway"), 2);
    // An unknown name gives -1 and not an error.
    EXPECT_EQ(hero->GetLayerIndex("Legs"), -1);
    // States are looked up layer by layer: "Wave" belongs to layer 1 and is not found in the base.
    EXPECT_TRUE(hero->HasState(1, AnimatorStateInfo::StringToHash("Wave")));
    EXPECT_FALSE(hero->HasState(0, AnimatorStateInfo::StringToHash("Wave")));

    // An additive layer adds how far its clip has come from its first key: nothing, for a level clip.
    RunFrame(frame);
    // 10 + 0.5 x (20 - 10) = 15. If the additive clip's plain value of 4 were added by half, x
    // would be 17.
    EXPECT_FLOAT_EQ(X(), 15);
    // At full weight the layer hides the base, 20; at 0 it leaves the base as it was, 10.
    hero->SetLayerWeight(1, 1);
    RunFrame(frame);
    EXPECT_FLOAT_EQ(X(), 20);
    hero->SetLayerWeight(1, 0);
    RunFrame(frame);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(hero->GetLayerWeight(1), 0);
}

TEST_F(Animators, AnAdditiveLayerAddsWhatItsClipMoves)
{
    // The curve starts at 1 and not at 0, to tell the distance moved from the value itself: at
    // half a second the value is 3, and adding half of that would give 11.5 in place of 11.
    WriteContent("animations/Nod.json", R"({"type": "AnimationClip", "wrapMode": "Loop", "length": 1,
        "curves": [{"field": "position.x", "keys": [[0, 1, 4, 4], [1, 5, 4, 4]]}]})");
    StartWith("", R"({"name": "Base", "states": [{"name": "Walk", "clip": "animations/Ten.json"}]},
                     {"name": "Sway", "weight": 0.5, "blending": "Additive",
                      "states": [{"name": "Nod", "clip": "animations/Nod.json"}]})");
    // The first frame shows the start and the other four make up the half second.
    RunFrames(5);
    // Half a second into "Nod" it has come 2 from its start; half of that is added.
    EXPECT_FLOAT_EQ(X(), 11);
}

TEST_F(Animators, TheCurrentStatePlayedAgainWithoutATimeGoesOn)
{
    // This clip moves, x being 4 times the time within a round, so that x shows whether the state
    // went on or began again.
    WriteContent("animations/Frames.json", R"({"type": "AnimationClip", "wrapMode": "Loop", "length": 1,
        "curves": [{"field": "position.x", "keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}]})");
    StartWith("", R"({"name": "Base", "states": [{"name": "Idle", "clip": "animations/Zero.json"},
                                                {"name": "Walk", "clip": "animations/Frames.json", "tag": "Moving"}]})");
    hero->Play("Walk");
    // Twelve frames, the first of them at 0, leave eleven eighths: 1.375. If Play started the
    // state over, the time would still be 0.
    for (int step = 0; step < 12; ++step)
    {
        // Asked each frame, as the characters do.
        hero->Play("Walk");
        RunFrame(frame);
    }
    const AnimatorStateInfo walking = hero->GetCurrentAnimatorStateInfo(0);
    // The time is not wrapped: its whole part counts the rounds done and its fraction is the place
    // in the current one. The pose comes from the fraction, 0.375 x 4 = 1.5.
    EXPECT_FLOAT_EQ(walking.normalizedTime, 1.375f);
    EXPECT_TRUE(walking.loop);
    EXPECT_TRUE(walking.IsTag("Moving"));
    EXPECT_FLOAT_EQ(walking.length, 1);
    EXPECT_FLOAT_EQ(X(), 1.5f);

    // Exactly 1 shows the last pose, although the state loops.
    hero->Play("Walk", 0, 1);
    // A given time is shown as it is, without this frame's step added to it.
    RunFrame(frame);
    // Wrapped, a time of 1 would be the start of the next round and give x 0.
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_FLOAT_EQ(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);

    // An unknown state changes nothing, and is warned of once.
    hero->Play("Swim");
    // The three calls name the state by itself, with a layer, and by hash. Their messages differ,
    // so each is reported once.
    hero->Play("Swim", 0);
    hero->Play(AnimatorStateInfo::StringToHash("Swim"));
    RunFrame(frame);
    EXPECT_EQ(Current(), "Walk");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Hero: Animator.Play: no state \"Swim\""),
                            HasSubstr("Hero: Animator.Play: no state \"Swim\" in layer 0"), HasSubstr("no state #")));

    // Another state, or one with a time, starts over.
    hero->Play("Idle");
    RunFrame(frame);
    EXPECT_EQ(Current(), "Idle");
    // Coming from "Walk", the state shows its start in its first frame.
    EXPECT_FLOAT_EQ(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST_F(Animators, StateBehavioursHearTheStatesEnterPlayAndExit)
{
    // One behaviour for each state, so the label in a note tells whose it is.
    StartWith("", R"({"name": "Base", "states": [
                        {"name": "Idle", "clip": "animations/Zero.json", "behaviours": [{"type": "NotingBehaviour", "label": "a"}]},
                        {"name": "Walk", "clip": "animations/Ten.json", "behaviours": [{"type": "NotingBehaviour", "label": "b"}]}]})");
    RunFrame(frame);
    // As long as one frame: the next frame begins the fade and the one after ends it.
    hero->CrossFadeInFixedTime("Walk", 0.125f);
    RunFrame(frame);
    RunFrame(frame);
    // The first frame enters and updates "Idle". The second enters "Walk" before the updates, and
    // both states are updated while they fade. The third ends the fade, so "Idle" hears its exit
    // there, not when the fade began, and gets no further update.
    EXPECT_THAT(behaviourCalls, ElementsAre("a enter#1 Idle", "a update Idle", "b enter#1 Walk", "a update Idle",
                                            "b update Walk", "a exit Idle", "b update Walk"));

    // Each animator has behaviours of its own.
    AddJson(R"({"name": "Other", "components": [{"type": "Animator", "controller": "animators/Hero.json"}]})");
    behaviourCalls.clear();
    RunFrame(frame);
    // The second animator plays the same controller, yet its count begins at 1 again, so it does
    // not use the first one's behaviour.
    EXPECT_THAT(behaviourCalls, ElementsAre("b update Walk", "a enter#1 Idle", "a update Idle"));
}

TEST_F(Animators, ParametersThatAreNotThereWarnOnceAndChangeNothing)
{
    // "Speed" has no type and is taken as a Float. The defaults differ from 0, so that a value
    // read back as 0 would show that they were lost.
    StartWith(R"({"name": "Speed", "default": 2}, {"name": "Mode", "type": "Int", "default": 3})",
              R"({"name": "Base", "states": [{"name": "Idle"}]})");
    ASSERT_EQ(hero->Parameters().size(), 2u);
    EXPECT_EQ(hero->Parameters()[1].type, AnimatorParameterType::Int);
    EXPECT_FLOAT_EQ(hero->GetFloat("Speed"), 2);
    EXPECT_EQ(hero->GetInteger("Mode"), 3);
    // The hash of a name reaches the same parameter as the name.
    hero->SetFloat(AnimatorStateInfo::StringToHash("Speed"), 4);
    EXPECT_FLOAT_EQ(hero->GetFloat("Speed"), 4);

    hero->SetFloat("Sped", 1);
    // The same call again, which must not add a second warning.
    hero->SetFloat("Sped", 1);
    // A parameter of another kind is left as it is: "Mode" stays at 3 and does not become 1.
    hero->SetBool("Mode", true);
    EXPECT_FALSE(hero->GetBool("Sped"));
    EXPECT_EQ(hero->GetInteger("Mode"), 3);
    // The missing name is reported once for SetFloat and once more for GetBool, as the two are
    // different calls.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Hero: Animator.SetFloat: no parameter named \"Sped\""),
                                            HasSubstr("Animator.SetBool: \"Mode\" is a Int parameter"),
                                            HasSubstr("Animator.GetBool: no parameter named \"Sped\"")));
}

TEST_F(Animators, AControllerThatNamesWhatItLacksIsReported)
{
    // Wrong on purpose in four places: an unknown default state, an unknown target, a test for
    // true on a Float, and a transition with neither a condition nor an exit time.
    WriteContent("animators/Broken.json", R"({"type": "AnimatorController", "parameters": [{"name": "Speed"}],
        "layers": [{"name": "Base", "defaultState": "Idel", "states": [{"name": "Idle"}],
                    "transitions": [{"from": "Idle", "to": "Wlak", "conditions": [{"parameter": "Speed", "mode": "If"}]},
                                    {"from": "Idle", "to": "Idle"}]}]})");
    Start();
    const Ref<Animator> broken =
        AddJson(R"({"name": "Broken", "components": [{"type": "Animator", "controller": "animators/Broken.json"}]})")
            ->GetComponent<Animator>();
    // The first transition is reported twice, for its target and for its condition, so one finding
    // does not end the check of the rest.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("animators/Broken.json: layers[0].defaultState: no state named \"Idel\""),
                            HasSubstr("layers[0].transitions[0].to: no state named \"Wlak\""),
                            HasSubstr("layers[0].transitions[0]: If does not test the Float \"Speed\""),
                            HasSubstr("layers[0].transitions[1]: a transition without conditions needs an exit time")));
    // The rest plays.
    RunFrames(2);
    // The default state was not found, so the layer falls back on the one state it has.
    EXPECT_EQ(std::string(broken->GetCurrentAnimatorStateInfo(0).name), "Idle");
}

TEST_F(Animators, AStateRunsAtItsSpeedByItsParameterAndTheAnimators)
{
    StartWith(R"({"name": "Pace", "default": 0.5})",
              R"({"name": "Base", "states": [{"name": "Walk", "clip": "animations/Ten.json", "speed": 2,
                                              "speedParameter": "Pace"}]})");
    // Set before the first frame, so that it counts for every step of time.
    hero->speed = 3;
    RunFrames(3);
    // Two frames after the first, at 2 x 0.5 x 3.
    const AnimatorStateInfo walking = hero->GetCurrentAnimatorStateInfo(0);
    // The three factors multiply to 3, so a frame moves the state by 0.375 of its one-second clip,
    // and two frames by 0.75.
    EXPECT_FLOAT_EQ(walking.normalizedTime, 0.75f);
    // The info keeps the state's own speed and the parameter's factor apart, and the animator's 3
    // is in neither.
    EXPECT_FLOAT_EQ(walking.speed, 2);
    EXPECT_FLOAT_EQ(walking.speedMultiplier, 0.5f);

    // The parameter is read as the state plays: at 0 the state stands still where it is, without
    // going back to its start.
    hero->SetFloat("Pace", 0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

TEST_F(Animators, AnAnimatorOnRealTimeRunsOnAtTimeScaleZero)
{
    StartWith("", R"({"name": "Base", "states": [{"name": "Walk", "clip": "animations/Ten.json"}]})");
    Time::SetScale(0);
    RunFrames(2);
    // Played with a time of 0, so that the reading below starts from a known place.
    hero->Play("Walk", -1, 0);
    RunFrames(2);
    // Read before the switch to real time, which would move it on.
    const float stopped = hero->GetCurrentAnimatorStateInfo(0).normalizedTime;
    hero->unscaledTime = true;
    RunFrames(2);
    EXPECT_EQ(stopped, 0);
    // Two frames of real time make 0.25, although the scale is still 0.
    EXPECT_FLOAT_EQ(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}
