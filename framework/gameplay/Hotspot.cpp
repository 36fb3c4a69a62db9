/*
 * Gives a scene object use, examine and inventory interactions, and decides which of them are
 * available and in what order they are cycled. The RunUse, RunExamine and RunInventory calls hand
 * the request to the player interaction, while RunButton starts the action list or script of one
 * button. Cycling uses one index: use buttons first, then the inventory buttons that match carried
 * items, counted by the cached matching data. Whether the hotspot is on is held in two places:
 * isOn records manual calls, and the object's layer also follows the camera limit.
 */
#include "framework/gameplay/Hotspot.h"

#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Interaction.h"
#include "framework/camera/InteractiveBoundary.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"
#include "framework/gameplay/DetectHotspots.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"

#include <algorithm>

namespace Ovix
{

// Gives -1 without a settings manager; TurnOn and TurnOff then leave the layer as it is.
int Hotspot::SettingsLayer(std::string SettingsManager::*name)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? Engine::Layers::NameToLayer((*settings).*name) : -1;
}

Hotspot::Hotspot() = default;
Hotspot::~Hotspot() = default;

void Hotspot::Awake()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Has to come before FindFirstEnabledInteraction, as it can add a use button: with one
    // disabled button in the list and an enabled one added, the first index is 1 rather than 0.
    if (settings && settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive)
        UpgradeUseButton();
    _collider = GetComponent<Engine::Collider>();
    _collider2D = GetComponent<Engine::Collider2D>();
    lastInteractionIndex = FindFirstEnabledInteraction();
    displayLineID = lineID;
}

// Moves the data of the single useButton to the end of useButtons. The list gets a copy, and
// useButton is then replaced by a new one, so the old data is left in one place.
void Hotspot::UpgradeUseButton()
{
    if (!useButton || !useButton->IsButtonModified())
        return;
    useButtons.push_back(std::make_shared<Button>(*useButton));
    useButton = std::make_shared<Button>();
    // HasContextUse and IsSingleInteraction refuse the use buttons while this is false.
    provideUseInteraction = true;
    // Content is upgraded as it loads, so the change lasts only for this run.
    OvixDebug::Log("Hotspot '" + Name() +
                       "' has been temporarily upgraded - please upgrade its content and save it again after play.",
                   Ref<Object>(this));
}

void Hotspot::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Hotspot>(this));
    Listen(EventManager::OnSwitchCamera, &Hotspot::OnSwitchCamera);
}

void Hotspot::Start()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Hotspot>(this));
}

void Hotspot::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<Hotspot>(this));
}

void Hotspot::OnDestroy()
{
    DestroyWorldIcon();
}

void Hotspot::OnSwitchCamera(Ref<_Camera>, Ref<_Camera> toCamera, float)
{
    if (limitToCamera)
        LimitToActiveCamera(toCamera);
}

// The index is ignored, as the name is the only text; without one, the object's own name serves.
std::string Hotspot::GetTranslatableString(int) const
{
    return hotspotName.empty() ? Name() : hotspotName;
}

int Hotspot::GetTranslationID(int) const
{
    return lineID;
}

// Interaction entry points.

void Hotspot::RunUseInteraction(int iconID)
{
    if (useButtons.empty())
        return;
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
        playerInteraction->UseHotspot(Ref<Hotspot>(this), std::max(-1, iconID));
}

void Hotspot::RunExamineInteraction()
{
    if (!lookButton)
        return;
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
        playerInteraction->ExamineHotspot(Ref<Hotspot>(this));
}

void Hotspot::RunInventoryInteraction(int invID)
{
    if (invID < 0)
    {
        // The explicit type picks the overload, since a bare nullptr would fit both shared_ptr
        // versions. An empty instance there stands for the currently selected one.
        RunInventoryInteraction(std::shared_ptr<InvInstance>());
        return;
    }
    RunInventoryInteraction(std::make_shared<InvInstance>(invID, 1));
}

void Hotspot::RunInventoryInteraction(const std::shared_ptr<InvItem>& invItem)
{
    if (!invItem)
    {
        RunInventoryInteraction(std::shared_ptr<InvInstance>());
        return;
    }
    RunInventoryInteraction(std::make_shared<InvInstance>(invItem, 1));
}

