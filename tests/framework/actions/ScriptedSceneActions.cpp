/*
 * Plays the fade, speech and walk actions in a small scene and checks that running a list to its
 * end and skipping it leave the same state behind. A test starts the scene, puts actions into a
 * Cutscene, then calls Interact or Skip and reads the camera, the dialog, the speech log or the
 * sailor. Other tests call AssignValues or the factories directly, without a list, to look at the
 * fields they fill. Manager patches have to be made before StartOnTheQuay, since that starts the
 * game.
 */
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/camera/ActionFade.h"
#include "framework/actions/character/ActionCharPathFind.h"
#include "framework/actions/dialogue/ActionSpeech.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Marker.h"
#include "framework/characters/NPC.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"

#include <fmt/format.h>

using namespace Ovix;
using TestActions::Parameter;
using Engine::Ref;
using Engine::Vector3;
using testing::HasSubstr;

namespace
{

/// A scene with a sailor at the origin and a dock marker 3 units to his right, facing down.
class ScriptedSceneActions : public GameTest
{
public:
    void SetUp() override { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }

    // Has to run before a test uses sailor or dock, which are looked up in the scene just started.
    // After Stop it can be called again: it then writes the scene anew and replaces both
    // references.
    void StartOnTheQuay()
    {
        WriteGameScene("Main", R"({"name": "Sailor", "components": [{"type": "NPC"}]},
            {"name": "Dock", "position": [3, 0, 0], "rotation": [0, 90, 0], "components": [{"type": "Marker"}]})");
        Start();
        TakeWarnings(); // the game has no player
        sailor = Find<NPC>("Sailor");
        dock = Find<Marker>("Dock");
    }

    // Only builds the list. The caller decides whether to play it with Interact or to end it with
    // Skip, and can still change settings before that.
    Ref<Cutscene> ListOf(std::shared_ptr<Action> action)
    {
        const Ref<Cutscene> list = Add<Cutscene>("Script");
        list->actions = {std::move(action)};
        return list;
    }

    /// What a finished script leaves: the fade, the live speech and the last logged line, and where the sailor is, to
    /// the unit, since a walk ends within the destination threshold.
    std::string EndState()
    {
        const std::vector<SpeechLog> log = VaraZirizev::GetRuntimeVariables()->GetSpeechLog();
        const Vector3 at = sailor->GetTransform()->Position();
        // Rounding hides where within the threshold a walk stopped: an x of 2.9 and one of 3.0
        // both print as 3, so a walked and a skipped run can be compared as text.
        return fmt::format("alpha {:.2f}, speaking {}, logged \"{}\" by {}, sailor at ({:.0f}, {:.0f})",
                           VaraZirizev::GetMainCamera()->GetFadeAlpha(), VaraZirizev::GetDialog()->IsAnySpeechPlaying(),
                           log.empty() ? "" : log.back().fullText, log.empty() ? "" : log.back().speakerName, at.x,
                           at.z);
    }

    Ref<NPC> sailor;
    Ref<Marker> dock;
};

TEST_F(ScriptedSceneActions, RunningAndSkippingEachActionLeaveTheSameEndState)
{
    // The action is made by a function and not stored ready-made, because the table is built
    // before StartOnTheQuay has found the sailor and the dock. The function gets the fixture and
    // reads both when the loop calls it.
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<Action>(ScriptedSceneActions&)> make;
        const char* expected;
    };
    const Case cases[] = {
        {"fade out", [](ScriptedSceneActions&) { return ActionFade::CreateNew(FadeType::fadeOut, 1, true); },
         R"(alpha 1.00, speaking false, logged "" by , sailor at (0, 0))"},
        {"narration", [](ScriptedSceneActions&) { return ActionSpeech::CreateNew({}, "The tide is turning."); },
         R"(alpha 0.00, speaking false, logged "The tide is turning." by Narrator, sailor at (0, 0))"},
        {"walk to the dock",
         [](ScriptedSceneActions& test) {
             // The two flags are pathFind and willWait: the sailor goes without path finding, and
             // the list waits for him to arrive.
             return ActionCharPathFind::CreateNew(test.sailor.As<Char>(), test.dock, PathSpeed::Walk, false, true);
         },
         R"(alpha 0.00, speaking false, logged "" by , sailor at (3, 0))"},
    };
    for (const Case& test : cases)
    {
        // Both ways start from a fresh game and are held against the same text, so nothing the
        // played run left behind can make the skipped one pass.
        for (const bool skip : {false, true})
        {
            SCOPED_TRACE(fmt::format("{}, {}", test.name, skip ? "skipped" : "run"));
            StartOnTheQuay();
            const Ref<Cutscene> list = ListOf(test.make(*this));
            if (skip)
                list->Skip();
            else
            {
                list->Interact();
                EXPECT_TRUE(list->AreActionsRunning()) << "the action waits for what it started";
                EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));
            }
            // One frame after the end in both branches, so that the state is read at the same
            // point whether the list was played or skipped.
            RunFrame();
            EXPECT_EQ(EndState(), test.expected);
            Stop();
        }
    }
}

