/*
 * Turns the raw game-wide settings into the answers that the rest of the game asks for, since many
 * fields only count in combination with others. The player lookups branch first on
 * playerSwitching: with switching off the single player field is used, otherwise the players list.
 * The pointer and interaction queries share TouchWithoutCursor, and the inventory queries pass
 * through CanSelectItems, so a change to either helper reaches several answers at once. SavePrefix
 * and SetDefaultPlayer write to the settings object, while the other queries are const and work
 * out their result again on each call. Describe lists the fields for the type system by name.
 */
#include "framework/core/SettingsManager.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/camera/FirstPersonCamera.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/InvVar.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/ActiveInput.h"
#include "framework/interface/CursorManager.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// The save prefix when the data path has no folder above its last.
constexpr std::string_view fallbackSavePrefix = "Ovix";

// Compares the configured movement method only. IsInFirstPerson is the wider test, which also
// looks at the camera attached at that moment.
bool IsFirstPerson(const SettingsManager& settings)
{
    return settings.movementMethod == MovementMethod::FirstPerson;
}

/// Touch without a cursor of its own: the finger is the pointer.
bool TouchWithoutCursor(const SettingsManager& settings)
{
    // First person cancels offsetTouchCursor. On a touch screen with the offset cursor on, this is
    // false for direct movement but true for first person; without a touch screen it is false
    // whatever the other two settings say.
    return settings.IsTouchScreen() && (!settings.offsetTouchCursor || IsFirstPerson(settings));
}

} // namespace

// Constructor and destructor are defaulted here rather than in the class, so the members are built
// and destroyed where the headers included above have made their types complete.
SettingsManager::SettingsManager() = default;
SettingsManager::~SettingsManager() = default;

// Works the prefix out once and keeps it in saveFileName, which is why this method is not const.
// The derived name then looks the same as one set by hand, so a later change of the data path has
// no effect until the field is emptied again.
const std::string& SettingsManager::SavePrefix()
{
    if (!saveFileName.empty())
        return saveFileName;

    std::vector<std::string_view> parts = Text::Split(Engine::Application::DataPath(), '/');
    // A trailing "/" would leave an empty last part that names no folder.
    if (!parts.empty() && parts.back().empty())
        parts.pop_back();
    // Takes the folder that holds the data folder: "C:/Games/Demo/Demo_Data" gives four parts, and
    // the one at index 2 is "Demo". With fewer than two parts the index would wrap below zero, so
    // the size is tested first.
    saveFileName = parts.size() < 2 ? std::string(fallbackSavePrefix) : std::string(parts[parts.size() - 2]);
    // Two parts do not guarantee a name. A path such as "/Data" splits into an empty part and
    // "Data", so the part picked above is empty and the fallback has to step in here as well.
    if (saveFileName.empty())
        saveFileName = fallbackSavePrefix;
    return saveFileName;
}

bool SettingsManager::IsInLoadingScene() const
{
    // With the loading screen switched off the answer is false even if the scene set as loading
    // scene happens to be the active one.
    if (!useLoadingScreen)
        return false;
    // The persistent engine and its scene changer may not exist yet, so this asks the engine.
    const Ref<Engine::Scene> current = Engine::Scenes::Active();
    if (!current)
        return false;
    // Only the identifier chosen by loadingSceneIs is compared. The other one may hold an outdated
    // value without affecting the result.
    if (loadingSceneIs == ChooseSceneBy::Number)
        return current->BuildIndex() == loadingScene;
    return current->Name() == loadingSceneName;
}

// True either by configuration or by what the main camera is attached to right now, so with other
// movement methods the answer can change during play.
bool SettingsManager::IsInFirstPerson() const
{
    if (IsFirstPerson(*this))
        return true;
    // The transform decides, so that a head set by script counts as well as the player's own first-person camera.
    const Ref<Player> player = VaraZirizev::GetPlayer();
    // A missing player or main camera becomes an empty reference here, and the final test then
    // yields false instead of calling through nothing.
    const Ref<Transform> head = player ? player->FirstPersonCamera() : Ref<Transform>();
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<_Camera> attached = mainCamera ? mainCamera->attachedCamera() : Ref<_Camera>();
    // The order matters: both references are tested before attached is used, and testing head
    // keeps an absent head from counting as a match.
    return head && attached && attached->GetTransform() == head;
}

