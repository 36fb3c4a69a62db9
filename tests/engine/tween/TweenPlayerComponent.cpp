/*
 * Checks the TweenPlayer component as content sets it up: a JSON object is loaded, the component
 * makes its tween from its fields, and control then comes by ID, through the component or through
 * its events. Panel writes the JSON, AddPanel loads it and hands back the component, and Alpha
 * reads the canvas group that the tween fades. Listen routes the events into the calls list shared
 * with the base fixture. A panel fades from 1 to 0 in four frames, so each frame takes 0.25 off
 * its alpha.
 */
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/tween/TweenTest.h"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A panel whose canvas group fades out in a second, evenly, with the ID "show".
class TweenPlayers : public TweenTest
{
protected:
    // The extra fields are pasted straight after the last field of the TweenPlayer, so they must
    // begin with a comma, as in `, "delay": 0.25`.
    static std::string Panel(std::string_view name, std::string_view fields = "")
    {
        // Doubled braces come out of fmt as single ones; the lone pairs take the name and the
        // extra fields.
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "CanvasGroup"}},
            {{"type": "TweenPlayer", "animationType": "Fade", "endValueFloat": 0, "easeType": "Linear", "id": "show",
              "autoKill": false {}}}]}})",
                           name, fields);
    }

    Ref<TweenPlayer> AddPanel(std::string_view name, std::string_view fields = "")
    {
        return AddJson(Panel(name, fields))->GetComponent<TweenPlayer>();
    }

    static float Alpha(Ref<TweenPlayer> player) { return player->GetComponent<CanvasGroup>()->alpha; }

    /// Notes its completion and rewind events, as a menu does when it shows and hides.
    void Listen(Ref<TweenPlayer> player)
    {
        // A listener alone is not enough: the component raises an event only while its flag is on.
        player->hasOnComplete = true;
        player->hasOnRewind = true;
        player->onComplete.AddListener(Note("shown"));
        player->onRewind.AddListener(Note("hidden"));
    }
};

TEST_F(TweenPlayers, AComponentReadFromContentMakesItsTweenAimedAtItsObject)
{
    Ref<TweenPlayer> panel = AddPanel("Panel", R"(, "delay": 0.25, "loops": 2, "loopType": "Yoyo")");
    ASSERT_TRUE(panel->GetTween());
    EXPECT_EQ(panel->GetTween()->Target(), panel->GetGameObject());
    EXPECT_EQ(panel->GetTween()->Id(), "show");
    EXPECT_EQ(panel->Loops(), 2);
    // One frame of delay and two of fading give 0.5. Four more frames go down to 0 and back up to
    // 0.5, and the last two return to 1.
    Frames(3);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.5f) << "on its way back";
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_TRUE(panel->GetTween()) << "it does not auto-kill";
}

TEST_F(TweenPlayers, AnInstantCompleteOrRewindByIdRaisesTheComponentsEventsInsideTheCall)
{
    // Without autoPlay the tween is made but stands still, so filters can already find it by its
    // ID. No frame runs in this test, so the events must come from inside the calls.
    Ref<TweenPlayer> panel = AddPanel("Panel", R"(, "autoPlay": false)");
    Listen(panel);

    Tweens::Complete(TweenFilter::WithId("show"));
    EXPECT_THAT(calls, ElementsAre("shown"));
    EXPECT_FLOAT_EQ(Alpha(panel), 0);

    Tweens::Rewind(TweenFilter::WithId("show"));
    EXPECT_THAT(calls, ElementsAre("shown", "hidden"));
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
}

TEST_F(TweenPlayers, PlayingBackwardsByIdRaisesTheRewindEventAtTheStart)
{
    Ref<TweenPlayer> panel = AddPanel("Panel", R"(, "autoPlay": false)");
    Listen(panel);
    panel->RestartById("show");
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("shown"));
    panel->PlayBackwardsById("show");
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.5f);
    EXPECT_THAT(calls, ElementsAre("shown"));
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("shown", "hidden"));

    // The panel rests at 1. Had the restart matched, two frames would have taken the alpha to 0.5.
    panel->PlayBackwardsById("other");
    panel->RestartById("other");
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(panel), 1) << "another ID moves nothing";
}

