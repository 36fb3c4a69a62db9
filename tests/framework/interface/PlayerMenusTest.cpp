/*
 * Runs the framework's menus in a headless game and checks when they turn on and off, pause the
 * game, take clicks, lie on the screen and survive saving, loading and rebuilding. A test first
 * writes the scenes and content it needs, then gives its menus as JSON to the fixture, which
 * patches the managers and starts the game; nothing patched later would reach that start. From
 * there it steps frames or calls the menus directly, and reads back menu states, recorded events,
 * logged messages or captured pixels. The probe element keeps its counters in statics shared by
 * its instances, so tests reset them or compare with an earlier reading.
 */
#include "framework/interface/PlayerMenus.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/DetectHotspots.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/interface/menus/MenuDrag.h"
#include "framework/interface/menus/MenuInput.h"
#include "framework/save/MainData.h"
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace Ovix
{

/// An element of as many slots as it is given, whose click is the base's alone (it acts on any mouse state), and which
/// may build the menus anew when clicked.
class ProbeElement final : public MenuElement
{
public:
    // Copied into numSlots on duplication and again after each size pass. The highest slot index
    // is one less: with 11 slots, the last that can be selected is 10.
    int slots = 1;
    /// A click builds the run-time menus anew, as a script may while the menus are being walked.
    bool rebuildsMenus = false;
    /// How often any probe has been readied for display.
    static inline int preDisplays = 0;

    // Builds a ProbeElement rather than a plain MenuElement, so that the copy keeps the overrides
    // below. The base's Copy is handed only the base part to fill, so the fields declared here are
    // carried over by hand; a new field needs its own line or copies will fall back to its
    // default. Both flags are ignored.
    std::shared_ptr<MenuElement> DuplicateSelf(bool, bool) override
    {
        auto copy = std::make_shared<ProbeElement>();
        copy->Copy(*this);
        copy->slots = slots;
        copy->numSlots = slots;
        copy->rebuildsMenus = rebuildsMenus;
        return copy;
    }
    // The count is set after the base has run, so whatever the base leaves in numSlots is replaced
    // by the number the test asked for.
    void RecalculateSize(MenuSource source) override
    {
        MenuElement::RecalculateSize(source);
        numSlots = slots;
    }
    // Counts and does nothing else: the base's version is not called. As the count is never reset,
    // a test takes a reading beforehand and compares with that.
    void PreDisplay(int, int, bool) override { ++preDisplays; }
    /// The zoom that the last drawing of a probe was given.
    static inline float drawnZoom = 0;
    // Notes the zoom before handing the drawing on to the base. With several probes on screen the
    // value is that of whichever was drawn last, so a test should show one probe at a time.
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override
    {
        drawnZoom = zoom;
        MenuElement::Display(style, slot, zoom, isActive);
    }
    /// Held presses taken across every probe.
    static inline int continuousClicks = 0;
    // Answers true whatever the mouse state, so the count shows how often a hold was let through
    // to the element, not what the element made of it.
    bool ProcessContinuousClick(std::shared_ptr<Menu>, MouseState) override
    {
        ++continuousClicks;
        return true;
    }
    // The rebuild comes before the base handles the click, so the base goes on with a menu that is
    // no longer among the current ones. The shared pointer taken by value keeps that menu alive
    // until it is passed on.
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override
    {
        if (rebuildsMenus)
            VaraZirizev::GetPlayerMenus()->RebuildMenus();
        return MenuElement::ProcessClick(std::move(menu), slot, mouseState);
    }

    // These names are the keys that the tests' JSON uses: "slots": 11 sets slots, and
    // "rebuildsMenus": true makes a click rebuild. Renaming one here means changing the JSON
    // strings too.
    static void Describe(TypeBuilder<ProbeElement>& type)
    {
        type.Base<MenuElement>()
            .Field("slots", &ProbeElement::slots)
            .Field("rebuildsMenus", &ProbeElement::rebuildsMenus);
    }
};
// Lets the menus' JSON ask for this class with "type": "ProbeElement".
ENGINE_REGISTER(ProbeElement);

} // namespace Ovix

namespace
{

/// Framework-drawn menus from the menu manager, stepped by the headless clock.
class PlayerMenusTest : public GameTest
{
public:
    // Takes the menus as JSON objects joined by commas, without the enclosing brackets, and the
    // settings as one whole JSON object. Both patches are made before Start, since the managers
    // are read from then on. Two frames have already run when it returns, so a test that needs
    // scenes, content files or further patches must write them before calling this.
    void StartWith(std::string_view menus, std::string_view settings = {})
    {
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [)" + std::string(menus) + "]}");
        // With no settings given the manager is left as it is, so a patch that a test made itself
        // before the call stays in force.
        if (!settings.empty())
            PatchManager("SettingsManager", settings);
        Start();
        RunFrames(2);
    }

    Ref<PlayerMenus> Menus() { return VaraZirizev::GetPlayerMenus(); }
    // Gives null for a title that no menu has, and the lookup then leaves a warning in the log.
    // Menus registered by scripts are not found this way.
    std::shared_ptr<Menu> Named(std::string_view title) { return PlayerMenus::GetMenuWithName(title); }
    GameState State() { return GetStateHandler()->GetGameState(); }

    /// Each OnMenuTurnOn and OnMenuTurnOff as "+Title" or "-Title", with "!" when instant.
    std::vector<std::string> turns;
    // Subscribed as the fixture is built, before any test calls StartWith, so menus that turn on
    // during the start are recorded too. Both subscriptions are declared after turns: members are
    // destroyed in reverse order, so the vector outlives the handlers that write to it.
    Subscription onSub = EventManager::OnMenuTurnOn.Subscribe([this](std::shared_ptr<Menu> menu, bool isInstant) {
        turns.push_back("+" + menu->title + (isInstant ? "!" : ""));
    });
    Subscription offSub = EventManager::OnMenuTurnOff.Subscribe([this](std::shared_ptr<Menu> menu, bool isInstant) {
        turns.push_back("-" + menu->title + (isInstant ? "!" : ""));
    });
};

// A fadeSpeed of 0.5 makes the whole fade last half a second: after 0.25 s the progress is about
// 0.5, and after 0.6 s it is done. The tests' waits are chosen from this, so changing it means
// changing them. The text is wrapped in std::string where it is joined, as a string_view has no +
// for that.
constexpr std::string_view fadingPause =
    R"({"type": "Menu", "id": 0, "title": "Pause", "pauseWhenEnabled": true, "fadeSpeed": 0.5, "transitionType": "Fade"})";
// Differs from the pause menu in ID and title only. The ID has to differ because saved menu data
// names menus by it.
constexpr std::string_view fadingOptions =
    R"({"type": "Menu", "id": 1, "title": "Options", "pauseWhenEnabled": true, "fadeSpeed": 0.5, "transitionType": "Fade"})";

// Follows one menu through a full fade in and out with the game's clock stopped. The fade must run
// on unscaled time, or a menu that stops the clock could never finish opening.
TEST_F(PlayerMenusTest, APauseMenuPausesTheGameAndFadesInAtTimeScaleZero)
{
    StartWith(std::string(fadingPause));
    const std::shared_ptr<Menu> pause = Named("Pause");
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->IsOff());
    EXPECT_FALSE(Menus()->EventSystem()) << "menus that the framework draws need no event system";
    EXPECT_EQ(State(), GameState::Normal);

    // Set before the menu is turned on, so that no part of the fade can have been driven by scaled
    // time.
    Time::SetScale(0);
    RunFrame();
    EXPECT_TRUE(pause->TurnOn(true));
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_TRUE(pause->IsFadingIn());

    RunFor(0.25f);
    EXPECT_TRUE(pause->IsFadingIn());
    // Half of the 0.5 s fade has run. The tolerance of 0.1 allows for the fade moving on in whole
    // frames.
    EXPECT_NEAR(pause->transitionProgress, 0.5f, 0.1f);

    RunFor(0.35f);
    EXPECT_TRUE(pause->IsOn());
    EXPECT_EQ(pause->transitionProgress, 1);
    EXPECT_EQ(State(), GameState::Paused);
    // One entry without "!": the event comes once for the turn-on, with a fade, and the end of the
    // fade adds no second one.
    EXPECT_EQ(turns, (std::vector<std::string>{"+Pause"}));

    // Turning off with a fade keeps the menu enabled, and the game paused, until the fade has run.
    EXPECT_TRUE(pause->TurnOff(true));
    EXPECT_TRUE(pause->IsFadingOut());
    EXPECT_TRUE(pause->IsEnabled());
    // Halfway through the fade out the state must still be Paused; only the further 0.35 s, 0.6 s
    // in all, takes the menu past its half second and lets the game go on.
    RunFor(0.25f);
    EXPECT_EQ(State(), GameState::Paused);
    RunFor(0.35f);
    EXPECT_TRUE(pause->IsOff());
    EXPECT_FALSE(pause->IsFading());
    EXPECT_EQ(State(), GameState::Normal);
}

