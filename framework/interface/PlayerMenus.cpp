/*
 * Keeps the run-time copies of the game's menus and does the work that spans them: building,
 * cross-fading, interaction menus, subtitles, text input, selection and saving. RebuildMenus
 * copies the manager's menus into `menus`, AssignSpeechToMenu adds a duplicate per line of speech
 * to `dupSpeechMenus`, and RegisterCustomMenu takes menus made elsewhere into `customMenus`. The
 * static functions reach the live instance through VaraZirizev, and lookups by name report an
 * error while the manager's menus have not been copied yet. Work that must wait for a frame or a
 * fade runs in tasks held by members. SaveMainData and LoadMainData share one text format, so they
 * must change together.
 */
#include "framework/interface/PlayerMenus.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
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
#include "framework/interface/OptionalMouseInputModule.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/SpeechManager.h"
#include "framework/interface/menus/MenuCrafting.h"
#include "framework/interface/menus/MenuGraphic.h"
#include "framework/interface/menus/MenuInput.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/interface/menus/MenuJournal.h"
#include "framework/save/MainData.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

#include <charconv>

namespace Ovix
{

namespace
{

using MenuList = std::vector<std::shared_ptr<Menu>>;

// Without a state handler the game counts as being in normal play, so callers need no null check
// of their own.
GameState CurrentGameState()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler ? stateHandler->GetGameState() : GameState::Normal;
}

/// Whether the menu manager holds menus that have not been copied yet.
bool MenusAreMissing(const MenuList& menus)
{
    // An empty list alone is no error, as a game may define no menus; it is one only when the
    // manager has some to copy.
    const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager();
    return menus.empty() && menuManager && !menuManager->menus.empty();
}

// The whole text must be a number: "12" gives 12, while "12a", an empty text and a value too large
// for an int give nothing. A leading minus is accepted.
std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Anything other than "true" in any casing is false, including an empty or damaged value. It
// therefore reads back the "True" and "False" written by BoolText.
bool ParseBool(std::string_view text)
{
    return Text::EqualsIgnoringCase(text, "true");
}

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

/// Calls `visit` on each record of `text` split by `separator`; an empty text has none.
template <class Visit>
void ForEachRecord(std::string_view text, char separator, Visit&& visit)
{
    // "a|b" visits "a" and "b". A separator at the very end adds no empty record, since the
    // remaining text is then empty, but "a||b" does visit an empty one in the middle. `visit` gets
    // views into `text`, which must outlive the call.
    while (!text.empty())
    {
        const std::size_t end = text.find(separator);
        visit(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

/// Splits "key:value" at its first colon.
bool SplitPair(std::string_view record, char separator, std::string_view& key, std::string_view& value)
{
    // Only the first separator splits, so the value may contain more of them: "3:7:pages" becomes
    // "3" and "7:pages". This lets LoadMainData split a journal record twice. Without a separator,
    // `key` and `value` are left untouched.
    const std::size_t colon = record.find(separator);
    if (colon == std::string_view::npos)
        return false;
    key = record.substr(0, colon);
    value = record.substr(colon + 1);
    return true;
}

/// `name` with its tokens expanded into `storage`; a name without "[" is used as it is, at no cost.
std::string_view ExpandTokens(std::string_view name, std::string& storage)
{
    // The result points into either `name` or `storage`, so the caller must keep both alive for as
    // long as it uses the view.
    if (name.find('[') == std::string_view::npos)
        return name;
    storage = AdvGame::ConvertTokens(std::string(name));
    return storage;
}

void DestroyCanvasOf(const Menu& menu)
{
    if (!menu.runtimeCanvas)
        return;
    // Put out at once: until the end of the frame it would still answer events, and look for a menu that is gone.
    const Ref<Engine::GameObject> canvas = menu.runtimeCanvas->GetGameObject();
    canvas->SetActive(false);
    Engine::Destroy(canvas);
}

} // namespace

PlayerMenus::PlayerMenus() = default;
PlayerMenus::~PlayerMenus() = default;

// Set-up.

void PlayerMenus::OnInitPersistentEngine()
{
    RebuildMenus(nullptr);
}

// Replaces all of `menus` with fresh copies of the manager's. A null argument means the current
// manager; if there is none either, the list ends up empty and the steps after the copying still
// run. Pointers to the old menus held elsewhere stay valid but no longer refer to anything in the
// list.
void PlayerMenus::RebuildMenus(MenuManager* menuManager)
{
    // Declared outside the block so that the reference lives as long as the raw pointer taken from
    // it.
    Ref<MenuManager> sceneManager;
    if (!menuManager)
    {
        sceneManager = VaraZirizev::GetMenuManager();
        menuManager = sceneManager.Get();
    }

    // Destroys the canvases this object had instantiated from prefabs. Canvases placed in the
    // scene are left alone, since the new copies look for them again, and a menu that gets
    // duplicated has no canvas loaded for itself below.
    for (const std::shared_ptr<Menu>& menu : menus)
        if (menu && menu->menuSource == MenuSource::EngineUiPrefab && !menu->GetsDuplicated())
            DestroyCanvasOf(*menu);
    menus = {};

    if (menuManager)
    {
        menuManager->Upgrade();
        pauseTexture = menuManager->pauseTexture;
        for (const std::shared_ptr<Menu>& source : menuManager->menus)
        {
            if (!source)
                continue;
            // The run-time menu is a copy, so that locks, visibility and other changes during play
            // do not reach the manager's own menus.
            auto menu = std::make_shared<Menu>();
            menu->Copy(*source, false, false);
            // A menu that gets duplicated serves as a template: its UI is loaded for each
            // duplicate in AssignSpeechToMenu instead.
            if (!source->GetsDuplicated() && menu->IsEngineUI())
                menu->LoadEngineUI();
            menu->Recalculate();
            // Added to the list before Initalise runs, so that a lookup made during initialisation
            // already finds this menu.
            menus.push_back(menu);
            menu->Initalise();
        }
    }

    // Comes after the copying because it searches the new menus for one that uses the engine's UI.
    CreateEventSystem();
    // A second pass, now that all menus and the event system exist; the first one ran while the
    // list was still being filled.
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = menus[i])
            menu->Recalculate();
    // The menus that were on have gone with the old copies.
    UpdatePauseMenusRecord();

    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnGenerateMenus();
    RestartTask(cycleTask, CycleMouseOverUIs());
}

Task PlayerMenus::CycleMouseOverUIs()
{
    // Enabled for one frame, so that the canvases are laid out once before they first show.
    MenuList cycled;
    // The menus are held in a list of their own, because a rebuild during the wait could empty
    // `menus`.
    for (const std::shared_ptr<Menu>& menu : menus)
        if (menu && menu->IsEngineUI() && menu->appearType == AppearType::MouseOver)
        {
            menu->EnableUI();
            cycled.push_back(menu);
        }
    if (cycled.empty())
        co_return;
    co_await Engine::EndOfFrame();
    // A menu that was turned on during the wait keeps its UI; only those still off are put away
    // again.
    for (const std::shared_ptr<Menu>& menu : cycled)
        if (!menu->IsEnabled())
            menu->DisableUI();
}

// Settles on one event system, in this order: one already in the scene, an instance of the
// manager's template, or a plain one built here. The plain one is made only if some menu uses the
// engine's UI. It is called again after each scene change, when an earlier event system may have
// gone.
void PlayerMenus::CreateEventSystem()
{
    if (const Ref<Engine::EventSystem> local = Engine::FindObjectOfType<Engine::EventSystem>())
    {
        // With `eventSystem` already set, the object found changes nothing, so the warning comes
        // only when a scene's own event system is first adopted.
        if (!eventSystem)
        {
            eventSystem = local;
            if (local->GetGameObject() != GetGameObject())
                OvixDebug::LogWarning(
                    "A local EventSystem object (" + local->GetGameObject()->Name() +
                        ") was found in the scene. This will override the one created by Ovix, and may cause "
                        "problems. A custom EventSystem template can be assigned in the Menu Manager.",
                    local->GetGameObject());
        }
        return;
    }

    const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager();
    if (menuManager && menuManager->eventSystem)
    {
        const Ref<GameObject> original = menuManager->eventSystem->GetGameObject();
        if (const Ref<GameObject> instance = Engine::Instantiate(original))
        {
            instance->SetName(original->Name());
            eventSystem = instance->GetComponent<Engine::EventSystem>();
        }
        return;
    }

    bool anyEngineUI = false;
    ForEachMenu([&](const std::shared_ptr<Menu>& menu) { anyEngineUI = anyEngineUI || menu->IsEngineUI(); });
    if (!anyEngineUI)
        return;
    const Ref<GameObject> object = GameObject::Create("EventSystem");
    eventSystem = object->AddComponent<Engine::EventSystem>();
    // With a pad or a touch screen the UI follows the framework's cursor and its interaction buttons.
    object->AddComponent<OptionalMouseInputModule>();
}

void PlayerMenus::OnEnable()
{
    Listen(EventManager::OnInitialiseScene, &PlayerMenus::OnInitialiseScene);
    Listen(EventManager::OnAddSubScene, [this](Ref<SubScene>) { OnAddSubScene(); });
    Listen(EventManager::OnEnterGameState, &PlayerMenus::OnEnterGameState);
    Listen(EventManager::OnExitGameState, &PlayerMenus::OnExitGameState);
}

void PlayerMenus::OnDestroy()
{
    menus.clear();
}

void PlayerMenus::OnApplicationQuit()
{
    ForEachMenu([](const std::shared_ptr<Menu>& menu) {
        for (const std::shared_ptr<MenuElement>& element : menu->elements)
            if (const auto graphic = std::dynamic_pointer_cast<MenuGraphic>(element))
                graphic->ClearCache();
    });
}

// Menus outlive a scene, but what they refer to in it does not, so each is told of the change. The
// event system comes first, so that one exists by the time the menus react.
void PlayerMenus::OnInitialiseScene()
{
    CreateEventSystem();
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = menus[i])
            menu->AfterSceneChange();
    for (std::size_t i = 0; i < customMenus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = customMenus[i])
            menu->AfterSceneChange();
    RestartTask(cycleTask, CycleMouseOverUIs());
}

void PlayerMenus::OnAddSubScene()
{
    ForEachMenu([](const std::shared_ptr<Menu>& menu) {
        // Only canvases that live in a scene can have arrived with the sub-scene; prefab canvases
        // are already loaded.
        if (menu->menuSource != MenuSource::EngineUiInScene)
            return;
        menu->LoadEngineUI();
        menu->Initalise();
    });
}

// Paired with OnExitGameState: the UI stops responding for the length of a cutscene and responds
// again afterwards.
void PlayerMenus::OnEnterGameState(GameState state)
{
    if (state == GameState::Cutscene)
        MakeUINonInteractive();
}

void PlayerMenus::OnExitGameState(GameState state)
{
    if (state == GameState::Cutscene)
        MakeUIInteractive();
}

// Cross-fades.

void PlayerMenus::CrossFade(const std::shared_ptr<Menu>& menuTo)
{
    if (!menuTo)
        return;
    if (menuTo->isLocked)
    {
        OvixDebug::Log("Cannot crossfade to menu " + menuTo->title + " as it is locked.");
        return;
    }
    if (menuTo->IsEnabled())
        return;

    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const bool inConversation = playerInput && playerInput->IsInConversation();
    // Forgets the source of an earlier cross-fade, so that the test after the loop sees only what
    // this call started.
    crossFadeFrom = nullptr;
    // Walks by index and holds each menu, since turning one off may change the list; the size is
    // read again on each pass.
    for (std::size_t i = 0; i < menus.size(); ++i)
    {
        const std::shared_ptr<Menu> menu = menus[i];
        if (!menu)
            continue;
        // Sorts the menus by how they can leave. Those not visible, those that follow a hotspot
        // and those without a timed transition go at once. A conversation menu in use stays on,
        // with a warning. Any other fades out, and the target then waits for it.
        if (!menu->IsVisible())
            menu->ForceOff(false);
        else if (menu->appearType == AppearType::OnHotspot || menu->fadeSpeed <= 0 || !menu->HasTransition())
            menu->ForceOff(false);
        else if (menu->appearType == AppearType::DuringConversation && inConversation)
            OvixDebug::LogWarning("Cannot turn off Menu '" + menu->title + "' as a Conversation is currently active.");
        else
        {
            menu->TurnOff(true);
            // If several menus fade out, the last one in list order is the one the target waits
            // for.
            crossFadeFrom = menu;
        }
    }

    // With a fade under way the target is only noted, and CheckCrossfade turns it on. With nothing
    // to wait for it comes on straight away.
    if (crossFadeFrom)
        crossFadeTo = menuTo;
    else
        menuTo->TurnOn(true);
}

// Finishes the cross-fade that CrossFade began, once it is called for the menu that was fading
// out. A call for any other menu, or with no target waiting, does nothing.
void PlayerMenus::CheckCrossfade(const Menu& menu)
{
    if (crossFadeFrom.get() != &menu || !crossFadeTo)
        return;
    // Local copies keep both menus alive, and the target is cleared before either is touched.
    // Should ForceOff lead back here, the test above ends that second call, and the target is not
    // turned on twice.
    const std::shared_ptr<Menu> from = crossFadeFrom;
    const std::shared_ptr<Menu> to = crossFadeTo;
    crossFadeTo = nullptr;
    from->ForceOff(false);
    to->TurnOn(true);
}

// A text box must not go on taking keys once its menu has gone. The menu is recognised by the
// title that SelectInputBox stored.
void PlayerMenus::OnTurnOffMenu(const Menu& menu)
{
    if (selectedInputBox && selectedInputBoxMenuName == menu.title)
        DeselectInputBox();
}

// Pause menus.

bool PlayerMenus::ArePauseMenusOn(const Menu* excludingMenu) const
{
    // Without an exclusion the answer is the flag kept by UpdatePauseMenusRecord, which costs
    // nothing but is only as fresh as its last update. With one, the menus are examined on the
    // spot.
    if (!excludingMenu)
        return areAnyPauseMenusOn;
    bool found = false;
    ForEachMenu([&](const std::shared_ptr<Menu>& menu) {
        found = found || (menu.get() != excludingMenu && menu->IsEnabled() && menu->IsBlocking());
    });
    return found;
}

// Must run again whenever a blocking menu goes on or off, as ArePauseMenusOn otherwise repeats the
// old answer. A menu that is still fading counts as on.
void PlayerMenus::UpdatePauseMenusRecord()
{
    bool found = false;
    ForEachMenu([&](const std::shared_ptr<Menu>& menu) {
        found = found || ((menu->IsEnabled() || menu->IsFading()) && menu->IsBlocking());
    });
    areAnyPauseMenusOn = found;
}

void PlayerMenus::UpdatePauseBackground(bool fadeIn)
{
    constexpr float step = 0.1f;
    // The test before the assignment clamps the alpha to the range 0 to 1: from 0.95 a step up
    // gives 1, not 1.05, and from 0.05 a step down gives 0. The step is per call and does not
    // depend on the frame time.
    if (fadeIn)
        pauseAlpha = pauseAlpha + step >= 1 ? 1 : pauseAlpha + step;
    else
        pauseAlpha = pauseAlpha - step <= 0 ? 0 : pauseAlpha - step;
}

void PlayerMenus::ForceOffAllMenus(bool onlyPausing)
{
    const Ref<PlayerMenus> self = VaraZirizev::GetPlayerMenus();
    if (!self)
        return;
    self->ForEachMenu([&](const std::shared_ptr<Menu>& menu) {
        if (menu->IsEnabled() && (!onlyPausing || menu->IsBlocking()))
            menu->ForceOff(true);
    });
}

// Interaction menus.

bool PlayerMenus::IsPausingInteractionMenuOn() const
{
    return interactionMenuIsOn && interactionMenuPauses;
}

bool PlayerMenus::IsCyclingInteractionMenu() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return interactionMenuIsOn && settings &&
           settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot;
}

