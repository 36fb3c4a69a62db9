/*
 * Checks the base class that ties a game screen to a menu: which menu events reach its hooks, how
 * showing and hiding run a tween and sounds, and how one menu gives way to another. ScreenProbe
 * notes each hook as a short string, and AddScreen builds an object that carries the probe, a fade
 * tween and an audio source. The tests turn menus on and off, let time run and compare the noted
 * calls and the canvas group's alpha. Reading the calls also empties the list, so each comparison
 * covers only what happened since the one before.
 */
#include "tests/support/PortingTest.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/KSEngine.h"
#include "porting/ui/OvixMenuComponentBase.h"
#include "tests/engine/audio/ToneFile.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Kestrum
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// A game screen that notes each hook it is given.
class ScreenProbe final : public OvixMenuComponentBase
{
public:
    // Decides which menu's events arrive as "mine". AddScreen can replace it through the JSON, as
    // the tests with Quit do.
    std::string menuName = "Pause";
    // What OnMenuTurnOn returns. False refuses the turn-on, and the base class then starts no
    // show.
    bool acceptTurnOn = true;
    std::vector<std::string> calls;

    std::string_view OvixMenuName() const override { return menuName; }

    // The exchange hands the list over and leaves an empty one in its place.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // Makes the two settings known by name, so that the JSON passed to AddScreen can set them.
    static void Describe(TypeBuilder<ScreenProbe>& type)
    {
        type.Base<OvixMenuComponentBase>()
            .Field("menuName", &ScreenProbe::menuName)
            .Field("acceptTurnOn", &ScreenProbe::acceptTurnOn);
    }

protected:
    void OnOvixMenuComponentAwake() override { calls.push_back("awake"); }
    void OnOvixMenuComponentDestroy() override { calls.push_back("destroy"); }
    // Called for other menus too, with isMine telling them apart. It notes the call before it
    // answers, so a refused turn-on still appears in the list.
    bool OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool, bool isMine) override
    {
        calls.push_back("on " + menu->title + (isMine ? " mine" : " other"));
        return acceptTurnOn;
    }
    bool OnMenuTurnOff(std::shared_ptr<Ovix::Menu> menu, bool, bool isMine) override
    {
        calls.push_back("off " + menu->title + (isMine ? " mine" : " other"));
        return true;
    }
    // The menu may be null here and is then noted as "none". The slot goes into the note so that a
    // test can tell its clicks apart.
    void OnMenuElementClick(std::shared_ptr<Ovix::Menu> menu, std::shared_ptr<Ovix::MenuElement>, int slot, int,
                            bool isMine) override
    {
        calls.push_back("click " + (menu ? menu->title : "none") + " " + std::to_string(slot) +
                        (isMine ? " mine" : " other"));
    }
    void OnEndShow() override { calls.push_back("shown"); }
    void OnEndHide() override { calls.push_back("hidden"); }
};
ENGINE_REGISTER(ScreenProbe);

class MenuComponents : public PortingTest
{
protected:
    MenuComponents()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // Each menu has its part: Pause and Options fade over 0.5 s, Quit has no fade, and
        // Chapters is locked and must refuse to open.
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Pause", "id": 13, "transitionType": "Fade", "fadeSpeed": 0.5,
             "elements": [{"type": "MenuButton", "title": "ResumeButton", "ID": 1}]},
            {"type": "Menu", "title": "Options", "id": 12, "transitionType": "Fade", "fadeSpeed": 0.5},
            {"type": "Menu", "title": "Quit", "id": 23},
            {"type": "Menu", "title": "Chapters", "id": 21, "isLocked": true}]})");
    }

    /// The screen's object: a canvas group whose fade is the show tween, and the probe.
    Ref<ScreenProbe> AddScreen(std::string_view probeFields = {})
    {
        // Extra fields are pasted in after a comma, as bare JSON members without braces. The tween
        // neither plays by itself nor is killed at its end, so one tween serves repeated shows and
        // hides. It ignores the time scale, which lets it run while a test holds that at 0.
        const Ref<GameObject> screen = AddJson(std::string(R"({"name": "Screen", "components": [
            {"type": "CanvasGroup", "alpha": 0}, {"type": "AudioSource", "playOnAwake": false},
            {"type": "TweenPlayer", "animationType": "Fade", "endValueFloat": 1, "duration": 0.25, "id": "show",
             "autoKill": false, "autoPlay": false, "ignoreTimeScale": true, "easeType": "Linear"},
            {"type": "ScreenProbe", "_animation": "Screen", "_animationIDs": ["", "show"])") +
                                               (probeFields.empty() ? "" : ", ") + std::string(probeFields) + "}]}");
        const Ref<ScreenProbe> probe = screen->GetComponent<ScreenProbe>();
        // The awake hook fires while the object is being added. Taking it here gives the test an
        // empty list to start from.
        EXPECT_THAT(probe->TakeCalls(), ElementsAre("awake"));
        return probe;
    }

    static std::shared_ptr<Ovix::Menu> MenuNamed(std::string_view name)
    {
        return Ovix::PlayerMenus::GetMenuWithName(name);
    }
    float Alpha() { return Find<Engine::CanvasGroup>("Screen")->alpha; }
};