void Hotspot::RunInventoryInteraction(std::shared_ptr<InvInstance> invInstance)
{
    // The selected instance fills in for a missing one. It may be empty as well, and is then
    // passed on as it is.
    if (!invInstance)
        if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
            invInstance = inventory->SelectedInstance();
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
        playerInteraction->UseInventoryOnHotspot(Ref<Hotspot>(this), std::move(invInstance), false);
}

void Hotspot::SetAsActive()
{
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
        playerInteraction->SetActiveHotspot(Ref<Hotspot>(this));
}

void Hotspot::SetAsInactive()
{
    // Clears the active hotspot only if it is this one, so that a late call can't deselect
    // another.
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
        playerInteraction && playerInteraction->GetActiveHotspot().Get() == this)
        playerInteraction->SetActiveHotspot({});
}

// Returns true only when something was started. Each case checks its target first, and
// SetParameters relies on that, because it dereferences the asset or interaction without a test.
// Parameters are filled in before the list runs, so that it starts with this hotspot and item
// rather than with values left from an earlier run.
bool Hotspot::RunButton(const std::shared_ptr<Button>& button, const std::shared_ptr<InvInstance>& invInstance)
{
    if (!button)
        return false;
    switch (interactionSource)
    {
    case InteractionSource::InScene:
        if (!button->interaction)
            return false;
        SetParameters(button, invInstance);
        button->interaction->Interact();
        return true;
    case InteractionSource::AssetFile:
        if (!button->assetFile)
            return false;
        SetParameters(button, invInstance);
        AdvGame::RunActionListAsset(button->assetFile, -1, 0);
        return true;
    case InteractionSource::CustomScript:
        if (!button->customScriptObject || button->customScriptFunction.empty())
            return false;
        if (InvInstance::IsValid(invInstance))
            button->customScriptObject->SendMessage(button->customScriptFunction, invInstance->ItemID());
        else
            button->customScriptObject->SendMessage(button->customScriptFunction);
        return true;
    }
    return false;
}

void Hotspot::SetParameters(const std::shared_ptr<Button>& button, const std::shared_ptr<InvInstance>& invInstance)
{
    const bool isAsset = interactionSource == InteractionSource::AssetFile;
    const auto parameter = [&](int id) -> std::shared_ptr<ActionParameter> {
        if (id < 0)
            return nullptr;
        return isAsset ? button->assetFile->GetParameter(id) : button->interaction->GetParameter(id);
    };

    // Without a valid item the parameter is set to -1, so the item of an earlier run doesn't
    // linger.
    if (const auto itemParameter = parameter(button->invParameterID);
        itemParameter && itemParameter->parameterType == ParameterType::InventoryItem)
        itemParameter->SetValue(InvInstance::IsValid(invInstance) ? invInstance->ItemID() : -1);

    const auto hotspotParameter = parameter(button->parameterID);
    if (!hotspotParameter)
        return;
    if (hotspotParameter->parameterType == ParameterType::ComponentVariable)
    {
        hotspotParameter->SetValue(GetComponent<Variables>(), hotspotParameter->intValue);
        return;
    }
    if (hotspotParameter->parameterType != ParameterType::GameObject)
        return;
    if (!isAsset)
    {
        hotspotParameter->SetValue(GetGameObject());
        return;
    }
    // An asset is not part of the scene, so the object's constant ID goes along with the
    // reference. Without that component only the reference is set, and a warning is logged.
    if (const Ref<ConstantID> constantID = GetComponent<ConstantID>())
    {
        hotspotParameter->SetValue(GetGameObject(), constantID->GetConstantID());
        return;
    }
    hotspotParameter->SetValue(GetGameObject());
    OvixDebug::LogWarning("Cannot set the value of parameter " + std::to_string(button->parameterID) + " ('" +
                              hotspotParameter->label + "') as " + Name() + " has no Constant ID component.",
                          Ref<Object>(this));
}

// State.