// The two fades run one after the other, not together. Of the first 0.5 s fade, 0.3 s leaves Pause
// still fading and Options off; at 0.6 s Pause is off and Options has begun; another 0.6 s
// completes it.
TEST_F(PlayerMenusTest, ACrossFadeStartsTheNextMenuOnlyWhenTheFirstHasGone)
{
    StartWith(std::string(fadingPause) + ", " + std::string(fadingOptions));
    const std::shared_ptr<Menu> pause = Named("Pause");
    const std::shared_ptr<Menu> options = Named("Options");
    Time::SetScale(0);
    pause->TurnOn(false);
    RunFrame();
    ASSERT_TRUE(pause->IsOn());

    Menus()->CrossFade(options);
    EXPECT_TRUE(pause->IsFadingOut());
    EXPECT_TRUE(options->IsOff());
    RunFor(0.3f);
    EXPECT_TRUE(options->IsOff());
    RunFor(0.3f);
    EXPECT_TRUE(pause->IsOff());
    EXPECT_TRUE(options->IsFadingIn());
    RunFor(0.6f);
    EXPECT_TRUE(options->IsOn());
    EXPECT_EQ(State(), GameState::Paused);
    // Pause was turned on without a fade, hence the "!", while both halves of the cross-fade are
    // reported as fades and in the order in which they happened.
    EXPECT_EQ(turns, (std::vector<std::string>{"+Pause!", "-Pause", "+Options"}));
}

// A refusal must come before anything is faded out. Otherwise Pause would be gone with nothing
// shown in its place.
TEST_F(PlayerMenusTest, ACrossFadeToALockedMenuIsRefusedAndOneAlreadyOnIsLeft)
{
    StartWith(std::string(fadingPause) + ", " + std::string(fadingOptions));
    const std::shared_ptr<Menu> pause = Named("Pause");
    const std::shared_ptr<Menu> options = Named("Options");
    pause->TurnOn(false);
    options->isLocked = true;
    Menus()->CrossFade(options);
    EXPECT_TRUE(pause->IsOn());
    // The refusal is logged as information, not as a warning, so it has to be looked for with
    // TakeInfos.
    EXPECT_THAT(TakeInfos(),
                testing::Contains(testing::HasSubstr("Cannot crossfade to menu Options as it is locked.")));

    // A locked menu asked to turn on answers true and stays off.
    EXPECT_TRUE(options->TurnOn(false));
    EXPECT_TRUE(options->IsOff());
}

// Every menu here has pauseWhenEnabled set, so what separates the cases is the appear type alone.
// IsBlocking is asked without the test turning any menu on, so it answers from the menu's setup.
TEST_F(PlayerMenusTest, OnlyTheSixPausingAppearTypesPause)
{
    // The first member is used both as the menu's title and as its appearType, which lets the
    // second loop find each menu by the same text.
    const std::pair<std::string_view, bool> cases[] = {{"Manual", true},
                                                       {"MouseOver", true},
                                                       {"OnInputKey", true},
                                                       {"OnInteraction", true},
                                                       {"OnContainer", true},
                                                       {"OnViewDocument", true},
                                                       {"DuringGameplay", false},
                                                       {"WhenSpeechPlays", false},
                                                       {"DuringCutscene", false},
                                                       {"ExceptWhenPaused", false},
                                                       {"DuringConversation", false}};
    std::string menus;
    int id = 0;
    for (const auto& [appearType, pauses] : cases)
        menus += std::string(menus.empty() ? "" : ", ") + R"({"type": "Menu", "pauseWhenEnabled": true, "id": )" +
                 std::to_string(id++) + R"(, "title": ")" + std::string(appearType) + R"(", "appearType": ")" +
                 std::string(appearType) + R"("})";
    StartWith(menus);
    for (const auto& [appearType, pauses] : cases)
    {
        const std::shared_ptr<Menu> menu = Named(appearType);
        ASSERT_TRUE(menu) << appearType;
        EXPECT_EQ(menu->IsBlocking(), pauses) << appearType;
    }
}

// Hud has a fade of a whole second, yet is fully shown after the two frames that the start runs:
// the start turns it on at once, as the "!" shows. Other has the same fade without the flag and
// stays off without an event.
TEST_F(PlayerMenusTest, AManualMenuMarkedEnabledOnStartIsOnFromTheFirstFrame)
{
    StartWith(
        R"({"type": "Menu", "id": 0, "title": "Hud", "enabledOnStart": true, "fadeSpeed": 1, "transitionType": "Fade"},
                 {"type": "Menu", "id": 1, "title": "Other", "fadeSpeed": 1, "transitionType": "Fade"})");
    EXPECT_TRUE(Named("Hud")->IsOn());
    EXPECT_EQ(Named("Hud")->transitionProgress, 1);
    EXPECT_TRUE(Named("Other")->IsOff());
    EXPECT_EQ(turns, (std::vector<std::string>{"+Hud!"}));
}

// Covers both ways the key can act: in normal play it switches the menu on and off directly, and
// while a pausing menu is up it goes through a cross-fade.
TEST_F(PlayerMenusTest, AnInputKeyMenuTogglesAndCrossFadesWhilePaused)
{
    StartWith(std::string(fadingPause) + R"(, {"type": "Menu", "id": 1, "title": "Map", "appearType": "OnInputKey",
                 "toggleKey": "ToggleMap"})");
    bool pressed = false;
    // Answers for the input in place of a real key. It captures the flag by reference, so pressed
    // is declared first and outlives the subscription.
    const Subscription press = VaraZirizev::GetPlayerInput()->InputGetButtonDownDelegate.Subscribe(
        [&](std::string_view name) { return pressed && name == "ToggleMap"; });
    const std::shared_ptr<Menu> map = Named("Map");
    // The key counts as down for exactly one frame. Were the flag left set, the delegate would say
    // yes again on the next frame and the menu would toggle straight back. The second frame runs
    // with the key up.
    const auto pressOnce = [&] {
        pressed = true;
        RunFrame();
        pressed = false;
        RunFrame();
    };

    pressOnce();
    EXPECT_TRUE(map->IsOn());
    pressOnce();
    EXPECT_TRUE(map->IsOff());

    // While paused it waits for the visible menus to fade out first.
    const std::shared_ptr<Menu> pause = Named("Pause");
    // Turned on without a fade, so Pause is fully visible when the key is pressed. Its fade out
    // still takes half a second, which the 0.6 s below covers.
    pause->TurnOn(false);
    pressOnce();
    EXPECT_TRUE(pause->IsFadingOut());
    EXPECT_TRUE(map->IsOff());
    RunFor(0.6f);
    EXPECT_TRUE(pause->IsOff());
    EXPECT_TRUE(map->IsOn());
}

// An input name that does not exist must end in a logged warning with the menu still off, rather
// than stopping the update.
TEST_F(PlayerMenusTest, AToggleKeyThatNamesNoInputWarnsAndNeverToggles)
{
    StartWith(R"({"type": "Menu", "title": "Map", "appearType": "OnInputKey", "toggleKey": "NoSuchKey"})");
    RunFrame();
    EXPECT_TRUE(Named("Map")->IsOff());
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(
                                    "No 'NoSuchKey' button exists - please define one in the Input Manager.")));
}

// Uses keyboard or controller input, so that what is hovered follows Select and not a pointer.
// Long has 11 slots because slot 10 is needed for the two IDs to collide.
TEST_F(PlayerMenusTest, HoveringASlotOfAnotherElementIsANewHoverEvenWhereTheIDsRunTogether)
{
    // Element 1 slot 10 and element 11 slot 0 would both read "0110" if the IDs were run together as text.
    StartWith(R"({"type": "Menu", "id": 0, "title": "Pause", "pauseWhenEnabled": true, "elements": [
                   {"type": "ProbeElement", "ID": 1, "title": "Long", "isClickable": true, "slots": 11},
                   {"type": "ProbeElement", "ID": 11, "title": "Short", "isClickable": true}]})",
              R"({"inputMethod": "KeyboardOrController"})");
    std::vector<std::string> hovers;
    const Subscription hover = EventManager::OnMouseOverMenu.Subscribe(
        [&](std::shared_ptr<Menu>, std::shared_ptr<MenuElement> element, int slot) {
            // An event without an element is written as "-" instead of being read through a null
            // pointer, so it would show up as an extra entry in the comparison.
            hovers.push_back((element ? element->title : "-") + ":" + std::to_string(slot));
        });
    const std::shared_ptr<Menu> pause = Named("Pause");
    pause->TurnOn(false);
    pause->Select("Long", 10);
    RunFrame();
    pause->Select("Short", 0);
    RunFrame();
    // A further frame on the same slot: staying there must not be reported as another hover, so
    // three frames give two entries.
    RunFrame();
    EXPECT_EQ(hovers, (std::vector<std::string>{"Long:10", "Short:0"}));
}