TEST_F(MenuComponents, ItsOwnMenuShowsAndHidesTheTweensWhileEveryMenuReachesTheHooks)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen();

    MenuNamed("Options")->TurnOn(true);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("on Options other"));
    // Longer than the tween's 0.25 s, so an alpha still at 0 means that another menu's turn-on
    // never started it.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 0);

    MenuNamed("Pause")->TurnOn(true);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("on Pause mine"));
    // 0.1 s of a linear 0.25 s fade brings alpha to about 0.4, well inside both limits.
    RunFor(0.1f);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // The hook for the end of a show comes when the tween finishes, not when the menu turns on.
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("shown"));

    MenuNamed("Pause")->TurnOff(true);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("off Pause mine"));
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("hidden"));
    // Options was turned on as well, but only turn-ons of the screen's own menu count.
    EXPECT_EQ(probe->TurnOnCount(), 1);
}

TEST_F(MenuComponents, ASubclassThatRefusesTheTurnOnGetsNoShow)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen(R"("acceptTurnOn": false)");
    MenuNamed("Pause")->TurnOn(false);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("on Pause mine"));
    // The turn-on counts although it was refused.
    EXPECT_EQ(probe->TurnOnCount(), 1);
}

TEST_F(MenuComponents, AnInstantShowOrHideReachesItsEndWithinTheCall)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen();
    // No frame runs before the checks, so both the end value and the hook must come from within
    // this call.
    probe->Show(true);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("shown"));
    probe->Hide(true);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("hidden"));

    // Without its animation component it still completes the tweens that it finds by ID.
    probe->_animation = {};
    probe->Show(true);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // Timed playing does need the animation component. If Hide had played, alpha would be back at
    // 0 after 0.4 s; it stays at 1.
    probe->Show(false);
    probe->Hide(false);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(MenuComponents, ClicksNameTheirMenuAndOnlyThoseOfItsOwnAreMine)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen();
    const Ref<Ovix::EventManager> events = Ovix::VaraZirizev::GetEventManager();
    const std::shared_ptr<Ovix::Menu> pause = MenuNamed("Pause");
    // A click is "mine" only with an element and under the screen's own menu. The second call has
    // no element, and the third names Options although the button belongs to Pause, so both count
    // as "other".
    events->Call_OnMenuElementClick(pause, pause->GetElementWithName("ResumeButton"), 0, 0);
    events->Call_OnMenuElementClick(pause, nullptr, 1, 0);
    events->Call_OnMenuElementClick(MenuNamed("Options"), pause->GetElementWithName("ResumeButton"), 2, 0);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("click Pause 0 mine", "click Pause 1 other", "click Options 2 other"));
}