bool PlayerMenus::AreInteractionMenusOn() const
{
    // A menu that is fading out no longer counts, although it is still enabled until the fade
    // ends.
    for (const std::shared_ptr<Menu>& menu : menus)
        if (menu && menu->appearType == AppearType::OnInteraction && menu->IsEnabled() && !menu->IsFadingOut())
            return true;
    return false;
}

// Common path of the EnableInteractionMenus overloads. Turning on hands over to
// SwapInteractionMenu, which may first have to wait for a fade; turning off happens at once, and
// the hotspot and item are then ignored.
void PlayerMenus::SetInteractionMenus(bool turnOn, Ref<Hotspot> hotspotFor, std::shared_ptr<InvInstance> itemFor)
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Drops the click that asked for the menu, so that the same click does not also act on the
    // menu it opens.
    if (turnOn && playerInput)
        playerInput->ResetMouseClick();

    for (std::size_t i = 0; i < menus.size(); ++i)
    {
        const std::shared_ptr<Menu> menu = menus[i];
        if (!menu || menu->appearType != AppearType::OnInteraction)
            continue;
        if (turnOn)
        {
            // Remembered here because IsPausingInteractionMenuOn answers from this flag rather
            // than from the menu.
            interactionMenuPauses = menu->pauseWhenEnabled;
            RestartTask(swapTask, SwapInteractionMenu({menu, hotspotFor, itemFor}));
        }
        else
            menu->TurnOff(true);
    }

    if (turnOn)
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnEnableInteractionMenus(hotspotFor, itemFor);
}

