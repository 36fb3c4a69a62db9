/*
 * Turns button presses into menu and gameplay actions through one step per frame, and keeps the
 * list of hotspots that are flashing. The step forgets the cached blocking tests, then tries its
 * shortcuts in a fixed order; once a press has acted on a menu or a zoom zone the step ends, so it
 * cannot also drive a later shortcut. The blocking lists come from the generated menus and are
 * read through that cache. Flashing is static and can also start from a long press. Its list lets
 * an opening zoom zone put the flashes out, and is emptied before a scene change or a load.
 */
#include "porting/ui/pad/PlayerInputInteraction.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/input/KSInput.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/pad/HotspotNavigation.h"
#include "porting/ui/pad/InventoryNavigation.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

namespace Kestrum
{

namespace
{

using InputSystem::ButtonAction;
using InputSystem::KSInput;

// Filled by FlashHotspots and read back by UnflashHotspots, which are static and so cannot keep it
// in the component.
RunLocal<std::vector<Ref<Ovix::Hotspot>>> flashedHotspots;

bool Pressed(ButtonAction button)
{
    return KSInput::GetButtonDown(button);
}

// Not the opposite of IsOff: a menu may be neither shown nor off, and the toggles below then leave
// it alone. Counting a fade-in as shown lets a second press close a menu that is still appearing.
bool IsShown(const std::shared_ptr<Ovix::Menu>& menu)
{
    return menu && (menu->IsOn() || menu->IsFadingIn());
}

/// A menu missing from the registry counts as off.
bool IsOff(const std::shared_ptr<Ovix::Menu>& menu)
{
    return !menu || menu->IsOff();
}

// Without an active scene the view is empty and matches none of the ignored scene names.
std::string_view ActiveSceneName()
{
    const Ref<Engine::Scene> scene = Engine::Scenes::Active();
    return scene ? std::string_view(scene->Name()) : std::string_view();
}

bool InGameplay()
{
    const Ref<Ovix::StateHandler> stateHandler = Ovix::VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsInGameplay();
}

// False as well while there is no inventory, so a screen that needs an item cannot be opened then,
// though a shown one can still be closed.
bool Carries(int itemID)
{
    const Ref<Ovix::RuntimeInventory> inventory = Ovix::VaraZirizev::GetRuntimeInventory();
    return inventory && inventory->GetItem(itemID) != nullptr;
}

} // namespace

// Flashing

void PlayerInputInteraction::FlashHotspots()
{
    // Checked here and not in the callers, so it holds for the button and the long press alike.
    if (!InGameplay())
        return;
    Ref<ZoomZone> current;
    Ref<ZoomZone> pending;
    // A pending zone blocks the flash even while the state still reads Idle.
    if (ZoomZoneManager::GetState(current, pending) != ZoomZoneState::Idle || pending)
        return;
    flashedHotspots->clear();
    const Ref<Engine::Camera> camera = Ovix::VaraZirizev::CameraMain();
    const float holdTime = KSEngine::SettingsOrDefaults()->Input().HotspotsFlashTime();
    for (const Ref<Ovix::Hotspot>& hotspot : Engine::FindObjectsOfType<Ovix::Hotspot>())
    {
        // The highlight must be tested first, as the lines below use it unchecked. Hotspots that
        // are switched off or out of view are passed over and stay out of the list.
        if (!hotspot->highlight || !hotspot->IsOn() || !IsVisible(camera, hotspot->GetTransform()))
            continue;
        // Set before the flash starts, so that this flash already uses the configured time.
        hotspot->highlight->flashHoldTime = holdTime;
        hotspot->highlight->Flash();
        flashedHotspots->push_back(hotspot);
    }
}

void PlayerInputInteraction::UnflashHotspots()
{
    if (flashedHotspots->empty())
        return;
    for (const Ref<Ovix::Hotspot>& hotspot : *flashedHotspots)
    {
        // Time has passed since the flash: the hotspot or its highlight may be gone, or it may
        // have been switched off, and such entries are skipped.
        if (!hotspot || !hotspot->highlight || !hotspot->IsOn())
            continue;
        hotspot->highlight->CancelFlash();
        hotspot->highlight->HighlightOffInstant();
    }
    flashedHotspots->clear();
}

bool PlayerInputInteraction::IsVisible(const Ref<Engine::Camera>& camera, const Ref<Transform>& objectTransform)
{
    // With no main camera nothing counts as visible, so nothing flashes.
    if (!camera || !objectTransform)
        return false;
    const Vector3 viewport = camera->WorldToViewportPoint(objectTransform->Position());
    // The view spans 0 to 1 on both axes: a hotspot at (0.5, 0.99) passes, one at (0.5, 1.0) does
    // not.
    return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

const std::vector<Ref<Ovix::Hotspot>>& PlayerInputInteraction::FlashedHotspots()
{
    return *flashedHotspots;
}

// Blocking menus

bool PlayerInputInteraction::IsAnyMenuInListActive(const MenuList& list)
{
    // Asks for "not off" rather than "shown", so a menu between the two states still blocks. Null
    // entries, for menus that do not exist, are skipped.
    for (const MenuPtr& menu : list)
        if (menu && !menu->IsOff())
            return true;
    return false;
}

// Every test but the global one also includes the global one. With the options menu up, the first
// pause test stores 1 for Global and 1 for Pause; a map test later in the frame finds Global
// already answered and walks no list for it. The nesting stops there, since the Global case looks
// only at its own list.
bool PlayerInputInteraction::CachedTest(Cached which, const MenuList& own)
{
    // The nested global test writes a different slot of a fixed array, so this reference stays
    // valid across it.
    int& cached = _blockingStates[std::size_t(which)];
    if (cached < 0)
    {
        const bool active = which == Cached::Global ? IsAnyMenuInListActive(own)
                                                    : IsGlobalBlockingMenuActive() || IsAnyMenuInListActive(own);
        cached = active ? 1 : 0;
    }
    return cached == 1;
}

bool PlayerInputInteraction::IsGlobalBlockingMenuActive()
{
    return CachedTest(Cached::Global, _globalBlockingMenus);
}

bool PlayerInputInteraction::IsPauseBlockingMenuActive()
{
    return CachedTest(Cached::Pause, _pauseBlockingMenus);
}

bool PlayerInputInteraction::IsGameMapBlockingMenuActive()
{
    return CachedTest(Cached::GameMap, _gameMapBlockingMenus);
}

bool PlayerInputInteraction::IsObjectivesBlockingMenuActive()
{
    return CachedTest(Cached::Objectives, _objectivesBlockingMenus);
}

bool PlayerInputInteraction::IsFlashHotspotsBlockingMenuActive()
{
    return CachedTest(Cached::FlashHotspots, _flashHotspotsBlockingMenus);
}

// The shortcut step

void PlayerInputInteraction::Update()
{
    ShortcutStep();
}

void PlayerInputInteraction::ShortcutStep()
{
    if (!Ovix::VaraZirizev::GetPlayerInput() || !OvixMenu::Pause::Instance())
        return;
    // Must come before the first blocking test, or the step would act on the previous frame's
    // answers.
    _blockingStates.fill(-1);

    // Unlike the menu shortcuts, a flash does not end the step.
    if (Pressed(ButtonAction::FlashHotSpots) && !IsFlashHotspotsBlockingMenuActive())
        FlashHotspots();

    const bool pause = Pressed(ButtonAction::PauseMenuToggle);
    const bool back = Pressed(ButtonAction::MenuBack);
    const MenuPtr pauseMenu = OvixMenu::Pause::Instance();
    // Resuming goes through the menu's own button rather than a bare TurnOff. The return matters
    // for the pause button, which opens this same menu further down.
    if ((pause || back) && IsShown(pauseMenu))
    {
        Ovix::PlayerMenus::SimulateClick(OvixMenu::Pause::Name, OvixMenu::Pause::Elements::ResumeButton::Name, 0);
        return;
    }

    // The map and objectives close only when none of these menus is up. With the options menu up,
    // for instance, the press falls through to BackOutOfScreens, which clicks that menu's back
    // button instead.
    if (back && IsOff(OvixMenu::Options::Instance()) && IsOff(OvixMenu::QuitFromPause::Instance()) &&
        IsOff(OvixMenu::Quit::Instance()) && IsOff(OvixMenu::Achievements::Instance()) &&
        IsOff(OvixMenu::Chapters::Instance()) && IsOff(OvixMenu::MoreGames::Instance()) && IsOff(pauseMenu))
    {
        for (const MenuPtr& screen : {OvixMenu::Objectives::Instance(), OvixMenu::GameMap::Instance()})
            if (IsShown(screen))
            {
                screen->TurnOff(true);
                return;
            }
    }

    // The flash list doubles as the test for a screen covering the gameplay: a zone is not closed
    // from behind the pause menu, map or objectives. Standing before the pause branch, closing
    // wins if one button gives both actions.
    if (Pressed(ButtonAction::ZoomZoneClose) && ZoomZoneManager::ZoomZoneIsOpen({}) &&
        !IsFlashHotspotsBlockingMenuActive())
    {
        ZoomZoneManager::ZoomZoneClose({}, false);
        return;
    }

    // Needs the menu fully off, not merely not shown, so it is not turned on again halfway through
    // a change.
    if (pause && !IsPauseBlockingMenuActive() && !_pauseIgnoredScenes.contains(ActiveSceneName()) && pauseMenu &&
        pauseMenu->IsOff())
    {
        pauseMenu->TurnOn(true);
        return;
    }

    if (back && BackOutOfScreens())
        return;
    // The objectives are not tried once the map shortcut has acted.
    if (ToggleGameMap() || ToggleObjectives())
        return;
    if (!InGameplay() || IsFlashHotspotsBlockingMenuActive())
        return;
    NavigateGameplay();
}

// Clicks the way out of the first shown menu, in table order, and returns true when the press is
// used up. From the options menu over the main menu, the first press clicks Back; a later one,
// with the options off, brings up the quit screen.
bool PlayerInputInteraction::BackOutOfScreens()
{
    struct BackTarget
    {
        MenuPtr menu;
        std::string_view menuName;
        std::string_view elementName;
    };
    // Where a menu asks a question, its target is the answer that changes nothing: Stay for
    // quitting, No for overwriting a save.
    const BackTarget targets[] = {
        {OvixMenu::Options::Instance(), OvixMenu::Options::Name, OvixMenu::Options::Elements::BackButton::Name},
        {OvixMenu::QuitFromPause::Instance(), OvixMenu::QuitFromPause::Name,
         OvixMenu::QuitFromPause::Elements::BackButton::Name},
        {OvixMenu::Quit::Instance(), OvixMenu::Quit::Name, OvixMenu::Quit::Elements::StayButton::Name},
        {OvixMenu::Achievements::Instance(), OvixMenu::Achievements::Name,
         OvixMenu::Achievements::Elements::BackButton::Name},
        {OvixMenu::Chapters::Instance(), OvixMenu::Chapters::Name, OvixMenu::Chapters::Elements::BackButton::Name},
        {OvixMenu::MoreGames::Instance(), OvixMenu::MoreGames::Name, OvixMenu::MoreGames::Elements::BackButton::Name},
        {OvixMenu::OverwriteSave::Instance(), OvixMenu::OverwriteSave::Name,
         OvixMenu::OverwriteSave::Elements::NoButton::Name},
    };
    for (const BackTarget& target : targets)
        if (IsShown(target.menu))
        {
            Ovix::PlayerMenus::SimulateClick(target.menuName, target.elementName, 0);
            return true;
        }
    const MenuPtr quit = OvixMenu::Quit::Instance();
    // Message and wait boxes have no target above, but being on the global list they keep the quit
    // screen from opening over them.
    if (!IsGlobalBlockingMenuActive() && ActiveSceneName() == "MainMenu" && quit && quit->IsOff())
    {
        if (const Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus())
            playerMenus->CrossFade(quit);
        return true;
    }
    return false;
}

// The conditions apply to opening only; a shown screen closes whatever the item, gameplay state or
// scene. False means nothing was done, and the step goes on.
bool PlayerInputInteraction::ToggleScreen(const MenuPtr& screen, int itemID, bool needsGameplay,
                                          const std::set<std::string, std::less<>>& ignoredScenes)
{
    if (!screen)
        return false;
    if (IsShown(screen))
    {
        screen->TurnOff(true);
        return true;
    }
    if (screen->IsOff() && (!needsGameplay || InGameplay()) && Carries(itemID) &&
        !ignoredScenes.contains(ActiveSceneName()))
    {
        screen->TurnOn(true);
        return true;
    }
    return false;
}

bool PlayerInputInteraction::ToggleGameMap()
{
    // The map's own list leaves out the map itself, otherwise an open map would block the press
    // meant to close it.
    if (!Pressed(ButtonAction::GameMapMenuToggle) || IsGameMapBlockingMenuActive())
        return false;
    return ToggleScreen(OvixMenu::GameMap::Instance(), MapItemInventoryID, true, _gameMapIgnoredScenes);
}

bool PlayerInputInteraction::ToggleObjectives()
{
    if (!Pressed(ButtonAction::ObjectivesMenuToggle) || IsObjectivesBlockingMenuActive())
        return false;
    // This one does not ask for gameplay: the notebook may be read during a cutscene.
    return ToggleScreen(OvixMenu::Objectives::Instance(), NotebookItemInventoryID, false, _objectivesIgnoredScenes);
}

// Takes at most one navigation action per frame, with hotspots ahead of the inventory.
void PlayerInputInteraction::NavigateGameplay()
{
    if (Pressed(ButtonAction::NextHotspot))
    {
        HotspotNavigation::Navigate(true);
        return;
    }
    if (Pressed(ButtonAction::PreviousHotspot))
    {
        HotspotNavigation::Navigate(false);
        return;
    }
    // Runs with or without a press, before the inventory buttons are read, but not in a frame
    // where a hotspot step or an earlier shortcut ended things first.
    InventoryNavigation::Update();
    if (Pressed(ButtonAction::InventoryToggle))
        InventoryNavigation::ToggleInventory();
    else if (Pressed(ButtonAction::NextInventoryItem))
        InventoryNavigation::Navigate(1);
    else if (Pressed(ButtonAction::PreviousInventoryItem))
        InventoryNavigation::Navigate(-1);
}

// Events

void PlayerInputInteraction::OnMenusGenerated()
{
    // Assigned whole, so when the menus are generated again the lists drop the old pointers. Each
    // shorter list names only its own extra menus, because CachedTest adds the global ones.
    _globalBlockingMenus = {
        OvixMenu::Options::Instance(),       OvixMenu::QuitFromPause::Instance(), OvixMenu::Quit::Instance(),
        OvixMenu::Achievements::Instance(),  OvixMenu::Chapters::Instance(),      OvixMenu::MoreGames::Instance(),
        OvixMenu::OverwriteSave::Instance(), OvixMenu::MessageBox::Instance(),    OvixMenu::WaitBox::Instance()};
    _pauseBlockingMenus = {OvixMenu::GameMap::Instance(), OvixMenu::Objectives::Instance()};
    _gameMapBlockingMenus = {OvixMenu::Pause::Instance(), OvixMenu::Objectives::Instance()};
    _objectivesBlockingMenus = {OvixMenu::Pause::Instance(), OvixMenu::GameMap::Instance()};
    _flashHotspotsBlockingMenus = {OvixMenu::Pause::Instance(), OvixMenu::GameMap::Instance(),
                                   OvixMenu::Objectives::Instance()};
}

void PlayerInputInteraction::OnBeforeChangeScene()
{
    // Emptied so that no later unflash reaches for hotspots of the scene being left.
    flashedHotspots->clear();
}

void PlayerInputInteraction::OnBeforeLoading(std::shared_ptr<Ovix::SaveFile>)
{
    flashedHotspots->clear();
}

void PlayerInputInteraction::OnStartScene()
{
    HotspotNavigation::Reset();
}

void PlayerInputInteraction::OnFinishLoading()
{
    HotspotNavigation::Reset();
}

void PlayerInputInteraction::OnZoomZoneStateChanged(Ref<ZoomZone>, ZoomZoneState state)
{
    // FlashHotspots refuses to run outside Idle, so no new flash starts until the zone has
    // finished its cycle.
    if (state == ZoomZoneState::Opening)
        UnflashHotspots();
}

void PlayerInputInteraction::OnLongPress(InputSystem::LongPressEventData eventData)
{
    const auto& input = KSEngine::SettingsOrDefaults()->Input();
    // Both ends of the press must be off the UI, so a drag that starts or finishes on a menu does
    // not flash. Gameplay and zoom state are checked by FlashHotspots itself.
    if (input.FlashHotspotsOnLongPress() && eventData.type == input.FlashHotspotsEventType() &&
        !eventData.start.isOnUI && !eventData.end.isOnUI)
        FlashHotspots();
}

// Life cycle

void PlayerInputInteraction::Awake()
{
    subscriptions += OvixMenu::OnMenusGenerated.Subscribe(this, &PlayerInputInteraction::OnMenusGenerated);
    subscriptions +=
        Ovix::EventManager::OnBeforeChangeScene.Subscribe(this, &PlayerInputInteraction::OnBeforeChangeScene);
    subscriptions += Ovix::EventManager::OnBeforeLoading.Subscribe(this, &PlayerInputInteraction::OnBeforeLoading);
    subscriptions += Ovix::EventManager::OnStartScene.Subscribe(this, &PlayerInputInteraction::OnStartScene);
    subscriptions += Ovix::EventManager::OnFinishLoading.Subscribe(this, &PlayerInputInteraction::OnFinishLoading);
    subscriptions +=
        ZoomZoneManager::OnZoomZoneStateChanged.Subscribe(this, &PlayerInputInteraction::OnZoomZoneStateChanged);
    subscriptions += InputSystem::InputEvents::OnLongPress.Subscribe(this, &PlayerInputInteraction::OnLongPress);
    InventoryNavigation::Init();
    // The menus may have been built before this woke.
    if (OvixMenu::Pause::Instance())
        OnMenusGenerated();
}

void PlayerInputInteraction::OnDestroy()
{
    // The handlers are bound to this object and must be detached before it goes away.
    subscriptions.Clear();
    InventoryNavigation::Fini();
}

void PlayerInputInteraction::Describe(TypeBuilder<PlayerInputInteraction>&) {}
ENGINE_REGISTER(PlayerInputInteraction);

} // namespace Kestrum