// Saves the menus as they start, checks the exact text, then loads text with both good and broken
// records in it. The text is the save format, so a change to it would also affect saves already
// made.
TEST_F(PlayerMenusTest, TheMenuPartOfASaveReadsBackAndSkipsWhatDoesNotParse)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Inventory", "elements": [
                   {"type": "MenuButton", "ID": 0, "title": "A"}, {"type": "MenuButton", "ID": 2, "title": "B"}]},
                 {"type": "Menu", "id": 3, "title": "Journal", "isLocked": true})");
    MainData saved;
    Menus()->SaveMainData(saved);
    // Records are "ID:value" joined by "|". For elements the value is a list of "ID=value" joined
    // by "+", so "0:0=True+2=True" is menu 0 with its elements 0 and 2 visible. Journal has no
    // elements and gets no record there.
    EXPECT_EQ(saved.menuLockData, "0:False|3:True");
    EXPECT_EQ(saved.menuVisibilityData, "0:False|3:False");
    EXPECT_EQ(saved.menuElementVisibilityData, "0:0=True+2=True");

    std::vector<std::string> hidden;
    // Records hide events only, so an element that the load leaves alone adds nothing.
    const Subscription hide = EventManager::OnMenuElementHide.Subscribe(
        [&](std::shared_ptr<MenuElement> element) { hidden.push_back(element->title); });

    MainData loaded;
    // Records without an ID that parses are left out, not applied to menu 0; an unknown menu is passed over.
    loaded.menuLockData = "x:True|:True|3:false|0:True|7:True|junk";
    // Journal started locked and must end up both unlocked and on, so the lock and visibility
    // records of one load have to work together.
    loaded.menuVisibilityData = "3:True";
    // Only "2=False" in the record of menu 0 takes effect, hiding B. Beside it "q" is no ID and
    // the lone "0" has no value, so A stays visible; menu 9 does not exist and "zz" is no ID.
    loaded.menuElementVisibilityData = "9:0=False|0:2=False+q=False+0|zz:0=False";
    Menus()->LoadMainData(loaded);
    EXPECT_TRUE(Named("Inventory")->isLocked);
    EXPECT_FALSE(Named("Journal")->isLocked);
    EXPECT_TRUE(Named("Journal")->IsOn());
    EXPECT_EQ(hidden, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(Named("Inventory")->GetElementWithName("A")->IsVisible());
}

// A lock from a save also has to close the menu if it is open. Otherwise a pausing menu that is
// locked would go on holding the game paused. It closes without a fade, so the state is Normal
// again with no frame run.
TEST_F(PlayerMenusTest, ALoadThatLocksAMenuThatIsOnTakesItDown)
{
    StartWith(std::string(fadingPause));
    const std::shared_ptr<Menu> pause = Named("Pause");
    pause->TurnOn(false);
    ASSERT_EQ(State(), GameState::Paused);
    MainData loaded;
    loaded.menuLockData = "0:True";
    Menus()->LoadMainData(loaded);
    EXPECT_TRUE(pause->isLocked);
    EXPECT_FALSE(pause->isEnabled);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_EQ(turns.back(), "-Pause!");
}

// The ID is made negative on registering, 5 becoming -5, which keeps custom menus apart from the
// manager's own. The second call with the same menu only warns: the list keeps one entry and the
// ID keeps its sign.
TEST_F(PlayerMenusTest, CustomMenusAreRegisteredOnceWithANegativeID)
{
    StartWith(std::string(fadingPause));
    auto custom = std::make_shared<Menu>();
    custom->title = "Popup";
    custom->SetID(5);
    Menus()->RegisterCustomMenu(custom);
    Menus()->RegisterCustomMenu(custom);
    EXPECT_EQ(Menus()->GetRegisteredCustomMenus().size(), 1u);
    EXPECT_EQ(custom->ID(), -5);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Already registed custom menu 'Popup'")));

    // Custom menus pause like the others, but are not found by name.
    custom->pauseWhenEnabled = true;
    custom->TurnOn(false);
    EXPECT_EQ(State(), GameState::Paused);
    // Passing true counts the custom menus in as well: Pause and Popup make two.
    EXPECT_EQ(PlayerMenus::GetMenus(true).size(), 2u);
    EXPECT_FALSE(PlayerMenus::GetMenuWithName("Popup"));
    // Drops the warning that the failed lookup has just left, so the next check starts from an
    // empty list.
    TakeWarnings();

    Menus()->UnregisterCustomMenu(custom);
    // The first call removed the menu, so this one finds nothing to remove and must warn instead.
    Menus()->UnregisterCustomMenu(custom);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Custom menu 'Popup' is not registered.")));
}

// Speaking carries a line and Silent carries none. Silent goes off under each of the three limits,
// while Speaking stays on only for BackgroundOnly, because its line does not count as a background
// one.
TEST_F(PlayerMenusTest, ForcingSubtitlesOffReachesTheMenusThatTheLimitNames)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Speaking", "appearType": "WhenSpeechPlays"},
                 {"type": "Menu", "id": 1, "title": "Silent", "appearType": "WhenSpeechPlays"})");
    // One row holds a limit and, for each of the two menus, whether it should still be on after
    // the call.
    struct Case
    {
        SpeechMenuLimit limit;
        bool speakingStaysOn;
        bool silentStaysOn;
    };
    const Case cases[] = {{SpeechMenuLimit::All, false, false},
                          {SpeechMenuLimit::BlockingOnly, false, false},
                          {SpeechMenuLimit::BackgroundOnly, true, false}};
    for (const Case& c : cases)
    {
        const std::shared_ptr<Menu> speaking = Named("Speaking");
        const std::shared_ptr<Menu> silent = Named("Silent");
        // A fresh line in each pass, made from its text alone. It is given before the menu is
        // turned on, so the menu is already tied to the line when ForceOffSubtitles looks at it.
        speaking->speech = std::make_shared<Speech>("Ahoy");
        speaking->TurnOn(false);
        silent->TurnOn(false);
        Menus()->ForceOffSubtitles(c.limit);
        EXPECT_EQ(speaking->IsOn(), c.speakingStaysOn) << static_cast<int>(c.limit);
        EXPECT_EQ(silent->IsOn(), c.silentStaysOn) << static_cast<int>(c.limit);
        // Takes down the menu that BackgroundOnly leaves on, so that no pass hands an open menu to
        // the next. Silent needs no such step, being off after each case.
        speaking->ForceOff(true);
    }
}

// Calls CheckClick directly with each mouse state, so no pointer has to be moved. The press is
// dropped and the release goes through.
TEST_F(PlayerMenusTest, InTouchReleaseModeTheReleaseClicksAndThePressDoesNot)
{
    StartWith(
        R"({"type": "Menu", "id": 0, "title": "Hud", "elements": [{"type": "MenuButton", "ID": 0, "title": "Go"}]},
                 {"type": "Menu", "id": 1, "title": "Icons", "appearType": "OnInteraction", "elements": [
                   {"type": "MenuButton", "ID": 0, "title": "Use"}]})",
        R"({"inputMethod": "TouchScreen", "touchUpWhenPaused": true})");
    std::vector<int> buttons;
    const Subscription click = EventManager::OnMenuElementClick.Subscribe(
        [&](std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int button) { buttons.push_back(button); });
    const std::shared_ptr<Menu> hud = Named("Hud");
    const std::shared_ptr<MenuElement> go = hud->GetElementWithName("Go");
    PlayerMenus::CheckClick(hud, go, 0, MouseState::SingleClick);
    EXPECT_TRUE(buttons.empty());
    PlayerMenus::CheckClick(hud, go, 0, MouseState::LetGo);
    // The release is reported to listeners as a SingleClick, so code that handles clicks need not
    // know about the touch mode.
    EXPECT_EQ(buttons, (std::vector<int>{static_cast<int>(MouseState::SingleClick)}));
    // Scripts' clicks do nothing in that mode.
    PlayerMenus::SimulateClick("Hud", "Go", 0);
    EXPECT_EQ(buttons.size(), 1u);
}