void PlayerMenus::EnableInteractionMenus(Ref<Hotspot> hotspotFor)
{
    SetInteractionMenus(true, hotspotFor, nullptr);
}

void PlayerMenus::EnableInteractionMenus(std::shared_ptr<InvInstance> itemFor)
{
    SetInteractionMenus(true, {}, std::move(itemFor));
}

void PlayerMenus::EnableInteractionMenus(std::shared_ptr<InvItem> itemFor)
{
    // The bare item is wrapped in an instance with a count of 1, since the menus work with
    // instances.
    SetInteractionMenus(true, {}, std::make_shared<InvInstance>(std::move(itemFor), 1));
}

// Takes its data by value, because the task outlives the call that started it. It settles the
// target, fades out a menu showing another one, waits, then matches the interactions and turns the
// menu on.
Task PlayerMenus::SwapInteractionMenu(InteractionMenuData data)
{
    const std::shared_ptr<Menu> menu = data.menuFor;
    Ref<Hotspot> hotspot = data.hotspotFor;
    std::shared_ptr<InvInstance> item = data.itemFor;
    // Without an item from the caller, the one under the pointer is used, and it takes precedence
    // over a hotspot from here on. Only when there is neither does the active hotspot step in.
    if (!item)
        if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
            item = inventory->HoverInstance();
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    if (!item && !hotspot && playerInteraction)
        hotspot = playerInteraction->GetActiveHotspot();

    // Reopening on the same target skips the fade. An item, if there is one, decides alone; the
    // hotspot is compared only without one.
    if (item ? menu->TargetInvInstance() != item : menu->TargetHotspot() != hotspot)
        menu->TurnOff(true);

    // Resumed once a frame, so that the swap finishes at time scale 0 too.
    while (menu->IsFading())
        co_await Engine::NextFrame();

    // Looked up afresh, since frames may have passed in the wait above. The index is reset because
    // it belongs to the previous target's interactions.
    if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
        interaction->ResetInteractionIndex();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool cycleInventoryCursors = settings && settings->cycleInventoryCursors;
    // The interactions are matched before the menu turns on, so that it first shows with the right
    // icons. A target that is neither a valid item nor a hotspot skips the matching, and the menu
    // still comes on.
    if (InvInstance::IsValid(item))
        menu->MatchInteractions(item, cycleInventoryCursors);
    else if (hotspot)
        menu->MatchInteractions(hotspot, cycleInventoryCursors);
    menu->TurnOn(true);
}