TEST_F(ScriptedSceneActions, AnInstantFadeOutCoversTheViewAndFinishesAtOnceThoughItWaits)
{
    StartOnTheQuay();
    const auto fade = ActionFade::CreateNew(FadeType::fadeOut, 2, true);
    // Overrides both the 2 seconds and the waiting asked for above. No frame runs between Interact
    // and the checks, so the view has to be covered within that call.
    fade->isInstant = true;
    const Ref<Cutscene> list = ListOf(fade);
    list->Interact();
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_FLOAT_EQ(VaraZirizev::GetMainCamera()->GetFadeAlpha(), 1);
}

TEST_F(ScriptedSceneActions, EachActionWarnsOfAMissingSubjectAndLetsTheListGoOn)
{
    StartOnTheQuay();
    // Destroyed immediately, so that the camera and the dialog are already gone when the list
    // runs, without a frame in between.
    Engine::DestroyImmediate(VaraZirizev::GetMainCamera()->GetGameObject());
    Engine::DestroyImmediate(VaraZirizev::GetDialog());
    const Ref<Cutscene> list = Add<Cutscene>("Script");
    // The order matters: the warnings are compared by position below. The fade lacks its camera,
    // the speech its dialog, the first walk its character and the second walk its marker.
    list->actions = {ActionFade::CreateNew(FadeType::fadeOut, 1, true), ActionSpeech::CreateNew({}, "Ahoy"),
                     ActionCharPathFind::CreateNew({}, dock), ActionCharPathFind::CreateNew(sailor.As<Char>(), {})};
    list->Interact();
    RunFrame();
    EXPECT_FALSE(list->AreActionsRunning());
    const std::vector<std::string> warnings = TakeWarnings();
    // An assertion and not an expectation, since the four lines after it index into the list.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_THAT(warnings[0], HasSubstr("no main camera"));
    EXPECT_THAT(warnings[1], HasSubstr("no Dialog component"));
    EXPECT_THAT(warnings[2], HasSubstr("No character to move."));
    EXPECT_THAT(warnings[3], HasSubstr("No marker to move to."));
}

TEST_F(ScriptedSceneActions, ParametersOverrideTheFadeTimeTheLineAndTheWalksSubjects)
{
    StartOnTheQuay();
    auto seconds = Parameter(0, ParameterType::Float);
    seconds->floatValue = 0.25f;
    auto text = Parameter(1, ParameterType::String);
    // The token stands for the parameter with ID 2, so the line is filled in twice: parameter 1
    // replaces the whole message, then "lads" goes into its place within it.
    text->stringValue = "Cast off, [param:2]!";
    auto name = Parameter(2, ParameterType::String);
    name->stringValue = "lads";
    auto walker = Parameter(3, ParameterType::GameObject);
    walker->gameObject = sailor->GetGameObject();
    auto target = Parameter(4, ParameterType::GameObject);
    target->gameObject = dock->GetGameObject();
    const ParameterList parameters = {seconds, text, name, walker, target};

    ActionFade fade;
    fade.fadeSpeed = 3;
    fade.fadeSpeedParameterID = 0;
    // AssignValues writes the parameter's 0.25 over the action's own 3 in the same field, so the
    // value set before is gone afterwards.
    fade.AssignValues(&parameters);
    EXPECT_FLOAT_EQ(fade.fadeSpeed, 0.25f);

    // The last argument is false for a line that is not waited for, which makes it a background
    // line. Run therefore returns 0, though the speech it started is still held in the action.
    const auto speech = ActionSpeech::CreateNew({}, "Unused", -1, false);
    speech->messageParameterID = 1;
    speech->AssignValues(&parameters);
    EXPECT_EQ(speech->Run(), 0) << "a background line finishes the action at once";
    ASSERT_TRUE(speech->speech);
    EXPECT_EQ(speech->speech->FullText(), "Cast off, lads!");

    ActionCharPathFind walk;
    walk.charToMoveParameterID = 3;
    walk.markerParameterID = 4;
    walk.AssignValues(&parameters);
    // The parameters' game objects are resolved to the character and marker components on them.
    EXPECT_EQ(walk.runtimeChar, sailor.As<Char>());
    EXPECT_EQ(walk.runtimeMarker, dock);
}