// Shows that a menu marked canClickInCutscene can be steered by axis input while a cutscene holds
// the game, given that the menu manager allows keyboard control then.
TEST_F(PlayerMenusTest, AMenuThatTakesClicksInACutsceneIsDrivenByThePadThen)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Skip", "appearType": "DuringCutscene", "canClickInCutscene": true,
                  "elements": [{"type": "MenuButton", "ID": 0, "title": "One", "isClickable": true},
                               {"type": "MenuButton", "ID": 1, "title": "Two", "isClickable": true}]})",
              R"({"inputMethod": "KeyboardOrController"})");
    VaraZirizev::GetMenuManager()->keyboardControlWhenCutscene = true;
    // A pause of 5 seconds keeps the list running, and so the state at Cutscene, well beyond the
    // few frames this test takes.
    RunList(R"([{"type": "ActionPause", "timeToPause": 5}])");
    RunFrames(2);
    ASSERT_EQ(State(), GameState::Cutscene);
    const std::shared_ptr<Menu> skip = Named("Skip");
    ASSERT_TRUE(skip->IsOn());
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    // Called directly rather than waiting for the frame's own input pass. It must leave an element
    // selected, the first one, as the starting point for the move below.
    input->InputControlMenu(skip);
    ASSERT_TRUE(skip->selected_element);
    EXPECT_EQ(skip->selected_element->title, "One");

    // Minus one on the vertical axis means down, which leads from One to Two in the order in which
    // the elements are listed.
    input->SimulateInputAxis("Vertical", -1);
    input->InputControlMenu(skip);
    EXPECT_EQ(skip->selected_element->title, "Two") << "pushed down to the next button";
}

// The probe's click accepts any mouse state, so if the release on Hud is not reported, it was
// CheckClick that held it back and not the element.
TEST_F(PlayerMenusTest, OutsideTouchReleaseModeOnlyInteractionMenusTakeARelease)
{
    StartWith(
        R"({"type": "Menu", "id": 0, "title": "Hud", "elements": [{"type": "ProbeElement", "ID": 0, "title": "Go"}]},
                 {"type": "Menu", "id": 1, "title": "Icons", "appearType": "OnInteraction", "elements": [
                   {"type": "ProbeElement", "ID": 0, "title": "Use"}]})");
    std::vector<std::string> clicked;
    const Subscription click = EventManager::OnMenuElementClick.Subscribe(
        [&](std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement>, int, int) { clicked.push_back(menu->title); });
    for (const char* title : {"Hud", "Icons"})
    {
        const std::shared_ptr<Menu> menu = Named(title);
        PlayerMenus::CheckClick(menu, menu->elements.front(), 0, MouseState::LetGo);
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"Icons"}));
    // A simulated click does work outside the touch mode, so Hud is added as the second entry.
    PlayerMenus::SimulateClick("Hud", "Go", 0);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Icons", "Hud"}));
}

// No frame is run between a call and its check, so the menu has to be on by the time
// EnableInteractionMenus returns, and off again when CloseInteractionMenus does. The hotspot is
// left empty, which must not keep the menu from opening.
TEST_F(PlayerMenusTest, AnInteractionMenuWithoutAFadeOpensInTheCallThatAsksForIt)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Icons", "appearType": "OnInteraction"})");
    int opened = 0;
    const Subscription open =
        EventManager::OnEnableInteractionMenus.Subscribe([&](Ref<Hotspot>, std::shared_ptr<InvItem>) { ++opened; });
    Menus()->EnableInteractionMenus(Ref<Hotspot>{});
    EXPECT_TRUE(Named("Icons")->IsOn());
    EXPECT_TRUE(Menus()->AreInteractionMenusOn());
    Menus()->CloseInteractionMenus();
    EXPECT_TRUE(Named("Icons")->IsOff());
}

// Needs a player with a detector and a hotspot that the detector does not hold, hence the template
// and the scene. All of it, the settings patch included, is written before StartWith, which is
// called without settings and so keeps that patch.
TEST_F(PlayerMenusTest, AnInteractionMenuClosedAsThePlayerLeavesTheHotspotDoesNotUpdateItsElementsThatFrame)
{
    WriteContent("templates/Hero.json", R"({"name": "Hero", "components": [{"type": "Player"}]})");
    PatchManager("SettingsManager", R"({"player": "templates/Hero.json", "movementMethod": "None",
        "hotspotDetection": "PlayerVicinity", "closeInteractionMenusIfPlayerLeavesVicinity": true})");
    WriteGameScene("Main", R"({"name": "Door", "components": [{"type": "Hotspot"}]},
                              {"name": "Detector", "components": [{"type": "DetectHotspots"}]},
                              {"name": "Entrance", "components": [{"type": "PlayerStart"}]})",
                   R"("defaultPlayerStart": "Entrance")");
    StartWith(R"({"type": "Menu", "id": 0, "title": "Icons", "appearType": "OnInteraction",
                  "elements": [{"type": "ProbeElement", "ID": 0, "title": "Use"}]})");
    // Discards whatever the start has logged.
    TakeWarnings();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    ASSERT_TRUE(player);
    // The detector is joined to the player by hand after the start. The door has not been
    // detected, so for the vicinity rule the player counts as having left it.
    player->hotspotDetector = Find<DetectHotspots>("Detector");

    Menus()->EnableInteractionMenus(Find<Hotspot>("Door"));
    ASSERT_TRUE(Named("Icons")->IsOn());
    // The counter may already have moved in this test or an earlier one, so only its change over
    // the next frame matters.
    const int before = ProbeElement::preDisplays;
    RunFrames(1);
    EXPECT_TRUE(Named("Icons")->IsOff()) << "the door is not in the player's detector";
    EXPECT_EQ(ProbeElement::preDisplays, before) << "the closing frame leaves the elements alone";
}

// Both menus zoom in over one second and differ in zoomElements. Ten frames in, each menu's zoom
// lies between 0 and 1, yet the probe of Plain is drawn at exactly 1 and that of Zoomed at the
// menu's own zoom.
TEST_F(PlayerMenusTest, AZoomingMenuScalesItsElementsOnlyWhenItZoomsThem)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Plain", "transitionType": "Zoom", "fadeSpeed": 1,
                  "elements": [{"type": "ProbeElement", "ID": 0, "title": "A"}]},
                 {"type": "Menu", "id": 1, "title": "Zoomed", "transitionType": "Zoom", "fadeSpeed": 1,
                  "zoomElements": true, "elements": [{"type": "ProbeElement", "ID": 0, "title": "B"}]})");
    for (const auto& [title, scaled] : {std::pair{"Plain", false}, std::pair{"Zoomed", true}})
    {
        SCOPED_TRACE(title);
        Named(title)->TurnOn(true);
        RunFrames(10);
        const float zoom = Named(title)->zoomAmount;
        // The zoom must be strictly between 0 and 1 here. At 1 the two cases would expect the same
        // number, and the check below could not tell them apart.
        ASSERT_GT(zoom, 0.f);
        ASSERT_LT(zoom, 1.f) << "still zooming in";
        EXPECT_FLOAT_EQ(ProbeElement::drawnZoom, scaled ? zoom : 1);
        // Closes this menu before the other opens, since the probes share one drawnZoom and the
        // last one drawn would overwrite it.
        Named(title)->ForceOff(true);
    }
}

// The label is written straight to the field, so no call tells the menu of the change. Growing
// measures itself again each frame and gets wider within one frame; Still keeps the width it had.
TEST_F(PlayerMenusTest, AMenuThatResizesEveryFrameFollowsALabelChangedBehindItsBack)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Still", "enabledOnStart": true, "elements": [
                   {"type": "MenuButton", "ID": 0, "title": "Go", "label": "Go"}]},
                 {"type": "Menu", "id": 1, "title": "Growing", "enabledOnStart": true, "autoSizeEveryFrame": true,
                  "elements": [{"type": "MenuButton", "ID": 0, "title": "Go", "label": "Go"}]})");
    for (const auto& [title, grows] : {std::pair{"Still", false}, std::pair{"Growing", true}})
    {
        SCOPED_TRACE(title);
        const std::shared_ptr<Menu> menu = Named(title);
        const float before = menu->GetRect().width;
        // The static cast does no check of its own. It holds because both menus declare "Go" as a
        // MenuButton in the JSON above.
        std::static_pointer_cast<MenuButton>(menu->GetElementWithName("Go"))->label = "Go a long way round";
        RunFrames(1);
        if (grows)
            EXPECT_GT(menu->GetRect().width, before);
        else
            EXPECT_FLOAT_EQ(menu->GetRect().width, before);
    }
}