TEST_F(MenuComponents, TheFirstTurnOnWaitsItsDelayInRealTimeAndIsDroppedWhenTheMenuWentOff)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen(R"("_delayOnFirstTurnOn": 0.5)");
    // Scaled time stands still from here on, so only real time can end the delay.
    Time::SetScale(0);
    MenuNamed("Pause")->TurnOn(false);
    RunFor(0.45f);
    EXPECT_TRUE(probe->IsDelayedShowRunning());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Makes 0.85 s in all, which covers the delay of 0.5 s and the tween of 0.25 s after it.
    RunFor(0.4f);
    EXPECT_FALSE(probe->IsDelayedShowRunning());
    EXPECT_FLOAT_EQ(Alpha(), 1);

    // Later turn-ons show at once.
    MenuNamed("Pause")->TurnOff(false);
    RunFor(0.3f);
    MenuNamed("Pause")->TurnOn(false);
    // If the delay of 0.5 s applied again, alpha would still be 0 after 0.1 s.
    RunFor(0.1f);
    EXPECT_GT(Alpha(), 0);
    probe->TakeCalls();

    // A first turn-on whose menu is off by the time the delay ends shows nothing.
    const Ref<ScreenProbe> late = AddScreen(R"("_delayOnFirstTurnOn": 0.5, "menuName": "Quit")");
    // There are now two objects named Screen, so the checks below read the probe and not Alpha.
    MenuNamed("Quit")->TurnOn(false);
    MenuNamed("Quit")->TurnOff(false);
    RunFor(0.6f);
    EXPECT_FALSE(late->IsDelayedShowRunning());
    // The hide still runs and ends with "hidden", but "shown" never comes: the waiting show was
    // dropped.
    EXPECT_THAT(late->TakeCalls(), ElementsAre("on Quit mine", "off Quit mine", "hidden"));
}

TEST_F(MenuComponents, TurningOffToALockedOrUnknownMenuOnlyTurnsTheOwnOff)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen();
    for (const std::string target : {"Chapters", "NoSuchMenu", ""})
    {
        // The previous round turned Pause off, so it has to be on again for each target.
        MenuNamed("Pause")->TurnOn(false);
        probe->TurnOffTo(target, false, -1);
        EXPECT_TRUE(MenuNamed("Pause")->IsOff()) << target;
        EXPECT_FALSE(probe->IsTurnOffToRunning());
    }
    EXPECT_TRUE(MenuNamed("Chapters")->IsOff());
    Warnings();
}

TEST_F(MenuComponents, TurningOffToTheNextMenuWaitsForTheFadeOutOrTheDelay)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen();
    const std::shared_ptr<Ovix::Menu> pause = MenuNamed("Pause");
    const std::shared_ptr<Ovix::Menu> options = MenuNamed("Options");

    // No delay: both at once.
    pause->TurnOn(false);
    probe->TurnOffTo("Options", true, 0);
    EXPECT_TRUE(pause->IsFadingOut());
    EXPECT_TRUE(options->IsFadingIn());
    options->TurnOff(false);
    // Outlasts both fades of 0.5 s, so the next part starts with the two menus fully off.
    RunFor(0.6f);

    // Timed against the fade-out: the next menu starts with about 0.067 s of it left, and a second request meanwhile
    // changes nothing.
    pause->TurnOn(false);
    // A delay of -1 ties the start to the fade-out: 0.5 s less about 0.067 s puts it near 0.43 s.
    // Options is therefore still off at 0.35 s and fading in at 0.5 s.
    probe->TurnOffTo("Options", true, -1);
    EXPECT_TRUE(probe->IsTurnOffToRunning());
    EXPECT_TRUE(pause->IsFadingOut());
    RunFor(0.35f);
    // Had this request been taken, Quit would be on by about 0.45 s; it is checked to be off
    // further down.
    probe->TurnOffTo("Quit", false, 0.1f);
    EXPECT_FALSE(options->IsEnabled());
    RunFor(0.15f);
    EXPECT_TRUE(options->IsFadingIn());
    EXPECT_FALSE(probe->IsTurnOffToRunning());
    RunFor(0.3f);
    EXPECT_TRUE(MenuNamed("Quit")->IsOff());
    options->TurnOff(false);

    // A positive delay waits that many real seconds, also while the game is paused.
    Time::SetScale(0);
    pause->TurnOn(false);
    // With no fade Pause goes off at once, and only the delay is left to wait for: 0.25 s falls
    // short of 0.3 s, 0.35 s is past it.
    probe->TurnOffTo("Options", false, 0.3f);
    EXPECT_TRUE(pause->IsOff());
    RunFor(0.25f);
    EXPECT_FALSE(options->IsOn());
    RunFor(0.1f);
    EXPECT_TRUE(options->IsOn());
}