void PlayerMenus::CloseInteractionMenus()
{
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = menus[i]; menu && menu->appearType == AppearType::OnInteraction)
            menu->TurnOff(true);
}

void PlayerMenus::DisableHotspotMenus()
{
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = menus[i]; menu && menu->appearType == AppearType::OnHotspot)
            menu->ForceOff(false);
}

// The pointer.

std::string PlayerMenus::GetHotspotLabel() const
{
    // An override hides the hotspot's own label completely. With neither an override nor an active
    // hotspot the label is empty.
    if (!hotspotLabelOverride.empty())
        return hotspotLabelOverride;
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    const Ref<Hotspot> hotspot = playerInteraction ? playerInteraction->GetActiveHotspot() : Ref<Hotspot>{};
    return hotspot ? hotspot->GetFullLabel(Options::GetLanguage()) : std::string();
}

bool PlayerMenus::IsEventSystemSelectingObject(Ref<GameObject> object) const
{
    // The test of `object` matters: without it, a null argument would match an event system that
    // has nothing selected.
    return eventSystem && object && eventSystem->CurrentSelectedGameObject() == object;
}

bool PlayerMenus::IsEventSystemSelectingObject() const
{
    return eventSystem && eventSystem->CurrentSelectedGameObject();
}

// Subtitles.

bool PlayerMenus::SubtitlesWouldShow(const Menu& menu) const
{
    // Decides in this order: a menu that forces subtitles shows them; so does one when the
    // player's options ask for them or cannot be read. With subtitles turned off, they appear only
    // if the speech manager forces them and no audio was found for the line.
    if (menu.forceSubtitles)
        return true;
    const Ref<Options> options = VaraZirizev::GetOptions();
    if (!options || !options->optionsData || options->optionsData->showSubtitles)
        return true;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    return speechManager && speechManager->forceSubtitles && !(dialog && dialog->FoundAudio());
}

void PlayerMenus::AssignSpeechToMenu(const std::shared_ptr<Speech>& speech)
{
    if (!speech)
        return;
    for (std::size_t i = 0; i < menus.size(); ++i)
    {
        const std::shared_ptr<Menu> menu = menus[i];
        // Only templates are of interest here. The template itself stays off, and each line of
        // speech gets its own copy, so several lines can show at once.
        if (!menu || !menu->GetsDuplicated())
            continue;
        if (!speech->MenuCanShow(*menu) || !SubtitlesWouldShow(*menu))
            continue;
        const std::shared_ptr<Menu> duplicate = Menu::DuplicateInGame(*menu);
        dupSpeechMenus.push_back(duplicate);
        // The speech is set before the UI is loaded and the menu laid out, so that both already
        // know the line they are to show.
        duplicate->SetSpeech(speech);
        if (duplicate->IsEngineUI())
            duplicate->LoadEngineUI();
        duplicate->Recalculate();
        duplicate->Initalise();
        duplicate->TurnOn(true);
    }
}

void PlayerMenus::RemoveSpeechFromMenu(const std::shared_ptr<Speech>& speech)
{
    // Only the link to the line is cut. The duplicate stays in `dupSpeechMenus`, so that it can
    // still fade out.
    for (const std::shared_ptr<Menu>& duplicate : dupSpeechMenus)
        if (duplicate && duplicate->speech == speech)
            duplicate->speech = nullptr;
}

std::vector<std::shared_ptr<Menu>> PlayerMenus::GetMenusAssignedToSpeech(const std::shared_ptr<Speech>& speech) const
{
    MenuList found;
    if (!speech)
        return found;
    // Both lists are searched: a menu that is not duplicated may hold a line itself, and the
    // duplicates hold theirs.
    for (const std::shared_ptr<Menu>& menu : menus)
        if (menu && menu->speech == speech)
            found.push_back(menu);
    for (const std::shared_ptr<Menu>& menu : dupSpeechMenus)
        if (menu && menu->speech == speech)
            found.push_back(menu);
    return found;
}

void PlayerMenus::ForceOffSubtitles(SpeechMenuLimit speechMenuLimit)
{
    ForEachMenu([&](const std::shared_ptr<Menu>& menu) {
        if (!menu->IsEnabled() || menu->appearType != AppearType::WhenSpeechPlays)
            return;
        // A BackgroundOnly limit thus reaches only the menus that show no line.
        if (speechMenuLimit == SpeechMenuLimit::All || !menu->speech ||
            speechMenuLimit == SpeechMenuLimit::BlockingOnly)
            menu->ForceOff(true);
    });
}