void Hotspot::TurnOn(bool manualSet)
{
    const int layer =
        SettingsLayer(tooFarAway ? &SettingsManager::distantHotspotLayer : &SettingsManager::hotspotLayer);
    if (layer >= 0)
        GetGameObject()->SetLayer(layer);
    // Without manualSet only the layer changes. isOn keeps the last manual choice, which is how a
    // camera limit can hide the hotspot and later bring it back.
    if (!manualSet)
        return;
    if (!isOn)
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnTurnHotspot(Ref<Hotspot>(this), true);
    // Must be set before the camera check, which deactivates a camera-limited hotspot whenever
    // isOn is false. That check may still put the object back on the deactivated layer if another
    // camera is attached.
    isOn = true;
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        LimitToActiveCamera(mainCamera->attachedCamera());
}

void Hotspot::TurnOff(bool manualSet)
{
    const int layer = SettingsLayer(&SettingsManager::deactivatedLayer);
    if (layer >= 0)
        GetGameObject()->SetLayer(layer);
    if (!manualSet)
        return;
    if (isOn)
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnTurnHotspot(Ref<Hotspot>(this), false);
    isOn = false;
    // Only a manual turn-off takes the hotspot out of the player's detector; the camera limit
    // returns before this point.
    if (const Ref<Player> player = VaraZirizev::GetPlayer(); player && player->hotspotDetector)
        player->hotspotDetector->ForceRemoveHotspot(Ref<Hotspot>(this));
}

// For an existing object, false needs both a manual turn-off and the deactivated layer, so a
// hotspot hidden only by its camera limit still counts as on.
bool Hotspot::IsOn() const
{
    if (!GetGameObject())
        return false;
    const int deactivated = SettingsLayer(&SettingsManager::deactivatedLayer);
    return isOn || GetGameObject()->Layer() != deactivated;
}

void Hotspot::SetButtonState(const std::shared_ptr<Button>& button, bool isEnabled)
{
    // Buttons that this hotspot doesn't hold are ignored.
    if (!button || GetButtonInteractionType(button) == HotspotInteractionType::NotFound)
        return;
    // The two flags have opposite senses, so equality here means that nothing would change, and no
    // event is raised.
    if (button->isDisabled == !isEnabled)
        return;
    button->isDisabled = !isEnabled;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnHotspotSetInteractionState(Ref<Hotspot>(this), button, isEnabled);
}

void Hotspot::LimitToActiveCamera(Ref<_Camera> camera)
{
    if (!limitToCamera || !camera)
        return;
    // A hotspot turned off by hand stays off even when its camera becomes active. Both calls pass
    // false, so isOn survives the switch.
    if (camera == limitToCamera && isOn)
        TurnOn(false);
    else
        TurnOff(false);
}

void Hotspot::SetName(std::string newName, int newLineID)
{
    hotspotName = std::move(newName);
    // A negative newLineID falls back to lineID, which a new name leaves unchanged.
    displayLineID = newLineID >= 0 ? newLineID : lineID;
}

void Hotspot::SetIconVisibility(bool makeVisible, float speed)
{
    manuallyShowIcon = makeVisible;
    manualShowIconSpeed = speed;
}

// Selection.

void Hotspot::Select()
{
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeHotspot(Ref<Hotspot>(this), true);
    if (highlight && highlight->highlightWhenSelected)
        highlight->HighlightOn();
}

void Hotspot::Deselect()
{
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeHotspot(Ref<Hotspot>(this), false);
    // Not bound to highlightWhenSelected, so a highlight that was turned on by other means also
    // fades off here.
    if (highlight)
        highlight->HighlightOff();
}

void Hotspot::DeselectInstant()
{
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeHotspot(Ref<Hotspot>(this), false);
    if (highlight)
        highlight->HighlightOffInstant();
}

void Hotspot::ShowInteractionMenus()
{
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->EnableInteractionMenus(Ref<Hotspot>(this));
}

void Hotspot::ShowInteractionMenu(const std::shared_ptr<Menu>& menu, bool includeInventoryItems)
{
    if (!menu)
        return;
    menu->MatchInteractions(Ref<Hotspot>(this), includeInventoryItems);
    menu->TurnOn();
}

// Queries.

bool Hotspot::IsUseButtonEnabled(int index) const
{
    return index >= 0 && index < NumUseButtons() && IsEnabled(useButtons[index]);
}