// Returns 0 both when switching is off and when no entry is marked as default, so 0 alone does not
// prove that a default player exists.
int SettingsManager::GetDefaultPlayerID() const
{
    if (playerSwitching == PlayerSwitching::DoNotAllow)
        return 0;
    const PlayerPrefab* entry = GetDefaultPlayerPrefab();
    return entry ? entry->ID : 0;
}

// Gives nothing when switching is off, even if players still holds entries from an earlier setup.
// The result points at an entry of that list, so do not keep it across SetDefaultPlayer, which may
// add an entry and move the others.
const PlayerPrefab* SettingsManager::GetPlayerPrefab(int ID) const
{
    if (playerSwitching == PlayerSwitching::DoNotAllow)
        return nullptr;
    return Engine::FindIf(players, [ID](const PlayerPrefab& entry) { return entry.ID == ID; });
}

// Looks for an entry whose prefab is unset. As 0 is also the answer when there is no such entry or
// switching is off, a caller that must tell these apart has to look the entry up itself.
int SettingsManager::GetEmptyPlayerID() const
{
    if (playerSwitching == PlayerSwitching::DoNotAllow)
        return 0;
    const PlayerPrefab* entry = Engine::FindIf(players, [](const PlayerPrefab& each) { return !each.playerOb; });
    return entry ? entry->ID : 0;
}

Ref<Player> SettingsManager::GetDefaultPlayer(bool showError) const
{
    // The single player is returned as it is, so with switching off an unset player gives an empty
    // reference and no warning, whatever showError says.
    if (playerSwitching == PlayerSwitching::DoNotAllow)
        return player;

    const PlayerPrefab* entry = GetDefaultPlayerPrefab();
    if (!entry)
    {
        if (showError)
            OvixDebug::LogWarning("Cannot find default player!");
        return {};
    }
    // Unlike a missing entry, an entry without a prefab does not end the method early: it is only
    // reported, and the empty reference is returned below.
    if (!entry->playerOb && showError)
        OvixDebug::LogWarning("Default Player has no prefab!");
    return entry->playerOb;
}

// Reads the list without looking at playerSwitching; GetDefaultPlayerID and GetDefaultPlayer check
// that setting before they call it.
const PlayerPrefab* SettingsManager::GetDefaultPlayerPrefab() const
{
    return Engine::FindIf(players, [](const PlayerPrefab& entry) { return entry.isDefault; });
}

// Makes newPlayer the default, in the player field or in the list depending on playerSwitching.
// The field and the list are not kept in step, so changing playerSwitching afterwards may bring
// back a different default.
void SettingsManager::SetDefaultPlayer(Ref<Player> newPlayer)
{
    // Without this check an empty reference would compare equal to entries that have no prefab and
    // mark those as default.
    if (!newPlayer)
        return;
    if (playerSwitching == PlayerSwitching::DoNotAllow)
    {
        player = newPlayer;
        return;
    }

    bool found = false;
    // The loop runs to the end even after a match, because the same pass also clears the flag on
    // the previous default. If the list holds A (default), B and C and newPlayer is C, the flags
    // become false, false, true.
    for (PlayerPrefab& entry : players)
    {
        entry.isDefault = entry.playerOb == newPlayer;
        found = found || entry.isDefault;
    }
    if (found)
        return;

    // Reached only when no entry holds this prefab. The loop has by then cleared the flags on all
    // existing entries, so the added one is the sole default. The IDs in use are handed to the
    // constructor before the entry joins the list.
    PlayerPrefab entry(GetPlayerIDArray());
    entry.playerOb = newPlayer;
    entry.isDefault = true;
    players.push_back(std::move(entry));
}