// Custom menus.

void PlayerMenus::RegisterCustomMenu(const std::shared_ptr<Menu>& menu, bool deleteWhenTurnOff)
{
    if (!menu)
        return;
    // A menu registers once; a second entry would change its ID again below and have it updated
    // twice in each pass over the list.
    if (std::find(customMenus.begin(), customMenus.end(), menu) != customMenus.end())
    {
        OvixDebug::LogWarning("Already registed custom menu '" + menu->title + "'");
        return;
    }
    customMenus.push_back(menu);
    menu->deleteUIWhenTurnOff = deleteWhenTurnOff;
    const int index = static_cast<int>(customMenus.size()) - 1;
    // Custom menus get negative IDs, which sets them apart from the manager's. The position keeps
    // copies of one menu distinct: with an ID of 5, the first registered becomes -5 and the second
    // -105.
    menu->SetID(-(menu->ID() + 100 * index));
    OvixDebug::Log("Registered custom menu '" + menu->title + "'");
}

// A menu that is not registered is reported whatever `showError` says.
void PlayerMenus::UnregisterCustomMenu(const std::shared_ptr<Menu>& menu, bool /*showError*/)
{
    if (!menu)
        return;
    const auto found = std::find(customMenus.begin(), customMenus.end(), menu);
    if (found == customMenus.end())
    {
        OvixDebug::LogWarning("Custom menu '" + menu->title + "' is not registered.");
        return;
    }
    customMenus.erase(found);
    OvixDebug::Log("Unregistered custom menu '" + menu->title + "'");
}

void PlayerMenus::DestroyCustomMenus()
{
    // Each menu leaves the list before its canvas is destroyed, so nothing triggered by that finds
    // a half-removed entry. Starting from the front each time also copes with a list that changes
    // in between.
    while (!customMenus.empty())
    {
        const std::shared_ptr<Menu> menu = customMenus.front();
        customMenus.erase(customMenus.begin());
        if (menu)
            DestroyCanvasOf(*menu);
    }
}

// Text input.

void PlayerMenus::SelectInputBox(const std::shared_ptr<MenuInput>& input)
{
    selectedInputBox = input;
    if (!input)
        return;
    // The title is stored rather than the menu, for OnTurnOffMenu to compare with.
    if (const std::shared_ptr<Menu> menu = GetMenuWithElement(*input))
        selectedInputBoxMenuName = menu->title;
    // A keyboard left open by another box has its own layout and character limit, so it is closed
    // before a new one opens.
    if (keyboard)
        keyboard->Close();
    const Engine::OnScreenKeyboard::Layout layout = input->inputType == Ovix_InputType::NumbericOnly
                                                        ? Engine::OnScreenKeyboard::Layout::NumberPad
                                                        : Engine::OnScreenKeyboard::Layout::Default;
    // None on a device without one; typed text then comes from key events.
    keyboard = Engine::OnScreenKeyboard::Open(input->label, layout, true, false, false, input->characterLimit);
}

// Can be called with nothing selected: the box and the keyboard are each tested on their own, and
// both members end up empty.
void PlayerMenus::DeselectInputBox()
{
    if (selectedInputBox)
        selectedInputBox->Deselect();
    selectedInputBox = nullptr;
    if (keyboard)
    {
        keyboard->Close();
        keyboard = nullptr;
    }
}

// Acts only if `element` is the very box that is selected. The comparison is by address, so
// another element with the same ID or title does not end the typing.
void PlayerMenus::DeselectInputBox(const MenuElement& element)
{
    if (selectedInputBox && static_cast<const void*>(selectedInputBox.get()) == static_cast<const void*>(&element))
        DeselectInputBox();
}

// Keyboard and controller selection.

void PlayerMenus::FindFirstSelectedElement(const Menu* menuToIgnore)
{
    if (!eventSystem)
        return;
    // Goes from the last menu to the first and stops at the first enabled one that offers an
    // object. The decrement inside the test keeps the unsigned index in range: three menus give 2,
    // 1, 0, and an empty list gives no pass.
    for (std::size_t i = menus.size(); i-- > 0;)
    {
        const std::shared_ptr<Menu>& menu = menus[i];
        if (!menu || menu.get() == menuToIgnore || !menu->IsEnabled())
            continue;
        if (const Ref<GameObject> object = menu->GetObjectToSelect())
        {
            SelectUIElement(object);
            return;
        }
    }
}

void PlayerMenus::SelectUIElement(Ref<GameObject> objectToSelect)
{
    // A new request replaces one still waiting for its frame, so the last object asked for is the
    // one that ends up selected.
    RestartTask(selectTask, SelectUIElementSteps(objectToSelect));
}

Task PlayerMenus::SelectUIElementSteps(Ref<GameObject> objectToSelect)
{
    // The old selection is cleared a frame ahead, so that selecting the same object again counts
    // as a change. Both references are tested again after the wait, since either may have been
    // destroyed meanwhile.
    if (eventSystem)
        eventSystem->SetSelectedGameObject({});
    co_await Engine::NextFrame();
    if (eventSystem && objectToSelect)
        eventSystem->SetSelectedGameObject(objectToSelect);
}

bool PlayerMenus::DeselectEventSystemMenu(const Menu& menu)
{
    if (!eventSystem || !menu.runtimeCanvas)
        return false;
    const Ref<GameObject> selected = eventSystem->CurrentSelectedGameObject();
    if (!selected)
        return false;
    const Ref<Transform> canvasTransform = menu.runtimeCanvas->GetGameObject()->GetTransform();
    // Climbs from the selected object through its parents; meeting the canvas on the way means
    // that the selection lies inside this menu. A selection in another menu reaches the root
    // without a match and is left as it is.
    for (Ref<Transform> transform = selected->GetTransform(); transform; transform = transform->Parent())
        if (transform == canvasTransform)
        {
            eventSystem->SetSelectedGameObject({});
            return true;
        }
    return false;
}

// Whole-menu operations.