TEST_F(ScriptedSceneActions, FactoriesSetTheFieldsTheyName)
{
    const auto fade = ActionFade::CreateNew(FadeType::fadeOut, 2, true);
    EXPECT_EQ(fade->fadeType, FadeType::fadeOut);
    EXPECT_EQ(fade->fadeSpeed, 2);
    EXPECT_TRUE(fade->willWait);
    EXPECT_EQ(fade->TypeLabel(), "Camera: Fade");

    const auto speech = ActionSpeech::CreateNew({}, "Ahoy", 12);
    EXPECT_EQ(speech->GetTranslatableString(0), "Ahoy");
    EXPECT_EQ(speech->GetTranslationID(0), 12);
    EXPECT_FALSE(speech->isBackground);
    EXPECT_EQ(speech->TypeLabel(), "Dialogue: Play speech");

    // The three flags are pathFind, willWait and faceAfter, in that order. maxTime is not an
    // argument, so the 10 checked below is the action's own starting value.
    const auto walk = ActionCharPathFind::CreateNew({}, {}, PathSpeed::Run, false, false, true);
    EXPECT_EQ(walk->speed, PathSpeed::Run);
    EXPECT_FALSE(walk->pathFind);
    EXPECT_FALSE(walk->willWait);
    EXPECT_TRUE(walk->faceAfter);
    EXPECT_EQ(walk->maxTime, 10);
    EXPECT_EQ(walk->TypeLabel(), "Character: Move to point");
}

} // namespace

namespace
{

TEST_F(ScriptedSceneActions, SeparatedLinesAreSpokenInTurnWithThePauseBetween)
{
    PatchManager("SpeechManager", R"({"separateLines": true, "separateLinePause": 0.5})");
    StartOnTheQuay();
    // The doubled backslash puts a backslash and an n into the text as two characters. The
    // background test below uses a real line break, and the text is split at both.
    const Ref<Cutscene> list = ListOf(ActionSpeech::CreateNew({}, "Hoist the sails.\\nMind the gulls."));
    list->Interact();
    // Holding the pointer keeps the first speech readable after it has ended, so that isAlive can
    // be polled and the second speech told apart from it.
    const std::shared_ptr<Speech> first = VaraZirizev::GetDialog()->GetLatestSpeech();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->FullText(), "Hoist the sails.");

    ASSERT_TRUE(RunUntil([&] { return !first->isAlive; }));
    // 0.4 seconds lie within the pause of 0.5, so nothing may be speaking yet. The next 0.2 bring
    // the total to 0.6, by which time the second line has begun.
    RunFor(0.4f);
    EXPECT_FALSE(VaraZirizev::GetDialog()->IsAnySpeechPlaying()) << "the pause between the lines";
    RunFor(0.2f);
    const std::shared_ptr<Speech> second = VaraZirizev::GetDialog()->GetLatestSpeech();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->FullText(), "Mind the gulls.");
    // The list is held for the whole text, not just for its first line.
    EXPECT_TRUE(list->AreActionsRunning());
    EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));
}

TEST_F(ScriptedSceneActions, ABackgroundLineFinishesAtOnceAndSpeaksOnlyItsFirstSeparatedLine)
{
    PatchManager("SpeechManager", R"({"separateLines": true})");
    StartOnTheQuay();
    const Ref<Cutscene> list = ListOf(ActionSpeech::CreateNew(sailor.As<Char>(), "Aye.\nAye aye.", -1, false));
    list->Interact();
    EXPECT_FALSE(list->AreActionsRunning());
    const std::vector<std::string> warnings = TakeWarnings();
    // The action warns that the rest of the text is dropped: it does not wait, so it cannot come
    // back to start "Aye aye." later.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("will only play 'Aye.'"));
    const std::shared_ptr<Speech> line = VaraZirizev::GetDialog()->GetLatestSpeech();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->FullText(), "Aye.");
    EXPECT_EQ(line->speaker, sailor.As<Char>());
}

} // namespace