// A held press reaches the button when nothing is dragged, or when the drag belongs to an element
// of the same menu. Dragging the Grip of another menu, the player, the camera or a moveable object
// must leave the button alone.
TEST_F(PlayerMenusTest, AHoldThatDragsSomethingElsePassesOverAFrameworkDrawnButton)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Pad", "enabledOnStart": true, "elements": [
                   {"type": "ProbeElement", "ID": 0, "title": "Push", "isClickable": true,
                    "sizeType": "Manual", "slotSize": [10, 10]},
                   {"type": "MenuDrag", "ID": 1, "title": "Handle"}]},
                  {"type": "Menu", "id": 1, "title": "Other", "elements": [{"type": "MenuDrag", "ID": 0,
                   "title": "Grip"}]})",
              R"({"inputMethod": "MouseAndKeyboard"})");
    const std::shared_ptr<Menu> pad = Named("Pad");
    // The slot's rectangle is relative to its menu, so it is first turned into screen position. It
    // is worked out once, as the menu stays where it is throughout the loop.
    const Rect push = pad->GetRectAbsolute(pad->GetElementWithName("Push")->GetSlotRectRelative(0));
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    // Gives null if the title belongs to an element that is not a MenuDrag.
    const auto dragOf = [](const std::shared_ptr<Menu>& menu, const char* title) {
        return std::dynamic_pointer_cast<MenuDrag>(menu->GetElementWithName(title));
    };
    const struct
    {
        DragState drag;
        std::shared_ptr<MenuDrag> element;
        // The number of held presses the probe should have counted after one input pass.
        int held;
    } cases[] = {{DragState::None, nullptr, 1},
                 {DragState::Menu, dragOf(pad, "Handle"), 1},
                 {DragState::Menu, dragOf(Named("Other"), "Grip"), 0},
                 {DragState::Player, nullptr, 0},
                 {DragState::_Camera, nullptr, 0},
                 {DragState::Moveable, nullptr, 0}};
    for (const auto& each : cases)
    {
        ProbeElement::continuousClicks = 0;
        // The pointer counts y from the bottom and the menu's rectangle from the top, hence the
        // subtraction. With a height of 720, a slot centred at y 300 is pointed at with 420.
        input->mousePosition = {push.Center().x, static_cast<float>(Device().ScreenSize().y) - push.Center().y};
        input->mouseState = MouseState::HeldDown;
        input->dragState = each.drag;
        input->activeDragElement = each.element;
        // Called directly after the input fields are set, with no frame in between in which the
        // input's own update could write over them.
        Menus()->CheckForInput();
        EXPECT_EQ(ProbeElement::continuousClicks, each.held) << "drag state " << static_cast<int>(each.drag);
    }
    input->activeDragElement = nullptr;
}

// Each case is an arrival at the slot: the pointer is first placed elsewhere, then moved onto it
// with the case's drag state. The hover sound must play with no drag and stay silent while the
// player or the camera is being dragged.
TEST_F(PlayerMenusTest, ASlotSoundsAsThePointerComesToItUnlessAHoldDragsSomethingPast)
{
    WriteContent("sound/tick.wav", WavFile(0.01f));
    // The speaker is named as the scene's defaultSound, and with playOnAwake off it is silent
    // until a hover plays something through it.
    WriteGameScene("Main", R"({"name": "Speaker", "components": [{"type": "AudioSource", "playOnAwake": false},
                                                               {"type": "Sound"}]})",
                   R"("defaultSound": "Speaker")");
    StartWith(R"({"type": "Menu", "id": 0, "title": "Pad", "enabledOnStart": true, "elements": [
                   {"type": "ProbeElement", "ID": 0, "title": "Push", "isClickable": true, "sizeType": "Manual",
                    "slotSize": [10, 10], "hoverSound": "sound/tick.wav"}]})",
              R"({"inputMethod": "MouseAndKeyboard"})");
    const std::shared_ptr<Menu> pad = Named("Pad");
    const Rect push = pad->GetRectAbsolute(pad->GetElementWithName("Push")->GetSlotRectRelative(0));
    const float height = static_cast<float>(Device().ScreenSize().y);
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    const Ref<Engine::AudioSource> speaker = Find<Engine::AudioSource>("Speaker");
    const struct
    {
        DragState drag;
        bool sounds;
    } cases[] = {{DragState::None, true}, {DragState::Player, false}, {DragState::_Camera, false}};
    for (const auto& each : cases)
    {
        input->dragState = DragState::None;
        // Puts the pointer in the bottom left corner, away from the centred menu, and runs a pass
        // so that the slot is no longer the hovered one. Without this the second case would find
        // the pointer already there, and its silence would prove nothing.
        input->mousePosition = {2, 2};
        Menus()->UpdateAllMenus();
        // Cuts off a tick left over from the case before, which could otherwise be taken for a
        // sound of this one.
        speaker->Stop();
        input->mousePosition = {push.Center().x, height - push.Center().y};
        input->dragState = each.drag;
        Menus()->UpdateAllMenus();
        // Passing zero asks after the voices without moving the sound on, so even the very short
        // tick has not ended by the time it is checked.
        EXPECT_EQ(speaker->UpdateVoices(0), each.sounds) << "drag state " << static_cast<int>(each.drag);
    }
    input->dragState = DragState::None;
}

// Two menus share the title Twin, and B is in the second only. A lookup that stopped at the first
// menu of that title would miss it.
TEST_F(PlayerMenusTest, LookupsWarnOfWhatIsMissingAndSearchEveryMenuOfATitle)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Twin", "elements": [{"type": "MenuButton", "title": "A"}]},
                 {"type": "Menu", "id": 1, "title": "Twin", "elements": [{"type": "MenuButton", "title": "B"}]})");
    EXPECT_EQ(PlayerMenus::GetElementWithName("Twin", "B"), PlayerMenus::GetMenus()[1]->elements[0]);
    EXPECT_FALSE(PlayerMenus::GetMenuWithName("Nowhere"));
    EXPECT_FALSE(PlayerMenus::GetElementWithName("Twin", "C"));
    // A superset match lets other warnings be present; the two named here must both be among them.
    EXPECT_THAT(TakeWarnings(),
                testing::IsSupersetOf({testing::HasSubstr("Couldn't find menu with the name 'Nowhere'"),
                                       testing::HasSubstr("Couldn't find menu element 'C' in a menu named 'Twin'")}));
}

// Goes from the menu to an empty corner, so a result kept from an earlier frame would show as a
// wrong true.
TEST_F(PlayerMenusTest, TheMenuUnderThePointerIsFoundAfreshEachFrame)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Hud", "enabledOnStart": true, "sizeType": "Manual",
                  "manualSize": [20, 20]})");
    // Sends the move in as a device event, so it passes through the platform's input like a real
    // one and needs frames to arrive.
    const auto pointTo = [&](Vector2 position) {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved, .position = position});
        RunFrames(2);
    };
    // The centre is the same whether y runs up or down, so no conversion is needed to hit the
    // centred menu.
    const Vector2 centre(static_cast<float>(Device().ScreenSize().x) / 2,
                         static_cast<float>(Device().ScreenSize().y) / 2);
    pointTo(centre);
    EXPECT_TRUE(Menus()->IsMouseOverMenu());
    pointTo({2, 2});
    EXPECT_FALSE(Menus()->IsMouseOverMenu());
}

} // namespace

namespace
{

/// An engine-UI menu on a canvas of the scene, whose panel spans the top 100 pixels of the screen.
class EngineUiMenuTest : public PlayerMenusTest
{
public:
    // The menu finds its parts through the ConstantID components: canvasID 100 is the canvas
    // object and rectTransformID 101 the panel, so the numbers in the two strings must agree. The
    // panel is anchored to both top corners with its pivot at the top, so it is as wide as the
    // canvas and hangs 100 units down.
    void StartWithCanvas()
    {
        WriteGameScene("Main", R"({"name": "PauseCanvas", "components": [{"type": "RectTransform"},
              {"type": "Canvas"}, {"type": "CanvasGroup"}, {"type": "ConstantID", "constantID": 100}],
            "children": [{"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
              "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 100]}, {"type": "ConstantID", "constantID": 101}]}]})");
        StartWith(R"({"type": "Menu", "id": 0, "title": "Pause", "menuSource": "EngineUiInScene", "canvasID": 100,
                      "rectTransformID": 101, "uiTransitionType": "CanvasGroupFade", "fadeSpeed": 0.5,
                      "pauseWhenEnabled": true})");
    }
};

TEST_F(EngineUiMenuTest, AMenuOnASceneCanvasBindsToItAndShowsItOnlyWhileOn)
{
    StartWithCanvas();
    const std::shared_ptr<Menu> pause = Named("Pause");
    // Checked together and fatally, as the lines below read through these pointers.
    ASSERT_TRUE(pause && pause->runtimeCanvas && pause->rectTransform && pause->canvasGroup);
    const Ref<GameObject> canvasObject = Find("PauseCanvas");
    EXPECT_FALSE(canvasObject->ActiveSelf());
    // An engine-UI menu brings the one event system of the menus.
    EXPECT_TRUE(Menus()->EventSystem());
    EXPECT_EQ(Menus()->EventSystem()->GetGameObject()->Name(), "EventSystem");

    // The pointer comes y down; the panel's rectangle answers for the hidden canvas too.
    EXPECT_TRUE(pause->IsPointInside({640, 50}));
    EXPECT_FALSE(pause->IsPointInside({640, 670}));
    // Asking for the rectangle must not leave the canvas active, or merely testing the pointer
    // would make the menu appear.
    EXPECT_FALSE(canvasObject->ActiveSelf());

    Time::SetScale(0);
    pause->TurnOn(true);
    // The canvas object is switched on in the call itself, before any frame; the fade then only
    // changes how opaque the group is.
    EXPECT_TRUE(canvasObject->ActiveSelf());
    RunFor(0.25f);
    // The group's alpha follows the fade: 0.25 s of 0.5 s gives about half, with the clock's scale
    // at zero.
    EXPECT_NEAR(pause->canvasGroup->alpha, 0.5f, 0.1f);
    RunFor(0.35f);
    EXPECT_EQ(pause->canvasGroup->alpha, 1);
    EXPECT_EQ(State(), GameState::Paused);

    pause->TurnOff(false);
    EXPECT_FALSE(canvasObject->ActiveSelf());
    EXPECT_EQ(State(), GameState::Normal);
}

} // namespace