void PlayerMenus::RecalculateAll()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (mainCamera)
        mainCamera->RecalculateRects();
    ForEachMenu([&](const std::shared_ptr<Menu>& menu) {
        // Laid out twice on purpose: setting the camera's rectangle in between can change the area
        // the menu is placed in, and the second pass picks that up.
        menu->Recalculate();
        if (mainCamera)
            mainCamera->SetCameraRect();
        menu->Recalculate();
    });
}

void PlayerMenus::MakeUIInteractive()
{
    ForEachMenu([](const std::shared_ptr<Menu>& menu) { menu->MakeUIInteractive(); });
}

void PlayerMenus::MakeUINonInteractive()
{
    ForEachMenu([](const std::shared_ptr<Menu>& menu) { menu->MakeUINonInteractive(); });
}

void PlayerMenus::ClearParents()
{
    ForEachMenu([](const std::shared_ptr<Menu>& menu) {
        if (menu->IsEngineUI())
            menu->ClearParent();
    });
}

void PlayerMenus::SetStyles(const MenuElement& element)
{
    normalStyle = {};
    normalStyle.font = element.font;
    normalStyle.fontSize = element.GetFontSize();
    normalStyle.textColor = element.fontColor;
    normalStyle.alignment = Engine::TextAnchor::MiddleCenter;
    // Copied after the normal style is complete, so the two differ in the text colour alone.
    highlightedStyle = normalStyle;
    highlightedStyle.textColor = element.fontHighlightColor;
}

void PlayerMenus::RefreshDialogueOptions()
{
    ForEachMenu([](const std::shared_ptr<Menu>& menu) { menu->RefreshDialogueOptions(); });
}

// Saves.

MainData& PlayerMenus::SaveMainData(MainData& mainData) const
{
    std::string locks;
    std::string visibility;
    std::string elementVisibility;
    for (const std::shared_ptr<Menu>& menu : menus)
    {
        if (!menu)
            continue;
        if (!locks.empty())
            locks += '|';
        // Two menus give, for example, "1:True|2:False".
        locks += menu->IDString() + ":" + BoolText(menu->isLocked);

        // Only menus under manual control have their visibility saved; the others follow the state
        // of the game and turn on or off by themselves.
        if (menu->IsManualControlled())
        {
            if (!visibility.empty())
                visibility += '|';
            visibility += menu->IDString() + ":" + BoolText(menu->IsEnabled());
        }

        if (menu->elements.empty())
            continue;
        if (!elementVisibility.empty())
            elementVisibility += '|';
        // Gives "1:4=True+5=False" for a menu with two elements. '+' and '=' are used inside the
        // record because '|' and ':' already separate the menus and their IDs.
        elementVisibility += menu->IDString() + ":";
        bool first = true;
        for (const std::shared_ptr<MenuElement>& element : menu->elements)
        {
            if (!element)
                continue;
            if (!first)
                elementVisibility += '+';
            first = false;
            elementVisibility += std::to_string(element->ID) + "=" + BoolText(element->IsVisible());
        }
    }
    mainData.menuLockData = locks;
    mainData.menuVisibilityData = visibility;
    mainData.menuElementVisibilityData = elementVisibility;
    std::string journals;
    for (const std::shared_ptr<Menu>& menu : menus)
    {
        if (!menu)
            continue;
        for (const std::shared_ptr<MenuElement>& element : menu->elements)
            if (const auto journal = std::dynamic_pointer_cast<MenuJournal>(element))
            {
                if (!journals.empty())
                    journals += '|';
                journals += menu->IDString() + ":" + journal->IDString() + ":" + journal->GetSaveData();
            }
    }
    mainData.menuJournalData = journals;
    return mainData;
}