// Returns a sorted copy, so callers may change it freely. IDs 4, 0, 2 come back as 0, 2, 4, and
// the positions no longer correspond to those in players. A repeated ID stays repeated.
std::vector<int> SettingsManager::GetPlayerIDArray() const
{
    std::vector<int> ids;
    ids.reserve(players.size());
    for (const PlayerPrefab& entry : players)
        ids.push_back(entry.ID);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Comparing with the first prefab is enough, since entries that all equal the first also equal one
// another. Entries without a prefab are skipped, so an empty list, or one with a single prefab,
// counts as matching. The separate player field is not examined.
bool SettingsManager::DoPlayerAnimEnginesMatch() const
{
    const Player* first = nullptr;
    for (const PlayerPrefab& entry : players)
    {
        const Player* playerTemplate = entry.playerOb.Get();
        if (!playerTemplate)
            continue;
        if (!first)
            first = playerTemplate;
        else if (playerTemplate->animationEngine != first->animationEngine)
            return false;
    }
    return true;
}

// Reversing is possible with tank controls or in first person. The tank setting counts only while
// the movement method is Direct, so a leftover directMovementType has no effect under other
// methods.
bool SettingsManager::PlayerCanReverse() const
{
    return (movementMethod == MovementMethod::Direct && directMovementType == DirectMovementType::TankControls) ||
           IsFirstPerson(*this);
}

// This and the next two queries share the same gate, first person on a touch screen, and each
// tests for a different value of firstPersonTouchScreen. At most one of them can therefore be
// true, and all are false when the gate fails.
bool SettingsManager::IsFirstPersonDragRotation() const
{
    return IsFirstPerson(*this) && IsTouchScreen() &&
           firstPersonTouchScreen == FirstPersonTouchScreen::TouchControlsTurningOnly;
}

bool SettingsManager::IsFirstPersonDragMovement() const
{
    return IsFirstPerson(*this) && IsTouchScreen() &&
           firstPersonTouchScreen == FirstPersonTouchScreen::OneTouchToMoveAndTurn;
}

bool SettingsManager::IsFirstPersonDragComplex() const
{
    return IsFirstPerson(*this) && IsTouchScreen() &&
           firstPersonTouchScreen == FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove;
}

// Hovering needs a pointer that can rest on a hotspot without pressing, so the stored choice is
// replaced when the finger is the pointer. Code that reads the seeInteractions field directly
// misses this replacement.
SeeInteractions SettingsManager::GetSeeInteractions() const
{
    return TouchWithoutCursor(*this) ? SeeInteractions::ClickOnHotspot : seeInteractions;
}

bool SettingsManager::CanUseCursor() const
{
    return !TouchWithoutCursor(*this);
}

// Narrower than CanUseCursor. With a mouse, CanUseCursor is true and this is false; on a touch
// screen with the offset cursor outside first person, both are true; in the remaining touch cases
// both are false.
bool SettingsManager::CanDragCursor() const
{
    return offsetTouchCursor && IsTouchScreen() && !IsFirstPerson(*this);
}

// Where touch has no cursor of its own, clicking off the menu is allowed regardless of the
// cancelInteractions setting.
bool SettingsManager::CanClickOffInteractionMenu() const
{
    return cancelInteractions == CancelInteractions::ClickOffMenu || TouchWithoutCursor(*this);
}

bool SettingsManager::MouseOverForInteractionMenu() const
{
    // The bracket is the exact opposite of TouchWithoutCursor written out, so this agrees with
    // GetSeeInteractions returning CursorOverHotspot. A change to one condition has to be made in
    // the other too.
    return seeInteractions == SeeInteractions::CursorOverHotspot &&
           (!IsTouchScreen() || (offsetTouchCursor && !IsFirstPerson(*this)));
}

// The stored choice applies only when a hotspot is chosen first and there is no touch screen;
// other combinations report ClickingMenu. Several methods below read the selectInteractions field
// itself and add their own conditions, so the two can differ on a touch screen.
SelectInteractions SettingsManager::SelectInteractionMethod() const
{
    if (!IsTouchScreen() && interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction)
        return selectInteractions;
    return SelectInteractions::ClickingMenu;
}

bool SettingsManager::ShowHoverInteractionInHotspotLabel() const
{
    return interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot &&
           showHoverInteractionInHotspotLabel;
}

// On a touch screen clickUpInteractions decides alone. Elsewhere it counts only if interactions
// are picked by clicking a menu after choosing a hotspot, so the same stored value can give
// different answers on different devices.
bool SettingsManager::ReleaseClickInteractions() const
{
    if (IsTouchScreen())
        return clickUpInteractions;
    return interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
           selectInteractions == SelectInteractions::ClickingMenu && clickUpInteractions;
}

float SettingsManager::GetDestinationThreshold(float offset) const
{
    // Higher accuracy gives a smaller threshold. With an offset of 0.1, an accuracy of 0.8 gives
    // 0.3 and an accuracy of 1 leaves just the offset, 0.1. Nothing is clamped, so the result
    // depends on destinationAccuracy staying within its intended range.
    return offset + 1 - destinationAccuracy;
}

// A result of -1 means that no ratio is forced; test for it before using the value in a
// calculation.
float SettingsManager::AspectRatio() const
{
    return forceAspectRatio ? wantedAspectRatio : -1;
}

// False only when three settings meet: the hotspot is chosen first, the cursor cycles through
// interactions, and inventory items take part in that cycle. Changing any one of them makes items
// selectable again. showError affects the warning alone and never the result.
bool SettingsManager::CanSelectItems(bool showError) const
{
    if (interactionMethod != Ovix_InteractionMethod::ChooseHotspotThenInteraction ||
        selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot)
        return true;
    if (!cycleInventoryCursors)
        return true;
    if (showError)
        OvixDebug::LogWarning("Inventory items cannot be selected with this combination of settings - they are "
                              "included in Interaction cycles instead.");
    return false;
}

// Asks CanSelectItems without a warning, as an unsuitable combination is an ordinary answer here
// rather than a mistake to report. The other inventory queries below do the same.
bool SettingsManager::CanGiveItems() const
{
    return interactionMethod != Ovix_InteractionMethod::ContextSensitive && CanSelectItems(false);
}

RightClickInventory SettingsManager::GetRightClickInventory() const
{
    // Dragging takes over from right-click handling. This reads the stored inventoryDragDrop
    // field, not the InventoryDragDrop method, so right-clicking does nothing even where that
    // method would turn dragging down.
    if (!CanSelectItems(false) || inventoryDragDrop)
        return RightClickInventory::DoesNothing;
    // The exceptions inside apply only when items can have several interactions. With
    // ChooseInteractionThenHotspot and cycling inventory cursors, Multiple gives DoesNothing,
    // while Single skips this block and returns the stored rightClickInventory.
    if (interactionMethod != Ovix_InteractionMethod::ContextSensitive &&
        inventoryInteractions != InventoryInteractions::Single)
    {
        if (interactionMethod == Ovix_InteractionMethod::CustomScript)
            return RightClickInventory::DoesNothing;
        if (interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot && cycleInventoryCursors)
            return RightClickInventory::DoesNothing;
    }
    return rightClickInventory;
}

// Reports whether dragging is in effect, which takes more than the stored field of nearly the same
// name: combinations that would conflict with it are ruled out one by one, and the field is
// consulted last.
bool SettingsManager::InventoryDragDrop() const
{
    if (!CanSelectItems(false))
        return false;
    // Touch screens are left out because SelectInteractionMethod reports ClickingMenu there, so
    // the stored cycling mode should not block dragging.
    const bool chooseHotspotFirstWithoutTouch =
        interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction && !IsTouchScreen();
    // When an interaction is chosen before the hotspot and items are part of the cursor cycle, an
    // item is picked by cycling, so dragging is off on touch screens as well.
    if (cycleInventoryCursors &&
        (interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot ||
         (chooseHotspotFirstWithoutTouch && selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot)))
        return false;
    // For example, a mouse setup that cycles a menu with Multiple inventory interactions cannot
    // drag items; switching to Single, or running on a touch screen, lets the stored setting
    // decide.
    if (chooseHotspotFirstWithoutTouch && selectInteractions == SelectInteractions::CyclingMenuAndClickingHotspot &&
        inventoryInteractions == InventoryInteractions::Multiple)
        return false;
    return inventoryDragDrop;
}

// Context-sensitive play forces Single, and the stored value takes effect again once another
// interaction method is chosen.
InventoryInteractions SettingsManager::GetInventoryInteractions() const
{
    return interactionMethod == Ovix_InteractionMethod::ContextSensitive ? InventoryInteractions::Single
                                                                         : inventoryInteractions;
}

bool SettingsManager::AutoDisableUnhandledHotspots() const
{
    return CanSelectItems(false) && autoDisableUnhandledHotspots;
}

// Builds a readable list of the inputs that the present settings call for, one per line. It only
// reports: nothing is created or checked in the input system, and changing a setting requires
// another call to see its effect.
std::string SettingsManager::GetInputList() const
{
    std::vector<std::string> names;
    // Keeps the first occurrence and the order of the calls. The name is compared with its suffix
    // included, so two cursor icons with the same button name give one line, but "Jump" and "Jump
    // (Button)" would both stay.
    const auto add = [&names](bool needed, std::string name) {
        if (needed && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    };

    const bool touch = IsTouchScreen();
    const bool directOrFirstPerson = movementMethod == MovementMethod::Direct || IsFirstPerson(*this);
    const bool chooseInteractionFirst = interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot;
    const bool chooseHotspotFirst = interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction;
    const bool cyclingMenu =
        chooseHotspotFirst && selectInteractions == SelectInteractions::CyclingMenuAndClickingHotspot;
    // The cursor cycles in two cases, always when the interaction comes first, and by selection
    // mode when the hotspot does. It cannot be true together with cyclingMenu, as both need a
    // different selectInteractions value under the same method.
    const bool cyclingCursor =
        chooseInteractionFirst ||
        (chooseHotspotFirst && selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot);
    const bool cyclingHotspots =
        hotspotDetection == HotspotDetection::PlayerVicinity && hotspotsInVicinity == HotspotsInVicinity::CycleMultiple;

    // These four stand for mouse-style buttons and cursor movement, so a touch setup does not list
    // them. The entries that follow depend on movement and interaction settings instead.
    add(!touch, "InteractionA (Button)");
    add(!touch, "InteractionB (Button)");
    add(!touch, "CursorHorizontal (Axis)");
    add(!touch, "CursorVertical (Axis)");
    add(true, "ToggleCursor (Button)");
    add(directOrFirstPerson, "Horizontal (Axis)");
    add(directOrFirstPerson, "Vertical (Axis)");
    add(movementMethod != MovementMethod::None, "Run (Button/Axis)");
    add(movementMethod != MovementMethod::None, "ToggleRun (Button)");
    add(directOrFirstPerson, "Jump (Button)");
    add(cyclingMenu || cyclingCursor, "Mouse ScrollWheel (Axis)");
    add(cyclingHotspots, "CycleHotspotsLeft (Button)");
    add(cyclingHotspots, "CycleHotspotsRight (Button)");
    add(cyclingHotspots, "CycleHotspots (Axis)");
    add(cyclingMenu, "CycleInteractionsLeft (Button)");
    add(cyclingMenu, "CycleInteractionsRight (Button)");
    add(cyclingMenu, "CycleInteractions (Axis)");
    add(cyclingCursor, "CycleCursors (Button)");
    add(cyclingCursor, "CycleCursorsBack (Button)");
    add(allowDefaultinteractions, "DefaultInteraction (Button)");
    // Icon inputs need an available cursor manager as well as its allowIconInput setting. The null
    // test comes first in the condition, so the manager's fields are not read when it is absent.
    if (const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
        cursors && interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot && cursors->allowIconInput)
    {
        add(cursors->allowWalkCursor, "Icon_Walk (Button)");
        for (const CursorIcon& icon : cursors->cursorIcons)
            add(true, icon.GetButtonName() + " (Button)");
    }
    add(hotspotIconDisplay == HotspotIconDisplay::OnlyWhenFlashing, "FlashHotspots (Button)");
    add(true, "SkipSpeech (Button)");
    add(true, "EndCutscene (Button)");
    add(true, "EndConversation (Button)");
    add(true, "ThrowMoveable (Button)");
    add(true, "RotateMoveable (Button)");
    add(true, "RotateMoveableToggle (Button)");
    add(true, "ZoomMoveable (Axis)");
    // Names set by the game's designer go in exactly as typed, without a "(Button)" or "(Axis)"
    // suffix. Empty names are dropped so that they leave no blank lines.
    for (const ActiveInput& activeInput : activeInputs)
        add(!activeInput.inputName.empty(), activeInput.inputName);
    add(runConversationsWithKeys, "DialogueOption[1-9] (Buttons)");

    return Text::Join(names, "\n");
}

// Pairs each member with a text name that repeats its spelling exactly, including unusual ones
// such as "allowDefaultinteractions" and "musicAttentuationParameter". The text is a separate
// literal, so renaming a member does not change it, and a member added to the class is not
// described until it gets a line here.
void SettingsManager::Describe(TypeBuilder<SettingsManager>& type)
{
    using S = SettingsManager;
    // SavePrefix writes to this same member, so after its first call the described value is the
    // derived prefix, even if the setting was left empty.
    type.Field("saveFileName", &S::saveFileName)
        .Field("saveTimeDisplay", &S::saveTimeDisplay)
        .Field("customSaveFormat", &S::customSaveFormat)
        .Field("takeSaveScreenshots", &S::takeSaveScreenshots)
        .Field("screenshotResolutionFactor", &S::screenshotResolutionFactor)
        .Field("useProfiles", &S::useProfiles)
        .Field("maxSaves", &S::maxSaves)
        .Field("orderSavesByUpdateTime", &S::orderSavesByUpdateTime)
        .Field("reloadSceneWhenLoading", &S::reloadSceneWhenLoading)
        .Field("useJsonSerialization", &S::useJsonSerialization)
        .Field("sceneAttributes", &S::sceneAttributes)
        .Field("actionListOnStart", &S::actionListOnStart)
        .Field("blackOutWhenSkipping", &S::blackOutWhenSkipping)
        .Field("playerSwitching", &S::playerSwitching)
        .Field("player", &S::player)
        .Field("players", &S::players)
        .Field("movementMethod", &S::movementMethod)
        .Field("inputMethod", &S::inputMethod)
        .Field("interactionMethod", &S::interactionMethod)
        .Field("selectInteractions", &S::selectInteractions)
        .Field("autoHideInteractionIcons", &S::autoHideInteractionIcons)
        .Field("cancelInteractions", &S::cancelInteractions)
        .Field("seeInteractions", &S::seeInteractions)
        .Field("closeInteractionMenuIfTapHotspot", &S::closeInteractionMenuIfTapHotspot)
        .Field("stopPlayerOnClickHotspot", &S::stopPlayerOnClickHotspot)
        .Field("cycleInventoryCursors", &S::cycleInventoryCursors)
        .Field("scaleCursorSpeedWithScreen", &S::scaleCursorSpeedWithScreen)
        .Field("autoCycleWhenInteract", &S::autoCycleWhenInteract)
        .Field("showHoverInteractionInHotspotLabel", &S::showHoverInteractionInHotspotLabel)
        .Field("allowDefaultinteractions", &S::allowDefaultinteractions)
        .Field("whenReselectHotspot", &S::whenReselectHotspot)
        .Field("lockCursorOnStart", &S::lockCursorOnStart)
        .Field("hideLockedCursor", &S::hideLockedCursor)
        .Field("disableFreeAimWhenDragging", &S::disableFreeAimWhenDragging)
        .Field("runConversationsWithKeys", &S::runConversationsWithKeys)
        .Field("clickUpInteractions", &S::clickUpInteractions)
        .Field("defaultMouseClicks", &S::defaultMouseClicks)
        .Field("allowGameplayDuringConversations", &S::allowGameplayDuringConversations)
        .Field("shareInventory", &S::shareInventory)
        .Field("inventoryDragDrop", &S::inventoryDragDrop)
        .Field("dragDropThreshold", &S::dragDropThreshold)
        .Field("allowInventoryInteractionsDuringConversations", &S::allowInventoryInteractionsDuringConversations)
        .Field("inventoryDropLook", &S::inventoryDropLook)
        .Field("inventoryDropLookNoDrag", &S::inventoryDropLookNoDrag)
        .Field("inventoryInteractions", &S::inventoryInteractions)
        .Field("inventoryDisableLeft", &S::inventoryDisableLeft)
        .Field("allowDefaultInventoryInteractions", &S::allowDefaultInventoryInteractions)
        .Field("inventoryDisableUnhandled", &S::inventoryDisableUnhandled)
        .Field("inventoryDisableDefined", &S::inventoryDisableDefined)
        .Field("inventoryInteractionsHaltPlayer", &S::inventoryInteractionsHaltPlayer)
        .Field("activeWhenHover", &S::activeWhenHover)
        .Field("inventoryActiveEffect", &S::inventoryActiveEffect)
        .Field("inventoryPulseSpeed", &S::inventoryPulseSpeed)
        .Field("activeWhenUnhandled", &S::activeWhenUnhandled)
        .Field("canReorderItems", &S::canReorderItems)
        .Field("selectInventoryDisplay", &S::selectInventoryDisplay)
        .Field("rightClickInventory", &S::rightClickInventory)
        .Field("reverseInventoryCombinations", &S::reverseInventoryCombinations)
        .Field("canMoveWhenActive", &S::canMoveWhenActive)
        .Field("selectInvWithUnhandled", &S::selectInvWithUnhandled)
        .Field("selectInvWithIconID", &S::selectInvWithIconID)
        .Field("giveInvWithUnhandled", &S::giveInvWithUnhandled)
        .Field("giveInvWithIconID", &S::giveInvWithIconID)
        .Field("autoDisableUnhandledHotspots", &S::autoDisableUnhandledHotspots)
        .Field("clickPrefab", &S::clickPrefab)
        .Field("clickMarkerPosition", &S::clickMarkerPosition)
        .Field("walkableClickRange", &S::walkableClickRange)
        .Field("navMeshSearchDirection", &S::navMeshSearchDirection)
        .Field("ignoreOffScreenNavMesh", &S::ignoreOffScreenNavMesh)
        .Field("doubleClickMovement", &S::doubleClickMovement)
        .Field("magnitudeAffectsDirect", &S::magnitudeAffectsDirect)
        .Field("directTurnsInstantly", &S::directTurnsInstantly)
        .Field("stopTurningWhenReleaseInput", &S::stopTurningWhenReleaseInput)
        .Field("disableMovementWhenInterationMenusAreOpen", &S::disableMovementWhenInterationMenusAreOpen)
        .Field("directMovementType", &S::directMovementType)
        .Field("limitDirectMovement", &S::limitDirectMovement)
        .Field("directMovementPerspective", &S::directMovementPerspective)
        .Field("destinationAccuracy", &S::destinationAccuracy)
        .Field("experimentalAccuracy", &S::experimentalAccuracy)
        .Field("engineUIClicksAlwaysBlocks", &S::engineUIClicksAlwaysBlocks)
        .Field("pathfindUpdateFrequency", &S::pathfindUpdateFrequency)
        .Field("verticalReductionFactor", &S::verticalReductionFactor)
        .Field("rotationsAffectedByVerticalReduction", &S::rotationsAffectedByVerticalReduction)
        .Field("jumpSpeed", &S::jumpSpeed)
        .Field("singleTapStraight", &S::singleTapStraight)
        .Field("singleTapStraightPathfind", &S::singleTapStraightPathfind)
        .Field("clickHoldSeparationStraight", &S::clickHoldSeparationStraight)
        .Field("useFPCamDuringConversations", &S::useFPCamDuringConversations)
        .Field("onlyInteractWhenCursorUnlocked", &S::onlyInteractWhenCursorUnlocked)
        .Field("freeAimSmoothSpeed", &S::freeAimSmoothSpeed)
        .Field("firstPersonMovementSmoothing", &S::firstPersonMovementSmoothing)
        .Field("assumeInputsDefined", &S::assumeInputsDefined)
        .Field("activeInputs", &S::activeInputs)
        .Field("freeAimTouchSpeed", &S::freeAimTouchSpeed)
        .Field("dragWalkThreshold", &S::dragWalkThreshold)
        .Field("dragRunThreshold", &S::dragRunThreshold)
        .Field("drawDragLine", &S::drawDragLine)
        .Field("dragLineWidth", &S::dragLineWidth)
        .Field("dragLineColor", &S::dragLineColor)
        .Field("offsetTouchCursor", &S::offsetTouchCursor)
        .Field("doubleTapHotspots", &S::doubleTapHotspots)
        .Field("firstPersonTouchScreen", &S::firstPersonTouchScreen)
        .Field("directTouchScreen", &S::directTouchScreen)
        .Field("touchUpWhenPaused", &S::touchUpWhenPaused)
        .Field("forceAspectRatio", &S::forceAspectRatio)
        .Field("wantedAspectRatio", &S::wantedAspectRatio)
        .Field("renderBorderCamera", &S::renderBorderCamera)
        .Field("landscapeModeOnly", &S::landscapeModeOnly)
        .Field("cameraPerspective", &S::cameraPerspective)
        .Field("cacheCameraMain", &S::cacheCameraMain)
        .Field("linearColorTextures", &S::linearColorTextures)
        .Field("cameraPerspective_int", &S::cameraPerspective_int)
        .Field("relyOnSafeArea", &S::relyOnSafeArea)
        .Field("movingTurning", &S::movingTurning)
        .Field("hotspotDetection", &S::hotspotDetection)
        .Field("closeInteractionMenusIfPlayerLeavesVicinity", &S::closeInteractionMenusIfPlayerLeavesVicinity)
        .Field("placeDistantHotspotsOnSeparateLayer", &S::placeDistantHotspotsOnSeparateLayer)
        .Field("hotspotsInVicinity", &S::hotspotsInVicinity)
        .Field("hotspotIconDisplay", &S::hotspotIconDisplay)
        .Field("hotspotIcon", &S::hotspotIcon)
        .Field("hotspotIconTexture", &S::hotspotIconTexture)
        .Field("hotspotIconSize", &S::hotspotIconSize)
        .Field("playerFacesHotspots", &S::playerFacesHotspots)
        .Field("onlyFaceHotspotOnSelect", &S::onlyFaceHotspotOnSelect)
        .Field("scaleHighlightWithMouseProximity", &S::scaleHighlightWithMouseProximity)
        .Field("highlightProximityFactor", &S::highlightProximityFactor)
        .Field("occludeIcons", &S::occludeIcons)
        .Field("hideIconUnderInteractionMenu", &S::hideIconUnderInteractionMenu)
        .Field("hotspotDrawing", &S::hotspotDrawing)
        .Field("hideUnhandledHotspots", &S::hideUnhandledHotspots)
        .Field("navMeshRaycastLength", &S::navMeshRaycastLength)
        .Field("hotspotRaycastLength", &S::hotspotRaycastLength)
        .Field("moveableRaycastLength", &S::moveableRaycastLength)
        .Field("hotspotLayer", &S::hotspotLayer)
        .Field("distantHotspotLayer", &S::distantHotspotLayer)
        .Field("navMeshLayer", &S::navMeshLayer)
        .Field("backgroundImageLayer", &S::backgroundImageLayer)
        .Field("deactivatedLayer", &S::deactivatedLayer)
        .Field("useLoadingScreen", &S::useLoadingScreen)
        .Field("manualSceneActivation", &S::manualSceneActivation)
        .Field("loadingSceneIs", &S::loadingSceneIs)
        .Field("loadingSceneName", &S::loadingSceneName)
        .Field("loadingScene", &S::loadingScene)
        .Field("useAsyncLoading", &S::useAsyncLoading)
        .Field("loadingDelay", &S::loadingDelay)
        .Field("blackOutWhenInitialising", &S::blackOutWhenInitialising)
        .Field("playMusicWhilePaused", &S::playMusicWhilePaused)
        .Field("playAmbienceWhilePaused", &S::playAmbienceWhilePaused)
        .Field("musicStorages", &S::musicStorages)
        .Field("ambienceStorages", &S::ambienceStorages)
        .Field("loadAmbienceFadeTime", &S::loadAmbienceFadeTime)
        .Field("crossfadeAmbienceWhenLoading", &S::crossfadeAmbienceWhenLoading)
        .Field("restartAmbienceTrackWhenLoading", &S::restartAmbienceTrackWhenLoading)
        .Field("loadMusicFadeTime", &S::loadMusicFadeTime)
        .Field("crossfadeMusicWhenLoading", &S::crossfadeMusicWhenLoading)
        .Field("restartMusicTrackWhenLoading", &S::restartMusicTrackWhenLoading)
        .Field("autoEndOtherMusicWhenPlayed", &S::autoEndOtherMusicWhenPlayed)
        .Field("volumeControl", &S::volumeControl)
        .Field("musicMixerGroup", &S::musicMixerGroup)
        .Field("sfxMixerGroup", &S::sfxMixerGroup)
        .Field("speechMixerGroup", &S::speechMixerGroup)
        .Field("musicAttentuationParameter", &S::musicAttentuationParameter)
        .Field("sfxAttentuationParameter", &S::sfxAttentuationParameter)
        .Field("speechAttentuationParameter", &S::speechAttentuationParameter)
        .Field("defaultLanguage", &S::defaultLanguage)
        .Field("defaultVoiceLanguage", &S::defaultVoiceLanguage)
        .Field("defaultShowSubtitles", &S::defaultShowSubtitles)
        .Field("defaultSfxVolume", &S::defaultSfxVolume)
        .Field("defaultMusicVolume", &S::defaultMusicVolume)
        .Field("defaultSpeechVolume", &S::defaultSpeechVolume)
        .Field("showDebugLogs", &S::showDebugLogs)
        .Field("printActionCommentsInConsole", &S::printActionCommentsInConsole)
        .Field("actionCommentLogging", &S::actionCommentLogging)
        .Field("showActiveActionLists", &S::showActiveActionLists);
}
ENGINE_REGISTER(SettingsManager);

} // namespace Ovix