namespace
{

// The box is taken for typing without being clicked, as its menu is on from the start. It must
// also be let go in the same call that turns the menu off, or later keys would still go into
// hidden text.
TEST_F(PlayerMenusTest, TheShownTextBoxTakesTypedKeysUntilItsMenuTurnsOff)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Name", "enabledOnStart": true, "elements": [
                   {"type": "MenuInput", "ID": 0, "title": "Entry", "label": "", "isClickable": true}]})");
    RunFrame();
    const std::shared_ptr<Menu> menu = Named("Name");
    ASSERT_TRUE(Menus()->SelectedInputBox());
    using Engine::DeviceEvent;
    // A typed letter comes as a key event and a text event, and both are sent here.
    Device().Inject({.kind = DeviceEvent::Kind::Key, .key = Engine::KeyCode::B, .down = true});
    Device().Inject({.kind = DeviceEvent::Kind::Text, .text = "b"});
    Device().Inject({.kind = DeviceEvent::Kind::Key, .key = Engine::KeyCode::B, .down = false});
    RunFrame();
    Device().Inject({.kind = DeviceEvent::Kind::Key, .key = Engine::KeyCode::O, .down = true});
    Device().Inject({.kind = DeviceEvent::Kind::Text, .text = "o"});
    RunFrame();
    // The label started empty, and the letters sent in two separate frames are added in order:
    // "b", then "bo".
    EXPECT_EQ(Menus()->SelectedInputBox()->label, "bo");

    menu->TurnOff(false);
    EXPECT_FALSE(Menus()->SelectedInputBox());
}

} // namespace

namespace
{

// The menu in the list serves as the pattern from which a copy is made for each line, so it stays
// off itself while its copies show. Two lines give two copies, and each line is tied to one of
// them.
TEST_F(PlayerMenusTest, APerLineSubtitleMenuShowsOneCopyForEachLineUntilItEndsButNotWhilePaused)
{
    WriteGameScene("Main", R"({"name": "Sailor", "components": [{"type": "NPC"}]},
                              {"name": "Guard", "components": [{"type": "NPC"}]})");
    StartWith(std::string(fadingPause) + R"(, {"type": "Menu", "id": 1, "title": "Subtitles",
                 "appearType": "WhenSpeechPlays", "oneMenuPerSpeech": true, "forceSubtitles": true})");
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    const std::shared_ptr<Speech> first = dialog->StartDialog(Find<Char>("Sailor"), "Ahoy there.", true);
    const std::shared_ptr<Speech> second = dialog->StartDialog(Find<Char>("Guard"), "Who goes there?", true);
    RunFrame();
    ASSERT_EQ(Menus()->DupSpeechMenus().size(), 2u);
    EXPECT_TRUE(Named("Subtitles")->IsOff()) << "the copy kept for duplicating never shows";
    for (const std::shared_ptr<Menu>& duplicate : Menus()->DupSpeechMenus())
        EXPECT_TRUE(duplicate->IsOn());
    EXPECT_EQ(Menus()->GetMenusAssignedToSpeech(first).size(), 1u);

    Named("Pause")->TurnOn(false);
    // The line ends while the game is paused. Its copy must remain for now, so that the count is
    // still two after two frames.
    dialog->KillDialog(first);
    RunFrames(2);
    EXPECT_EQ(Menus()->DupSpeechMenus().size(), 2u) << "not removed while paused";

    Named("Pause")->TurnOff(false);
    RunFrames(2);
    // Once the pause is lifted the ended line's copy is removed, and the one left over belongs to
    // the second speaker.
    ASSERT_EQ(Menus()->DupSpeechMenus().size(), 1u);
    EXPECT_EQ(Menus()->DupSpeechMenus().front()->speech, second);
}

} // namespace

namespace
{

// The click on Restart replaces all the menus while the input pass is still going through the old
// ones. The pass must finish without crashing and without giving the same press to a new menu, so
// a single click is counted.
TEST_F(PlayerMenusTest, AClickThatBuildsTheMenusAnewLeavesThePassWhole)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Pause", "pauseWhenEnabled": true, "elements": [
                   {"type": "ProbeElement", "ID": 0, "title": "Restart", "isClickable": true, "rebuildsMenus": true},
                   {"type": "ProbeElement", "ID": 1, "title": "Other", "isClickable": true}]})",
              R"({"inputMethod": "KeyboardOrController"})");
    int clicks = 0;
    const Subscription click = EventManager::OnMenuElementClick.Subscribe(
        [&](std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int) { ++clicks; });
    bool pressed = false;
    const Subscription press = VaraZirizev::GetPlayerInput()->InputGetButtonDownDelegate.Subscribe(
        [&](std::string_view name) { return pressed && name == "InteractionA"; });

    // Holding the old menu keeps its memory in use, so the new one cannot be given the same
    // address and the comparison below is meaningful.
    const std::shared_ptr<Menu> before = Named("Pause");
    before->TurnOn(false);
    before->Select("Restart", 0);
    // Past the click delay that the scene's start sets.
    RunFrames(10);
    pressed = true;
    RunFrame();
    // The press lasts one frame. The two frames after it would show a second click or a fault left
    // behind by the rebuild.
    pressed = false;
    RunFrames(2);

    EXPECT_EQ(clicks, 1);
    const std::shared_ptr<Menu> after = Named("Pause");
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    // The menus built anew start from their own settings: Pause is off again, and so the game is
    // no longer paused.
    EXPECT_TRUE(after->IsOff());
    EXPECT_EQ(State(), GameState::Normal);
}

} // namespace

namespace
{

// Checks the layout twice, once from the rectangles and once from the pixels drawn. The expected
// centre of 640 by 360 is the middle of a 1280 by 720 screen.
TEST_F(PlayerMenusTest, AFrameworkDrawnMenuIsCentredAndStacksItsButtonsInsideIt)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Pause", "enabledOnStart": true, "elements": [
                   {"type": "MenuButton", "ID": 0, "title": "Resume", "label": "Resume", "isClickable": true},
                   {"type": "MenuButton", "ID": 1, "title": "Save", "label": "Save game", "isClickable": true},
                   {"type": "MenuButton", "ID": 2, "title": "Quit", "label": "Quit", "isClickable": true}]})");
    const std::shared_ptr<Menu> pause = Named("Pause");
    pause->backgroundTexture = Engine::Assets::Create<Engine::Texture>(4, 4, Engine::Color{0.2f, 0.2f, 0.6f, 1});
    (void)Device().Renderer();
    RunFrames(2);

    const Rect rect = pause->GetRect();
    EXPECT_NEAR(rect.Center().x, 640, 1);
    EXPECT_NEAR(rect.Center().y, 360, 1);
    // Starts at the menu's top edge, so the first button is checked against the menu and each
    // later one against the bottom of the button before it.
    float lastBottom = rect.y;
    for (const char* title : {"Resume", "Save", "Quit"})
    {
        const Rect slot = pause->GetRectAbsolute(pause->GetElementWithName(title)->GetSlotRectRelative(0));
        EXPECT_GE(slot.y, lastBottom) << title;
        EXPECT_LE(slot.YMax(), rect.YMax()) << title;
        EXPECT_GE(slot.x, rect.x) << title;
        EXPECT_LE(slot.XMax(), rect.XMax()) << title;
        lastBottom = slot.YMax();
    }

    const Engine::CapturedImage image = Engine::Capture::Frame();
    ASSERT_FALSE(image.IsEmpty());
    // Two pixels in from the bottom left corner, clear of the label text, so the colour there is
    // the background's: a blue of 0.6. Four pixels to the left of the menu there must be next to
    // none.
    const Engine::Color inside = image.At(static_cast<int>(rect.x) + 2, static_cast<int>(rect.YMax()) - 2);
    EXPECT_NEAR(inside.b, 0.6f, 0.05f);
    EXPECT_LT(image.At(static_cast<int>(rect.x) - 4, 360).b, 0.1f);
}

} // namespace