// Applies the saved texts in a fixed order: locks, menu visibility, element visibility, journals.
// IDs join the records to the menus, so a record of a menu that has since been removed is passed
// over, and a menu without a record keeps its present state.
void PlayerMenus::LoadMainData(const MainData& mainData)
{
    ResetInventoryBoxOffsets();

    // Each record "ID:value" whose ID parses and names a run-time menu; the rest are passed over.
    const auto forEachMenuRecord = [&](std::string_view text, auto&& visit) {
        ForEachRecord(text, '|', [&](std::string_view record) {
            std::string_view key;
            std::string_view value;
            if (!SplitPair(record, ':', key, value))
                return;
            const std::optional<int> menuID = ParseInt(key);
            if (!menuID)
                return;
            for (const std::shared_ptr<Menu>& menu : menus)
                if (menu && menu->ID() == *menuID)
                {
                    visit(menu, value);
                    // Stops at the first menu with the ID, so a duplicated ID reaches one menu
                    // only; the journals below treat that case differently.
                    return;
                }
        });
    };

    forEachMenuRecord(mainData.menuLockData, [&](const std::shared_ptr<Menu>& menu, std::string_view value) {
        const bool wasLocked = menu->isLocked;
        const bool locked = ParseBool(value);
        // A lock would keep TurnOff from hiding a menu that is on, so the load takes it down itself.
        if (locked && !wasLocked && (menu->isEnabled || menu->IsFading()))
            menu->ForceOff(true);
        menu->isLocked = locked;
    });

    forEachMenuRecord(mainData.menuVisibilityData, [&](const std::shared_ptr<Menu>& menu, std::string_view value) {
        // The mode is tested again on loading, as the menu may have been under manual control when
        // the game was saved and no longer be so now.
        if (!menu->IsManualControlled())
            return;
        // Such a menu goes off whatever the save says about it, for instance the one the player
        // loaded the game from.
        if (menu->ShouldTurnOffWhenLoading())
        {
            if (menu->IsOn() && menu->actionListOnTurnOff)
                OvixDebug::LogWarning(
                    "The '" + menu->title + "' menu's 'ActionList On Turn Off' (" + menu->actionListOnTurnOff->Name() +
                    ") was not run because the menu was turned off as a result of loading.  The SavesList element's "
                    "'ActionList after loading' can be used to run the same Actions instead.");
            menu->ForceOff(true);
            return;
        }
        if (ParseBool(value))
            menu->TurnOn(false);
        else
            menu->TurnOff(false);
    });

    forEachMenuRecord(mainData.menuElementVisibilityData,
                      [&](const std::shared_ptr<Menu>& menu, std::string_view value) {
                          // For "2:7=False+8=True" the value "7=False+8=True" arrives here and
                          // gives one entry for element 7 and one for element 8. A broken entry is
                          // skipped without losing the others.
                          ForEachRecord(value, '+', [&](std::string_view entry) {
                              std::string_view elementKey;
                              std::string_view shown;
                              if (!SplitPair(entry, '=', elementKey, shown))
                                  return;
                              const std::optional<int> elementID = ParseInt(elementKey);
                              if (!elementID)
                                  return;
                              for (const std::shared_ptr<MenuElement>& element : menu->elements)
                                  if (element && element->ID == *elementID)
                                  {
                                      // Sets only what differs, so an element already in the saved
                                      // state is not disturbed.
                                      if (element->IsVisible() != ParseBool(shown))
                                          element->SetVisible(ParseBool(shown));
                                      break;
                                  }
                          });
                          // Done once per menu after all of its entries, because the layout
                          // depends on which elements are visible.
                          menu->ResetVisibleElements();
                          menu->Recalculate();
                      });

    // Each record "menuID:elementID:pages[:showPage]" goes to the first journal with that ID in every menu with that
    // ID; a record that does not parse is passed over.
    ForEachRecord(mainData.menuJournalData, '|', [&](std::string_view record) {
        std::string_view menuKey;
        std::string_view rest;
        std::string_view elementKey;
        std::string_view pagesAndPage;
        if (!SplitPair(record, ':', menuKey, rest) || !SplitPair(rest, ':', elementKey, pagesAndPage))
            return;
        const std::optional<int> menuID = ParseInt(menuKey);
        const std::optional<int> elementID = ParseInt(elementKey);
        if (!menuID || !elementID)
            return;
        // The part after the next colon is optional: "0~1:2" splits into the pages "0~1" and the
        // shown page "2", while "0~1" leaves `shownPage` empty, and LoadSaveData receives that
        // difference.
        std::string_view pageList = pagesAndPage;
        std::optional<std::string_view> shownPage;
        if (const std::size_t colon = pagesAndPage.find(':'); colon != std::string_view::npos)
        {
            pageList = pagesAndPage.substr(0, colon);
            shownPage = pagesAndPage.substr(colon + 1);
        }
        for (const std::shared_ptr<Menu>& menu : menus)
        {
            if (!menu || menu->ID() != *menuID)
                continue;
            for (const std::shared_ptr<MenuElement>& element : menu->elements)
                if (const auto journal = std::dynamic_pointer_cast<MenuJournal>(element);
                    journal && journal->ID == *elementID)
                {
                    journal->LoadSaveData(pageList, shownPage);
                    break;
                }
        }
    });
}

void PlayerMenus::PreScreenshotBackup()
{
    ForEachMenu([](const std::shared_ptr<Menu>& menu) { menu->PreScreenshotBackup(); });
}

void PlayerMenus::PostScreenshotBackup()
{
    ForEachMenu([](const std::shared_ptr<Menu>& menu) { menu->PostScreenshotBackup(); });
}

// Lookups.

std::vector<std::shared_ptr<Menu>> PlayerMenus::GetMenus(bool includeDuplicatesAndCustom)
{
    const Ref<PlayerMenus> self = VaraZirizev::GetPlayerMenus();
    if (!self)
        return {};
    if (MenusAreMissing(self->menus))
    {
        OvixDebug::LogError("A script is calling 'PlayerMenus.GetMenus ()' before the Menus have been initialised - "
                            "if this is a custom script, consider adjusting it's Script Execution Order.");
        return {};
    }
    if (!includeDuplicatesAndCustom)
        return self->menus;
    MenuList all = self->menus;
    all.insert(all.end(), self->dupSpeechMenus.begin(), self->dupSpeechMenus.end());
    all.insert(all.end(), self->customMenus.begin(), self->customMenus.end());
    return all;
}

std::shared_ptr<Menu> PlayerMenus::GetMenuWithName(std::string_view menuName)
{
    const Ref<PlayerMenus> self = VaraZirizev::GetPlayerMenus();
    if (!self)
        return nullptr;
    if (MenusAreMissing(self->menus))
    {
        OvixDebug::LogError("A custom script is calling 'PlayerMenus.GetMenuWithName ()' before the Menus have been "
                            "initialised - consider adjusting your script's Script Execution Order.");
        return nullptr;
    }
    // Declared here because `name` may point into it for the rest of the function.
    std::string converted;
    const std::string_view name = ExpandTokens(menuName, converted);
    // Searches the manager's copies alone; neither speech duplicates nor custom menus can be found
    // by name. Of several menus with one title, the first wins.
    for (const std::shared_ptr<Menu>& menu : self->menus)
        if (menu && menu->title == name)
            return menu;
    OvixDebug::LogWarning("Couldn't find menu with the name '" + std::string(name) + "'");
    return nullptr;
}

std::shared_ptr<MenuElement> PlayerMenus::GetElementWithName(std::string_view menuName, std::string_view elementName)
{
    const Ref<PlayerMenus> self = VaraZirizev::GetPlayerMenus();
    if (!self)
        return nullptr;
    if (MenusAreMissing(self->menus))
    {
        OvixDebug::LogError("A custom script is calling 'PlayerMenus.GetElementWithName ()' before the Menus have "
                            "been initialised - consider adjusting your script's Script Execution Order.");
        return nullptr;
    }
    std::string convertedMenu;
    std::string convertedElement;
    const std::string_view menuTitle = ExpandTokens(menuName, convertedMenu);
    const std::string_view elementTitle = ExpandTokens(elementName, convertedElement);
    bool foundMenu = false;
    for (const std::shared_ptr<Menu>& menu : self->menus)
    {
        if (!menu || menu->title != menuTitle)
            continue;
        foundMenu = true;
        // A menu that lacks the element does not end the search, since another with the same title
        // may hold it. `foundMenu` serves only to choose the fitting warning at the end.
        if (std::shared_ptr<MenuElement> element = menu->GetElementWithName(elementTitle))
            return element;
    }
    if (!foundMenu)
        OvixDebug::LogWarning("Couldn't find menu with the name '" + std::string(menuTitle) + "'");
    else
        OvixDebug::LogWarning("Couldn't find menu element '" + std::string(elementTitle) + "' in a menu named '" +
                              std::string(menuTitle) + "'");
    return nullptr;
}