bool Hotspot::IsSingleInteraction() const
{
    return oneClick && provideUseInteraction && GetFirstUseButton();
}

bool Hotspot::HasContextUse() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool contextSensitive = settings && settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive;
    return (oneClick || contextSensitive) && provideUseInteraction && GetFirstUseButton();
}

bool Hotspot::HasContextLook() const
{
    return provideLookInteraction && IsEnabled(lookButton);
}

bool Hotspot::HasInventoryInteraction(const std::shared_ptr<InvItem>& invItem) const
{
    if (!invItem)
        return false;
    // An enabled unhandled button accepts every item, so no inventory button needs to match.
    if (provideUnhandledInvInteraction && IsEnabled(unhandledInvButton))
        return true;
    return provideInvInteraction && std::any_of(invButtons.begin(), invButtons.end(), [&](const auto& button) {
               return IsEnabled(button) && button->invID == invItem->id;
           });
}

bool Hotspot::HasEnabledUseInteraction(int iconID) const
{
    return iconID >= 0 && std::any_of(useButtons.begin(), useButtons.end(), [&](const auto& button) {
               return IsEnabled(button) && button->iconID == iconID;
           });
}

bool Hotspot::PlayerIsWithinBoundary() const
{
    // Without a boundary or a player there is nothing to test, and the player counts as inside.
    if (!interactiveBoundary || !VaraZirizev::GetPlayer())
        return true;
    return interactiveBoundary->PlayerIsPresent();
}

std::shared_ptr<Button> Hotspot::GetFirstUseButton() const
{
    const auto found = std::find_if(useButtons.begin(), useButtons.end(), IsEnabled);
    return found == useButtons.end() ? nullptr : *found;
}

int Hotspot::GetFirstUseIcon() const
{
    const std::shared_ptr<Button> button = GetFirstUseButton();
    return button ? button->iconID : -1;
}

// Finds disabled buttons too, unlike HasEnabledUseInteraction; with several buttons for one icon,
// the first wins.
std::shared_ptr<Button> Hotspot::GetUseButton(int iconID) const
{
    const auto found = std::find_if(useButtons.begin(), useButtons.end(),
                                    [&](const auto& button) { return button && button->iconID == iconID; });
    return found == useButtons.end() ? nullptr : *found;
}

std::shared_ptr<Button> Hotspot::GetInvButton(int invID) const
{
    const auto found = std::find_if(invButtons.begin(), invButtons.end(),
                                    [&](const auto& button) { return button && button->invID == invID; });
    return found == invButtons.end() ? nullptr : *found;
}

// Compares addresses, not contents, so a copy of a held button is NotFound. The null test has to
// come before the comparisons, since a null button would match an empty lookButton and be reported
// as Examine.
Hotspot::HotspotInteractionType Hotspot::GetButtonInteractionType(const Button* button) const
{
    const auto isIt = [button](const std::shared_ptr<Button>& held) { return held.get() == button; };
    if (!button)
        return HotspotInteractionType::NotFound;
    if (isIt(lookButton))
        return HotspotInteractionType::Examine;
    if (isIt(unhandledInvButton))
        return HotspotInteractionType::UnhandledInventory;
    if (isIt(unhandledUseButton))
        return HotspotInteractionType::UnhandledUse;
    if (std::any_of(useButtons.begin(), useButtons.end(), isIt))
        return HotspotInteractionType::Use;
    if (std::any_of(invButtons.begin(), invButtons.end(), isIt))
        return HotspotInteractionType::Inventory;
    return HotspotInteractionType::NotFound;
}

// With 2 use buttons, interaction 3 is the second carried match (index 1), which the matching data
// turns into a position in invButtons.
std::shared_ptr<Button> Hotspot::GetInvButtonAtInteraction(int i, const MatchingInvInteractionData& matching) const
{
    // The index counts only the carried matches, so it goes through the matching data to reach the button.
    const int position = matching.GetInvInteractionIndex(i - NumUseButtons());
    if (position < 0 || position >= static_cast<int>(invButtons.size()))
        return nullptr;
    return invButtons[position];
}