namespace
{

// Compares the same pixel before and after the pointer comes to the slot. The highlight is red at
// 0.9, so less than 0.5 means it is not drawn and more than 0.8 means that it is.
TEST_F(PlayerMenusTest, TheSlotUnderThePointerLiesOnItsElementsHighlight)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Hud", "enabledOnStart": true, "elements": [
                   {"type": "MenuButton", "ID": 0, "title": "Go", "label": "Go", "isClickable": true}]})");
    const std::shared_ptr<Menu> hud = Named("Hud");
    const std::shared_ptr<MenuElement> button = hud->GetElementWithName("Go");
    button->highlightTexture = Engine::Assets::Create<Engine::Texture>(4, 4, Engine::Color{0.9f, 0.1f, 0.1f, 1});
    (void)Device().Renderer();
    RunFrames(2);
    const Rect slot = hud->GetRectAbsolute(button->GetSlotRectRelative(0));
    // A corner of the slot: the label's text sits in its middle. The capture is y down, as GUI pixels are.
    const auto cornerRed = [&] {
        const Engine::CapturedImage image = Engine::Capture::Frame();
        return image.At(static_cast<int>(slot.x) + 1, static_cast<int>(slot.y) + 1).r;
    };
    EXPECT_LT(cornerRed(), 0.5f) << "not highlighted while the pointer is elsewhere";

    const float screenHeight = static_cast<float>(Device().ScreenSize().y);
    // The event's position runs y up while the slot is y down, so y is turned over before it is
    // sent.
    Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved,
                     .position = {slot.Center().x, screenHeight - slot.Center().y}});
    RunFrames(2);
    EXPECT_GT(cornerRed(), 0.8f);
}

// The two menus share their subtitle settings and differ in moveWithCharacter, which is true
// unless set otherwise, so one line of speech gives two copies to compare.
TEST_F(PlayerMenusTest, ASubtitleMenuFollowsItsSpeakerOnlyWhenItMovesWithHim)
{
    WriteGameScene("Main", R"({"name": "Sailor", "position": [2, 0, 0], "components": [{"type": "NPC"}]})");
    // Holds bare JSON fields without braces or an outer comma, to be put into both menu objects;
    // the text around it has to supply these.
    const std::string subtitles = R"("appearType": "WhenSpeechPlays", "oneMenuPerSpeech": true, "forceSubtitles": true,
                                     "positionType": "AboveSpeakingCharacter")";
    StartWith(R"({"type": "Menu", "id": 0, "title": "Following", )" + subtitles + R"(},
                 {"type": "Menu", "id": 1, "title": "Staying", "moveWithCharacter": false, )" +
              subtitles + "}");
    const Ref<Char> sailor = Find<Char>("Sailor");
    const std::shared_ptr<Speech> line = VaraZirizev::GetDialog()->StartDialog(sailor, "Ahoy there.", true);
    RunFrames(2);
    // These are the copies made for the line, not the two menus of the list, which never show.
    const std::vector<std::shared_ptr<Menu>> shown = Menus()->GetMenusAssignedToSpeech(line);
    ASSERT_EQ(shown.size(), 2u);
    std::vector<float> before;
    before.reserve(shown.size());
    for (const std::shared_ptr<Menu>& menu : shown)
        before.push_back(menu->GetRect().Center().x);

    // Moves the speaker from x 2 to x -2. The following menu's centre must go left by more than 10
    // pixels, while the other's must not change at all.
    sailor->GetTransform()->SetPosition({-2, 0, 0});
    RunFrames(2);
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        SCOPED_TRACE(shown[i]->title);
        if (shown[i]->moveWithCharacter)
            EXPECT_LT(shown[i]->GetRect().Center().x, before[i] - 10);
        else
            EXPECT_FLOAT_EQ(shown[i]->GetRect().Center().x, before[i]);
    }
}

// Any conversation locks saving when gameplay is not allowed beside it. When it is allowed, only a
// timed one does, so the untimed case expects no lock.
TEST_F(PlayerMenusTest, SavingIsLockedByConversationsAndByHand)
{
    struct Case
    {
        bool allowGameplay;
        bool timed;
        // The warning expected in the log, or null where saving should be possible; being null is
        // also what marks the expected answer.
        const char* message;
    };
    const Case cases[] = {{false, false, "Cannot save at this time - a Conversation is active."},
                          {true, true, "Cannot save at this time - a timed Conversation is active."},
                          {true, false, nullptr}};
    for (const Case& c : cases)
    {
        WriteGameScene("Main", R"({"name": "Chat", "components": [{"type": "Conversation"}]})");
        // The game is started anew for each case, because the setting is patched in before the
        // start.
        StartWith(std::string(fadingPause),
                  std::string(R"({"allowGameplayDuringConversations": )") + (c.allowGameplay ? "true" : "false") + "}");
        const Ref<Conversation> chat = Find<Conversation>("Chat");
        chat->isTimed = c.timed;
        // Set directly, without starting the conversation by way of the game. That is enough for
        // the state to become DialogOptions without a frame.
        VaraZirizev::GetPlayerInput()->activeConversation = chat;
        ASSERT_EQ(State(), GameState::DialogOptions);
        // Drops what the start has logged, so the warning found below comes from asking about the
        // save.
        TakeWarnings();
        EXPECT_EQ(PlayerMenus::IsSavingLocked(nullptr, true), c.message != nullptr) << c.message;
        if (c.message)
        {
            EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(c.message)));
        }
        // Lets go of the conversation before the game that owns it is stopped.
        VaraZirizev::GetPlayerInput()->activeConversation = {};
        Stop();
    }

    StartWith(std::string(fadingPause));
    Menus()->SetManualSaveLock(true);
    EXPECT_TRUE(PlayerMenus::IsSavingLocked(nullptr, true));
    EXPECT_THAT(TakeWarnings(),
                testing::Contains(testing::HasSubstr("Cannot save at this time - saving has been manually locked.")));
    // The lock is a plain switch: set back to false, with no conversation active, it leaves saving
    // open again.
    Menus()->SetManualSaveLock(false);
    EXPECT_FALSE(PlayerMenus::IsSavingLocked());
}

} // namespace

namespace
{

// The closing list belongs to the turning off, not to the end of the fade. It runs as the fade
// begins, a second TurnOff during the fade changes nothing, and a ForceOff that ends the fade
// early must not run it again.
TEST_F(PlayerMenusTest, TheTurnOffListRunsOnceForATurnOffEvenWhenAForceOffCutsTheFadeShort)
{
    WriteContent("lists/Closed.json",
                 R"({"type": "ActionListAsset", "actions": [{"type": "ActionComment", "commentText": "Closed"}]})");
    StartWith(R"({"type": "Menu", "id": 0, "title": "Pause", "pauseWhenEnabled": true, "fadeSpeed": 0.5,
                  "transitionType": "Fade", "actionListOnTurnOff": "lists/Closed.json"})");
    // The list logs "Closed" through its comment action. TakeInfos empties the log, so each call
    // counts only the runs since the one before, and must be made once per step.
    const auto closings = [&] {
        int count = 0;
        for (const std::string& info : TakeInfos())
            count += info.find("Closed") != std::string::npos ? 1 : 0;
        return count;
    };
    const std::shared_ptr<Menu> pause = Named("Pause");
    pause->TurnOn(false);
    pause->TurnOff(true);
    pause->TurnOff(true);
    RunFrame();
    EXPECT_EQ(closings(), 1);
    pause->ForceOff();
    RunFrame();
    EXPECT_EQ(closings(), 0);
    // The second TurnOff adds no event, while the ForceOff adds its own, marked as instant, even
    // though it runs no list.
    EXPECT_EQ(turns, (std::vector<std::string>{"+Pause!", "-Pause", "-Pause!"}));

    // Off at once, it runs; locked off by a load, it does not.
    pause->TurnOn(false);
    pause->TurnOff(false);
    RunFrame();
    EXPECT_EQ(closings(), 1);
    pause->TurnOn(false);
    MainData loaded;
    loaded.menuLockData = "0:True";
    Menus()->LoadMainData(loaded);
    RunFrame();
    EXPECT_EQ(closings(), 0);
    EXPECT_FALSE(pause->IsEnabled());
}

} // namespace