std::shared_ptr<Menu> PlayerMenus::GetMenuWithCanvas(Ref<Engine::Canvas> canvas)
{
    const Ref<PlayerMenus> self = VaraZirizev::GetPlayerMenus();
    // A null canvas is turned away, because it would otherwise match the first menu that has no
    // canvas.
    if (!self || !canvas)
        return nullptr;
    for (const MenuList* list : {&self->dupSpeechMenus, &self->menus, &self->customMenus})
        for (const std::shared_ptr<Menu>& menu : *list)
            if (menu && menu->runtimeCanvas == canvas)
                return menu;
    return nullptr;
}

std::shared_ptr<Menu> PlayerMenus::GetMenuWithElement(const MenuElement& element)
{
    const Ref<PlayerMenus> self = VaraZirizev::GetPlayerMenus();
    if (!self)
        return nullptr;
    // The walk cannot be left early from inside the callback, so `found` makes the remaining calls
    // return at once.
    std::shared_ptr<Menu> found;
    self->ForEachMenu([&](const std::shared_ptr<Menu>& menu) {
        if (found)
            return;
        for (const std::shared_ptr<MenuElement>& held : menu->elements)
            if (held.get() == &element)
                found = menu;
    });
    return found;
}

// Returns at the first reason that forbids saving: a conversation, a blocking action list, or the
// manual lock. `showDebug` affects the messages only, never the result.
bool PlayerMenus::IsSavingLocked(const Action* actionToIgnore, bool showDebug)
{
    const GameState gameState = CurrentGameState();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Returns true in every case, so that each reason below can be reported and returned in one
    // statement.
    const auto locked = [&](std::string_view message) {
        if (showDebug)
            OvixDebug::LogWarning(message);
        return true;
    };

    // A conversation forbids saving unless gameplay may go on during it. Even then it does so if
    // an action list overrides its options or if it is timed.
    if (gameState == GameState::DialogOptions)
    {
        if (!settings || !settings->allowGameplayDuringConversations)
            return locked("Cannot save at this time - a Conversation is active.");
        const Ref<Conversation> conversation = playerInput ? playerInput->activeConversation : Ref<Conversation>();
        if (conversation && conversation->HasActionListOverride())
            return locked("Cannot save at this time - a Conversation is active.");
        if (conversation && conversation->isTimed)
            return locked("Cannot save at this time - a timed Conversation is active.");
    }
    // A pause hides the conversation state beneath it, so the player's input is asked whether a
    // conversation is still running.
    if (gameState == GameState::Paused && playerInput && playerInput->IsInConversation())
        return locked("Cannot save at this time - a Conversation is active.");
    // No message of its own here: `showDebug` is passed on, so the reporting is left to the list
    // manager.
    if (const Ref<ActionListManager> actionListManager = VaraZirizev::GetActionListManager();
        actionListManager && actionListManager->IsGameplayBlocked(actionToIgnore, showDebug))
        return true;
    const Ref<PlayerMenus> self = VaraZirizev::GetPlayerMenus();
    if (self && self->lockSave)
        return locked("Cannot save at this time - saving has been manually locked.");
    return false;
}

void PlayerMenus::SimulateClick(std::string_view menuName, std::string_view elementName, int slot)
{
    // Both names are resolved before anything is clicked. A missing menu ends the call here, which
    // spares a second warning about the same name.
    const std::shared_ptr<Menu> menu = GetMenuWithName(menuName);
    if (!menu)
        return;
    const std::shared_ptr<MenuElement> element = GetElementWithName(menuName, elementName);
    if (!element)
        return;
    SimulateClick(menuName, element, slot);
}

void PlayerMenus::ResetInventoryBoxes()
{
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    if (!playerMenus)
        return;
    // Limits the work to menus that hold an inventory box or a crafting element; the others do not
    // depend on the items and keep their layout.
    const auto holdsBox = [](const Menu& menu) {
        return std::any_of(menu.elements.begin(), menu.elements.end(), [](const std::shared_ptr<MenuElement>& element) {
            return std::dynamic_pointer_cast<MenuInventoryBox>(element) ||
                   std::dynamic_pointer_cast<MenuCrafting>(element);
        });
    };
    // By index and held: a recalculation may run lists that change the menus.
    for (std::size_t i = 0; i < playerMenus->menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = playerMenus->menus[i]; menu && holdsBox(*menu))
            menu->Recalculate();
    for (std::size_t i = 0; i < playerMenus->customMenus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = playerMenus->customMenus[i]; menu && holdsBox(*menu))
            menu->Recalculate();
}

void PlayerMenus::ResetInventoryBoxOffsets()
{
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    if (!playerMenus)
        return;
    for (const std::shared_ptr<Menu>& menu : playerMenus->menus)
        if (menu)
            for (const std::shared_ptr<MenuElement>& element : menu->elements)
                if (const auto box = std::dynamic_pointer_cast<MenuInventoryBox>(element))
                    box->ResetOffset();
}

void PlayerMenus::CreateRecipe()
{
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    if (!playerMenus)
        return;
    playerMenus->ForEachMenu([](const std::shared_ptr<Menu>& menu) {
        for (std::size_t i = 0; i < menu->elements.size(); ++i)
            if (const auto crafting = std::dynamic_pointer_cast<MenuCrafting>(menu->elements[i]))
            {
                // The output is worked out before the recalculation, so that the layout already
                // includes the new result. Elements are walked by index because these calls run in
                // the middle of the loop.
                crafting->SetOutput();
                menu->Recalculate();
            }
    });
}

void PlayerMenus::Describe(TypeBuilder<PlayerMenus>& type)
{
    // Registers the manual lock under its name; IsSavingLocked reads it as its last test.
    type.Field("lockSave", &PlayerMenus::lockSave);
}
ENGINE_REGISTER(PlayerMenus);

} // namespace Ovix