// The data is cached and reflects the inventory at the time it was built, so callers that need the
// present state pass true. The returned reference points to the hotspot's own data, which the next
// rebuild replaces.
const MatchingInvInteractionData& Hotspot::GetMatchingInvInteractionData(bool rebuild)
{
    if (rebuild || !matchingInvInteractionData)
    {
        const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        matchingInvInteractionData.emplace(*this, inventory ? inventory->playerInvCollection->InvInstances()
                                                            : std::vector<std::shared_ptr<InvInstance>>{});
    }
    return *matchingInvInteractionData;
}

// Interaction cycling.

int Hotspot::FindFirstEnabledInteraction() const
{
    for (int i = 0; i < NumUseButtons(); ++i)
        if (IsUseButtonEnabled(i))
            return i;
    // Also the result when no button is enabled, so 0 alone doesn't prove that there is a usable
    // button.
    return 0;
}

int Hotspot::FindLastEnabledInteraction(int m) const
{
    // Inventory matches come after the use buttons: 2 use buttons and 3 matches make 4 the last
    // index.
    if (m >= 1)
        return m + NumUseButtons() - 1;
    for (int i = NumUseButtons() - 1; i >= 0; --i)
        if (IsUseButtonEnabled(i))
            return i;
    return 0;
}

void Hotspot::FindFirstInteractionIndex()
{
    lastInteractionIndex = FindFirstEnabledInteraction();
}

// Rebuilds the matches, so that the count follows the items carried now; the one-argument
// GetPreviousInteraction does the same.
int Hotspot::GetNextInteraction(int i)
{
    return GetNextInteraction(i, GetMatchingInvInteractionData(true).NumMatchingInteractions());
}

int Hotspot::GetNextInteraction(int i, int m) const
{
    // Indices 0 to n - 1 are use buttons, and n to n + m - 1 are matches. With n = 3, m = 2 and
    // button 2 disabled, 1 goes to 3, 3 goes to 4, and 4 wraps to the first enabled use button.
    const int n = NumUseButtons();
    if (i >= n)
        return i < n + m - 1 ? i + 1 : FindFirstEnabledInteraction();

    // A single interaction skips the remaining use buttons and goes straight to the matches, or
    // wraps if there are none.
    int next = IsSingleInteraction() ? n : i + 1;
    while (next < n && !IsUseButtonEnabled(next))
        ++next;
    if (next < n + m)
        return next;
    return FindFirstEnabledInteraction();
}

int Hotspot::GetPreviousInteraction(int i)
{
    return GetPreviousInteraction(i, GetMatchingInvInteractionData(true).NumMatchingInteractions());
}

int Hotspot::GetPreviousInteraction(int i, int m) const
{
    const int n = NumUseButtons();
    // With n = 3 and m = 2, index 4 steps back to 3. From 3, the first match, the search goes down
    // through the use buttons, so with button 2 disabled and button 1 enabled it gives 1.
    if (i > n)
        return i - 1;
    if (i <= 0)
        return FindLastEnabledInteraction(m);
    for (int previous = i - 1; previous >= 1; --previous)
        if (IsUseButtonEnabled(previous))
            return previous;
    return IsUseButtonEnabled(0) ? 0 : FindLastEnabledInteraction(m);
}

// Counts what can be chosen, not the index range: 3 use buttons with one disabled and 2 matches
// give 4, though the indices still span five places, 0 to 4.
int Hotspot::GetNumInteractions(int m) const
{
    return static_cast<int>(std::count_if(useButtons.begin(), useButtons.end(), IsEnabled)) + m;
}

int Hotspot::GetActiveInvButtonID() const
{
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    const int i = playerInteraction ? playerInteraction->InteractionIndex() : -1;
    // Reads the matches as last built and doesn't rebuild them, so GetMatchingInvInteractionData
    // has to run first; until then the result is -1.
    if (!matchingInvInteractionData)
        return -1;
    const int n = NumUseButtons();
    const int m = matchingInvInteractionData->NumMatchingInteractions();
    if (i < n || i - n >= m)
        return -1;
    const std::shared_ptr<Button> button = GetInvButtonAtInteraction(i, *matchingInvInteractionData);
    return button ? button->invID : -1;
}