TEST_F(MenuComponents, TurningOffToFromAMenuWithoutAFadeTurnsTheNextOnAtOnceAndLetsTheNextRequestThrough)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen(R"("menuName": "Quit")");
    MenuNamed("Quit")->TurnOn(false);
    // A fade is asked for, but Quit has none, so there is no fade-out to wait for and Options
    // starts within the call.
    probe->TurnOffTo("Options", true, -1);
    EXPECT_TRUE(MenuNamed("Options")->IsFadingIn());
    EXPECT_TRUE(MenuNamed("Quit")->IsOff());
    EXPECT_FALSE(probe->IsTurnOffToRunning());

    MenuNamed("Options")->TurnOff(false);
    MenuNamed("Quit")->TurnOn(false);
    // A request is ignored while another one runs, so this one gets through only if the first has
    // cleared its running state.
    probe->TurnOffTo("Pause", false, -1);
    EXPECT_TRUE(MenuNamed("Pause")->IsOn());
}

TEST_F(MenuComponents, ATurnOffToOutlivesItsComponent)
{
    Start();
    const Ref<ScreenProbe> probe = AddScreen();
    MenuNamed("Pause")->TurnOn(false);
    probe->TurnOffTo("Options", false, 0.2f);
    // Destroys the screen while the turn-off is still waiting out its 0.2 s. The frame after it
    // lets the destruction take effect, and the reference then reads as empty.
    Engine::Destroy(probe->GetGameObject());
    RunFrame();
    EXPECT_FALSE(probe);
    RunFor(0.3f);
    EXPECT_TRUE(MenuNamed("Options")->IsOn());
    // Destroyed, it hears no more menu events.
    MenuNamed("Pause")->TurnOn(false);
}

TEST_F(MenuComponents, OpenAndCloseSoundsPlayUnlessInstantOrSilenced)
{
    constexpr int frequency = 8000;
    std::filesystem::create_directories(ContentFolder() + "/sound");
    ASSERT_TRUE(WriteToneFile(ContentFolder() + "/sound/open.wav", wavFormat, frequency, 1, frequency));
    Start();
    // The loopback device mixes only when Render is called, so the test gets the samples without
    // any sound hardware. It runs at the rate of the tone file.
    Engine::AudioSystem::Get().UseDevice(Engine::AudioDevice::OpenLoopback(frequency));
    Engine::AudioDevice* device = Engine::AudioSystem::Get().Device();
    ASSERT_TRUE(device);
    // Both slots hold the same tone. An index of -1 for the close sound silences hiding until the
    // test sets another.
    const Ref<ScreenProbe> probe = AddScreen(R"("_audioSource": "Screen",
        "_sounds": ["sound/open.wav", "sound/open.wav"], "_closeSoundIndex": -1)");
    // Gives the loudest sample of the next 800 frames, a tenth of a second at 8000 Hz. It then
    // stops the source and renders once more, so that nothing left of this sound leaks into the
    // next measurement.
    auto loudness = [&] {
        RunFrame();
        std::vector<float> mixed;
        device->Render(800, mixed);
        float loudest = 0;
        for (const float sample : mixed)
            loudest = std::max(loudest, std::abs(sample));
        Find<Engine::AudioSource>("Screen")->Stop();
        RunFrame();
        device->Render(800, mixed);
        return loudest;
    };

    probe->Show(false);
    EXPECT_GT(loudness(), 0.1f);
    // An instant show plays no sound, although the open sound is set.
    probe->Show(true);
    EXPECT_FLOAT_EQ(loudness(), 0);
    probe->Hide(false);
    EXPECT_FLOAT_EQ(loudness(), 0);
    probe->_closeSoundIndex = 1;
    probe->Hide(false);
    EXPECT_GT(loudness(), 0.1f);
    // The list has two entries, so 7 lies outside it; the hide must stay silent and not read past
    // the end.
    probe->_closeSoundIndex = 7;
    probe->Hide(false);
    EXPECT_FLOAT_EQ(loudness(), 0);
}

TEST(MenuComponentSounds, TheSoundListNamesItsTwoSlots)
{
    // Built directly, with no game or object around it, since the names depend on the slot number
    // alone. They match the order of `_sounds`: 0 opens and 1 closes.
    ScreenProbe probe;
    EXPECT_EQ(probe.SoundListElementName(0), "Open");
    EXPECT_EQ(probe.SoundListElementName(1), "Close");
    EXPECT_EQ(probe.SoundListElementName(2), "<Unknown>");
}

} // namespace
} // namespace Kestrum