TEST_F(TweenPlayers, DesignerCallsRunWhenTheirFlagIsOn)
{
    // The first panel fades in two frames and its completion calls Play on its sibling by name.
    // The sibling does not play by itself, so its alpha can fall only through that call.
    AddJson(fmt::format(R"({{"name": "Screen", "children": [{}, {}]}})", Panel("Second", R"(, "autoPlay": false)"),
                        Panel("First", R"(, "duration": 0.5, "hasOnComplete": true,
                            "onComplete": {"calls": [{"target": "Second", "method": "Play"}]})")));
    Ref<TweenPlayer> first = Find<TweenPlayer>("Screen/First");
    Ref<TweenPlayer> second = Find<TweenPlayer>("Screen/Second");
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(first), 0);
    EXPECT_FLOAT_EQ(Alpha(second), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(second), 0.5f) << "the first one's completion played the second";

    // The first panel completes again within these four frames. The rewound second one stays at 1,
    // because the call is still listed but the flag keeps it from running.
    first->hasOnComplete = false;
    first->Restart();
    second->Rewind();
    Frames(4);
    EXPECT_FLOAT_EQ(Alpha(second), 1) << "with its flag off the event stays quiet";
}

TEST_F(TweenPlayers, ATimerOrAFromTweenMovesAsItsTypeSays)
{
    // With the type None nothing is moved and the tween only counts time: two frames, then the
    // event. Auto-kill is left at its default here, so the component no longer has a tween
    // afterwards.
    Ref<GameObject> holder = AddJson(R"({"name": "Timer", "components": [{"type": "TweenPlayer",
        "animationType": "None", "duration": 0.5, "hasOnComplete": true}]})");
    Ref<TweenPlayer> timer = holder->GetComponent<TweenPlayer>();
    timer->onComplete.AddListener(Note("done"));
    Frames(1);
    EXPECT_THAT(calls, IsEmpty());
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("done"));
    EXPECT_FALSE(timer->GetTween());

    Ref<GameObject> mover = AddJson(R"({"name": "Mover", "position": [1, 0, 0], "components": [{"type": "TweenPlayer",
        "animationType": "LocalMove", "endValueVector": [5, 0, 0], "isFrom": true, "easeType": "Linear"}]})");
    // With isFrom the end value is shown as soon as the object is loaded, and the move then leads
    // back to the x of 1 from the content.
    EXPECT_FLOAT_EQ(mover->GetTransform()->LocalPosition().x, 5);
    Frames(4);
    EXPECT_FLOAT_EQ(mover->GetTransform()->LocalPosition().x, 1);
}

TEST_F(TweenPlayers, AComponentWithNothingToMoveWarnsAndOneThatIsDestroyedKillsItsTween)
{
    // There is no CanvasGroup beside the component, so a Fade has nothing to act on.
    AddJson(R"({"name": "Bare", "components": [{"type": "TweenPlayer", "animationType": "Fade"}]})");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Bare/TweenPlayer: a Fade tween finds nothing to move")));

    Ref<TweenPlayer> panel = AddPanel("Panel");
    // The Ref is taken before the component goes, since the tween cannot be asked for through a
    // destroyed component.
    Ref<Tween> tween = panel->GetTween();
    DestroyImmediate(panel);
    EXPECT_FALSE(tween);
}

TEST_F(TweenPlayers, AnInactiveObjectMakesItsTweenWhenItWakesAndKeepsItRunningWhenItSleeps)
{
    Ref<TweenPlayer> panel = AddPanel("Panel");
    // This panel was awake when it was loaded, so its tween exists already and goes on fading
    // while the object is inactive.
    panel->GetGameObject()->SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.5f);

    // Loaded inactive, the component has not woken and no tween is registered; activating the
    // object makes it within the call.
    Ref<GameObject> asleep = AddJson(R"({"name": "Asleep", "active": false, "components": [{"type": "CanvasGroup"},
        {"type": "TweenPlayer", "animationType": "Fade", "endValueFloat": 0, "id": "late"}]})");
    EXPECT_FALSE(Tweens::IsTweening(TweenFilter::WithId("late")));
    asleep->SetActive(true);
    EXPECT_TRUE(Tweens::IsTweening(TweenFilter::Of(asleep, "late")));
}

TEST_F(TweenPlayers, ATargetElsewhereIsMovedWhileTheTweenIsFoundByItsOwnObject)
{
    // The scale goes from 1 to 3, so half way is 2. The child is what moves, but the tween is
    // filed under the object that holds the component, so a filter on the child finds nothing.
    Ref<GameObject> driver = AddJson(R"({"name": "Driver", "components": [{"type": "TweenPlayer",
        "animationType": "Scale", "target": "Icon", "endValueVector": [3, 3, 3], "easeType": "Linear", "id": "grow"}],
        "children": [{"name": "Icon"}]})");
    Ref<Transform> icon = Find("Driver/Icon")->GetTransform();
    Frames(2);
    EXPECT_THAT(icon->LocalScale(), IsNear(Vector3(2, 2, 2)));
    EXPECT_TRUE(Tweens::IsTweening(TweenFilter::Of(driver, "grow")));
    EXPECT_FALSE(Tweens::IsTweening(TweenFilter::Of(icon)));
}