namespace
{

// The point tried is the top left of the screen, which lies outside the centred menu, so it should
// be brought to the menu's own top left corner.
TEST_F(PlayerMenusTest, ACursorLimitedToAMenuStaysInsideItsRectangle)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Map", "enabledOnStart": true, "sizeType": "Manual",
                  "manualSize": [20, 20]})");
    const std::shared_ptr<Menu> map = Named("Map");
    VaraZirizev::GetPlayerCursor()->SetLimitCursorToMenu(map);
    const Rect rect = map->GetRect();
    // The cursor runs y up, the menu's rectangle y down.
    const Vector2 limited = VaraZirizev::GetMainCamera()->LimitToAspect({0, 719});
    // Both edges act at once: x rises from 0 to the menu's left side, and y falls from 719 to 720
    // minus the menu's top.
    EXPECT_EQ(limited, Vector2(rect.x, 720 - rect.y));
    const Vector2 inside(rect.Center().x, 720 - rect.Center().y);
    // A point already within the rectangle must come back unchanged.
    EXPECT_EQ(VaraZirizev::GetMainCamera()->LimitToAspect(inside), inside);
}

} // namespace

namespace
{

// The menu follows the inventory's selection by itself; the test never turns it on or off. One
// frame after each change is enough, as the menu has no fade.
TEST_F(PlayerMenusTest, AMenuForTheSelectedItemShowsWhileOneIsSelected)
{
    StartWith(R"({"type": "Menu", "id": 0, "title": "Item", "appearType": "WhileInventorySelected"})");
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    auto item = std::make_shared<InvInstance>(std::make_shared<InvItem>(), 1);
    inventory->SelectItem(item, SelectItemMode::Use);
    RunFrame();
    EXPECT_TRUE(Named("Item")->IsOn());
    inventory->SetNull();
    RunFrame();
    EXPECT_TRUE(Named("Item")->IsOff());
}

} // namespace

namespace
{

// The canvas is made from a template rather than found in a scene, so it has to exist once the
// game has started and must outlast the scene that was active then.
TEST_F(PlayerMenusTest, AMenuFromACanvasTemplateMakesItsCanvasOnceAndKeepsItAcrossScenes)
{
    WriteContent("ui/PauseCanvas.json", R"({"name": "PauseCanvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}, {"type": "CanvasGroup"}],
        "children": [{"name": "Panel", "components": [{"type": "RectTransform"},
                                                      {"type": "ConstantID", "constantID": 7}]}]})");
    // Written before the start, so that it can be found in the build by its name further down.
    WriteGameScene("Cellar");
    StartWith(R"({"type": "Menu", "id": 0, "title": "Pause", "menuSource": "EngineUiPrefab",
                  "canvas": "ui/PauseCanvas.json", "rectTransformID": 7, "pauseWhenEnabled": true})");
    const std::shared_ptr<Menu> pause = Named("Pause");
    const Ref<Engine::Canvas> canvas = pause->RuntimeCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->GetGameObject()->Name(), "PauseCanvas");
    EXPECT_FALSE(canvas->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(pause->rectTransform);

    ASSERT_TRUE(Engine::Scenes::Load(Engine::Scenes::IndexInBuild("Cellar")));
    RunFrames(3);
    ASSERT_EQ(Engine::Scenes::Active()->Name(), "Cellar");
    // The very same canvas, not an equal one: a second copy made for the new scene would fail
    // here.
    EXPECT_EQ(pause->RuntimeCanvas(), canvas);
    // Shows that the kept canvas is still tied to its menu, and that the menu still pauses the
    // game in the new scene.
    pause->TurnOn(false);
    EXPECT_TRUE(canvas->GetGameObject()->ActiveSelf());
    EXPECT_EQ(State(), GameState::Paused);
}

} // namespace

namespace
{

// The old canvas has a component that answers changes of the playable area. Were the canvas still
// there after the rebuild, it would look for a menu that is gone and log a warning.
TEST_F(PlayerMenusTest, ACanvasLeftBehindByMenusBuiltAnewNoLongerLooksForItsMenu)
{
    // A subtitle still showing as the game restarts at the title with its menus built anew.
    WriteContent("ui/LineCanvas.json", R"({"name": "LineCanvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "CanvasGroup"},
        {"type": "AutoCorrectUIDimensions", "minAnchorPoint": [0.5, 0], "maxAnchorPoint": [0.5, 0]}],
        "children": [{"name": "Panel", "components": [{"type": "RectTransform"},
                                                      {"type": "ConstantID", "constantID": 7}]}]})");
    StartWith(R"({"type": "Menu", "id": 0, "title": "Line", "menuSource": "EngineUiPrefab",
                  "canvas": "ui/LineCanvas.json", "rectTransformID": 7})");
    // Held through the rebuild, so the old canvas must be removed by the rebuild itself and not by
    // the last pointer to its menu going away.
    const std::shared_ptr<Menu> line = Named("Line");
    line->TurnOn(false);
    RunFrames(2);
    const Ref<Engine::Canvas> old = line->RuntimeCanvas();
    ASSERT_TRUE(old && old->GetGameObject()->ActiveInHierarchy());
    // The log has to be empty at this point, so that any warning found later can be put down to
    // the rebuild or the event after it.
    ASSERT_THAT(Warnings(), testing::IsEmpty());

    Menus()->RebuildMenus();
    // Sends the event that a canvas left behind would react to.
    VaraZirizev::GetEventManager()->Call_OnUpdatePlayableScreenArea();
    RunFrames(2);
    EXPECT_THAT(Warnings(), testing::IsEmpty());
    // A Ref turns false once its object is destroyed, so this checks the object and not just the
    // variable.
    EXPECT_FALSE(old) << "the old canvas goes with its menu";
    ASSERT_TRUE(Named("Line")->RuntimeCanvas());
    EXPECT_NE(Named("Line")->RuntimeCanvas(), old);
}

// Walks through the states in one run: three menus show in normal play, none while paused, the
// three again afterwards, and in a cutscene just the two made for it. No menu but Pause is
// switched by hand.
TEST_F(PlayerMenusTest, MenusThatFollowTheGameStateShowInTheirStates)
{
    StartWith(std::string(fadingPause) + R"(,
        {"type": "Menu", "id": 1, "title": "DuringGameplay", "appearType": "DuringGameplay"},
        {"type": "Menu", "id": 2, "title": "ExceptWhenPaused", "appearType": "ExceptWhenPaused"},
        {"type": "Menu", "id": 3, "title": "DuringCutscene", "appearType": "DuringCutscene"},
        {"type": "Menu", "id": 4, "title": "DuringGameplayAndConversations",
         "appearType": "DuringGameplayAndConversations"})");
    // Leaves Pause out, as the test turns that one on itself, and lists the rest in the order in
    // which they were defined.
    const auto shown = [&] {
        std::vector<std::string> on;
        for (const std::shared_ptr<Menu>& menu : PlayerMenus::GetMenus())
            if (menu->IsOn() && menu->title != "Pause")
                on.push_back(menu->title);
        return on;
    };
    RunFrame();
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"DuringGameplay", "ExceptWhenPaused", "DuringGameplayAndConversations"}));

    Named("Pause")->TurnOn(false);
    RunFrame();
    EXPECT_TRUE(shown().empty());
    Named("Pause")->TurnOff(false);
    RunFrame();
    EXPECT_EQ(shown().size(), 3u);

    RunList(R"([{"type": "ActionPause", "timeToPause": 1}])");
    RunFrame();
    ASSERT_EQ(State(), GameState::Cutscene);
    EXPECT_EQ(shown(), (std::vector<std::string>{"ExceptWhenPaused", "DuringCutscene"}));
}

} // namespace

namespace
{

// Moves a real pointer over a collider, so the camera, the hotspot detection and the menu all have
// to agree. The collider is 4 by 4 around the origin: (0, 0) hits it and (20, 20) misses.
TEST_F(PlayerMenusTest, AHotspotMenuShowsWhileThePointerIsOverAHotspot)
{
    WriteGameScene("Main", R"({"name": "Door", "components": [{"type": "BoxCollider2D", "size": [4, 4]},
                                 {"type": "Hotspot", "hotspotName": "Oak door"}]})");
    StartWith(R"({"type": "Menu", "id": 0, "title": "Label", "appearType": "OnHotspot"})");
    RunFrames(6);
    const auto pointTo = [&](Vector3 world) {
        const Vector3 screen = VaraZirizev::GetMainCamera()->Camera()->WorldToScreenPoint(world);
        // The camera's screen point runs y up as the device's pointer does, so it is passed on
        // without turning y over.
        Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved, .position = {screen.x, screen.y}});
        RunFrames(2);
    };
    pointTo({0, 0, 0});
    ASSERT_TRUE(VaraZirizev::GetPlayerInteraction()->GetActiveHotspot());
    EXPECT_EQ(Menus()->GetHotspotLabel(), "Oak door");
    EXPECT_TRUE(Named("Label")->IsOn());
    pointTo({20, 20, 0});
    EXPECT_TRUE(Named("Label")->IsOff());
}

} // namespace