void Hotspot::RestoreInteraction()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Without cursor cycling, an item that is already selected is left alone, and so is the
    // interaction index.
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (settings && !settings->cycleInventoryCursors && inventory &&
        InvInstance::IsValid(inventory->SelectedInstance()))
        return;
    // Rebuilt before the index is restored, because GetActiveInvButtonID reads the cached matches.
    GetMatchingInvInteractionData(true);
    if (!settings)
        return;
    if (settings->whenReselectHotspot == WhenReselectHotspot::ResetIcon)
    {
        lastInteractionIndex = 0;
        if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
            playerInteraction->SetInteractionIndex(0);
        return;
    }
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    if (!playerInteraction)
        return;
    // True when the stored index falls among the matches rather than the use buttons. Without
    // cursor cycling an item is not restored this way, and the index becomes -1.
    const bool designatesItem = lastInteractionIndex >= NumUseButtons();
    if (!settings->cycleInventoryCursors && designatesItem)
    {
        playerInteraction->SetInteractionIndex(-1);
        return;
    }
    // The index first, since the active inventory button is read at it.
    playerInteraction->SetInteractionIndex(lastInteractionIndex);
    if (inventory)
    {
        // If the stored index now lies past the last match, because fewer items are carried,
        // GetActiveInvButtonID gives -1 and that is what is passed on.
        if (designatesItem)
            inventory->SelectItemByID(GetActiveInvButtonID(), SelectItemMode::Use);
        else
            inventory->SetNull();
    }
    // Set again so that the stored index is the final one, whatever the selection calls above did
    // to it.
    playerInteraction->SetInteractionIndex(lastInteractionIndex);
}

// TurnOn and TurnOff also have versions that take a bool, so the casts choose those without
// arguments. lastInteractionIndex and displayLineID are listed as fields, yet Awake sets both
// anew.
void Hotspot::Describe(TypeBuilder<Hotspot>& type)
{
    type.Field("interactionSource", &Hotspot::interactionSource)
        .Field("limitToCamera", &Hotspot::limitToCamera)
        .Field("interactiveBoundary", &Hotspot::interactiveBoundary)
        .Field("hotspotName", &Hotspot::hotspotName)
        .Field("lineID", &Hotspot::lineID)
        .Field("highlight", &Hotspot::highlight)
        .Field("walkToMarker", &Hotspot::walkToMarker)
        .Field("centrePoint", &Hotspot::centrePoint)
        .Field("provideUseInteraction", &Hotspot::provideUseInteraction)
        .Field("useButton", &Hotspot::useButton)
        .Field("useButtons", &Hotspot::useButtons)
        .Field("oneClick", &Hotspot::oneClick)
        .Field("provideLookInteraction", &Hotspot::provideLookInteraction)
        .Field("lookButton", &Hotspot::lookButton)
        .Field("provideInvInteraction", &Hotspot::provideInvInteraction)
        .Field("invButtons", &Hotspot::invButtons)
        .Field("provideUnhandledUseInteraction", &Hotspot::provideUnhandledUseInteraction)
        .Field("provideUnhandledInvInteraction", &Hotspot::provideUnhandledInvInteraction)
        .Field("unhandledUseButton", &Hotspot::unhandledUseButton)
        .Field("unhandledInvButton", &Hotspot::unhandledInvButton)
        .Field("canBeLowerCase", &Hotspot::canBeLowerCase)
        .Field("drawGizmos", &Hotspot::drawGizmos)
        .Field("lastInteractionIndex", &Hotspot::lastInteractionIndex)
        .Field("displayLineID", &Hotspot::displayLineID)
        .Field("iconSortingLayer", &Hotspot::iconSortingLayer)
        .Field("iconSortingOrder", &Hotspot::iconSortingOrder)
        .Field("doubleClickingHotspot", &Hotspot::doubleClickingHotspot)
        .Field("playerTurnsHead", &Hotspot::playerTurnsHead)
        .Method("TurnOn", static_cast<void (Hotspot::*)()>(&Hotspot::TurnOn))
        .Method("TurnOff", static_cast<void (Hotspot::*)()>(&Hotspot::TurnOff));
}
ENGINE_REGISTER(Hotspot);

} // namespace Ovix
