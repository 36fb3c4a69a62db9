#include "framework/gameplay/Hotspot.h"

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Interaction.h"
#include "framework/camera/InteractiveBoundary.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Marker.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/OvixScreen.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// The settings' layer of that name, or −1 without settings or such a layer.
int SettingsLayer(std::string SettingsManager::*name)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? Engine::Layers::NameToLayer((*settings).*name) : -1;
}

bool IsEnabled(const std::shared_ptr<Button>& button)
{
    return button && !button->isDisabled;
}

} // namespace

Hotspot::Hotspot() = default;
Hotspot::~Hotspot() = default;

void Hotspot::Awake()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive)
        UpgradeUseButton();
    _collider2D = GetComponent<Engine::Collider2D>();
    lastInteractionIndex = FindFirstEnabledInteraction();
    displayLineID = lineID;
}

void Hotspot::UpgradeUseButton()
{
    if (!useButton || !useButton->IsButtonModified())
        return;
    useButtons.push_back(std::make_shared<Button>(*useButton));
    useButton = std::make_shared<Button>();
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
        RunInventoryInteraction(std::shared_ptr<InvInstance>());
        return;
    }
    auto instance = std::make_shared<InvInstance>();
    instance->itemID = invID;
    instance->count = 1;
    // TODO(InventoryManager): the item definition of that ID for `instance->invItem`.
    RunInventoryInteraction(std::move(instance));
}

void Hotspot::RunInventoryInteraction(const std::shared_ptr<InvItem>& invItem)
{
    if (!invItem)
    {
        RunInventoryInteraction(std::shared_ptr<InvInstance>());
        return;
    }
    auto instance = std::make_shared<InvInstance>();
    instance->itemID = invItem->id;
    instance->count = 1;
    instance->invItem = invItem;
    RunInventoryInteraction(std::move(instance));
}

void Hotspot::RunInventoryInteraction(std::shared_ptr<InvInstance> invInstance)
{
    // TODO(RuntimeInventory): a null instance becomes the selected instance.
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
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
        playerInteraction && playerInteraction->GetActiveHotspot().Get() == this)
        playerInteraction->SetActiveHotspot({});
}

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
            button->customScriptObject->SendMessage(button->customScriptFunction, invInstance->itemID);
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

    if (const auto itemParameter = parameter(button->invParameterID);
        itemParameter && itemParameter->parameterType == ParameterType::InventoryItem)
        itemParameter->SetValue(InvInstance::IsValid(invInstance) ? invInstance->itemID : -1);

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
    if (!manualSet)
        return;
    if (!isOn)
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnTurnHotspot(Ref<Hotspot>(this), true);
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
    // TODO(DetectHotspots): the player's detector drops this hotspot at once (ForceRemoveHotspot).
}

bool Hotspot::IsOn() const
{
    if (!GetGameObject())
        return false;
    const int deactivated = SettingsLayer(&SettingsManager::deactivatedLayer);
    return isOn || GetGameObject()->Layer() != deactivated;
}

void Hotspot::SetButtonState(const std::shared_ptr<Button>& button, bool isEnabled)
{
    if (!button || GetButtonInteractionType(button) == HotspotInteractionType::NotFound)
        return;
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
    if (camera == limitToCamera && isOn)
        TurnOn(false);
    else
        TurnOff(false);
}

void Hotspot::SetName(std::string newName, int newLineID)
{
    hotspotName = std::move(newName);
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
    // TODO(Highlight): HighlightOn() when the highlight has highlightWhenSelected.
}

void Hotspot::Deselect()
{
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeHotspot(Ref<Hotspot>(this), false);
    // TODO(Highlight): HighlightOff().
}

void Hotspot::DeselectInstant()
{
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeHotspot(Ref<Hotspot>(this), false);
    // TODO(Highlight): HighlightOffInstant().
}

void Hotspot::ShowInteractionMenus()
{
    // TODO(PlayerMenus): EnableInteractionMenus(this).
}

void Hotspot::ShowInteractionMenu([[maybe_unused]] const std::shared_ptr<Menu>& menu,
                                  [[maybe_unused]] bool includeInventoryItems)
{
    // TODO(Menu): MatchInteractions(this, includeInventoryItems), then TurnOn().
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
    if (!interactiveBoundary || !VaraZirizev::GetPlayer())
        return true;
    // TODO(InteractiveBoundary): PlayerIsPresent().
    return true;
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

std::shared_ptr<Button> Hotspot::GetInvButtonAtInteraction(int i, const MatchingInvInteractionData& matching) const
{
    // The index counts only the carried matches, so it goes through the matching data to reach the button.
    const int position = matching.GetInvInteractionIndex(i - NumUseButtons());
    if (position < 0 || position >= static_cast<int>(invButtons.size()))
        return nullptr;
    return invButtons[position];
}

Vector3 Hotspot::GetIconPosition(bool inLocalSpace) const
{
    const Vector3 origin = GetTransform()->Position();
    Vector3 position = origin;
    if (centrePoint)
        position = centrePoint->Position();
    else if (_collider2D)
        position = _collider2D->GetBounds().center;
    // TODO(Collider): the centre of the 3D collider's bounds comes before the 2D collider's, once 3D colliders land.
    return inLocalSpace ? position - origin : position;
}

Vector2 Hotspot::GetIconScreenPosition() const
{
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    const Vector3 world = GetIconPosition();
    if (!camera)
        return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

std::string Hotspot::GetName(int language) const
{
    const std::string name = hotspotName.empty() ? Name() : hotspotName;
    if (language <= 0)
        return name;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetTranslation(name, displayLineID, language, Ovix_TextType::Hotspot) : name;
}

std::string Hotspot::JoinLabel(const std::string& prefix, std::string name, bool lowerCaseName, int language)
{
    if (lowerCaseName && !prefix.empty())
        name = Text::ToLower(name);
    return AdvGame::CombineLanguageString(prefix, name, language, true);
}

std::string Hotspot::GetFullLabel(int language, int cursorID) const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (stateHandler && stateHandler->GetGameState() == GameState::DialogOptions &&
        !(settings &&
          (settings->allowInventoryInteractionsDuringConversations || settings->allowGameplayDuringConversations)))
        return {};
    return JoinLabel(GetLabelPrefix(language, cursorID), GetName(language), canBeLowerCase, language);
}

std::string Hotspot::ContextSensitivePrefix(int language) const
{
    // TODO(RuntimeInventory): empty while an item is selected.
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors || !provideUseInteraction || !GetFirstUseButton())
        return {};
    return cursors->GetLabelFromID(GetFirstUseIcon(), language);
}

std::string Hotspot::GetLabelPrefix(int language, int cursorID) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!settings || !cursors)
        return {};
    const Ovix_InteractionMethod method = settings->interactionMethod;

    const bool givenUnset = cursorID < 0;
    // TODO(RuntimeInventory): the first use icon only while no item is selected.
    if (cursorID == -1 && IsSingleInteraction() && method != Ovix_InteractionMethod::ContextSensitive)
        cursorID = GetFirstUseIcon();
    else if (cursorID < 0)
    {
        // TODO(PlayerCursor): the cursor's selected icon ID; none is selected until then.
        cursorID = -1;
    }

    // TODO(RuntimeInventory): with a selected item and inventory handling other than ChangeCursor, the item's
    // hotspot prefix for the item's own mode (InvItem's GetLabelPrefix) is the prefix, before the walk-prefix step.

    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    const int i = playerInteraction ? playerInteraction->InteractionIndex() : -1;
    // TODO(PlayerMenus): whether the interaction menu is on.
    const bool menuIsOn = false;

    std::string prefix;
    if (cursors->addHotspotPrefix)
        switch (method)
        {
        case Ovix_InteractionMethod::ContextSensitive: prefix = ContextSensitivePrefix(language); break;
        case Ovix_InteractionMethod::ChooseInteractionThenHotspot:
        case Ovix_InteractionMethod::CustomScript: prefix = cursors->GetLabelFromID(cursorID, language); break;
        case Ovix_InteractionMethod::ChooseHotspotThenInteraction:
            if (settings->selectInteractions != SelectInteractions::CyclingMenuAndClickingHotspot)
                prefix = cursors->GetLabelFromID(cursorID, language);
            else if (i >= 0 && menuIsOn)
            {
                if (i < NumUseButtons())
                    prefix = cursors->GetLabelFromID(useButtons[i]->iconID, language);
                else if (matchingInvInteractionData)
                {
                    [[maybe_unused]] const std::shared_ptr<Button> button =
                        GetInvButtonAtInteraction(i, *matchingInvInteractionData);
                    // TODO(RuntimeInventory): the carried instance of button->invID takes button->selectItemMode,
                    // and its item's hotspot-prefix label (InvItem) is the prefix.
                }
            }
            else if (IsSingleInteraction())
                prefix = ContextSensitivePrefix(language);
            break;
        }

    // TODO(RuntimeInventory): the walk prefix also needs no item to be selected.
    const bool walkPrefix = givenUnset && cursorID == -1 && cursors->addWalkPrefix && !menuIsOn &&
                            !(method == Ovix_InteractionMethod::ContextSensitive && GetFirstUseButton());
    return walkPrefix ? cursors->walkPrefix.GetLabel(language) : prefix;
}

const MatchingInvInteractionData& Hotspot::GetMatchingInvInteractionData(bool rebuild)
{
    if (rebuild || !matchingInvInteractionData)
        // TODO(RuntimeInventory): the player's carried instances.
        matchingInvInteractionData.emplace(*this, std::vector<std::shared_ptr<InvInstance>>{});
    return *matchingInvInteractionData;
}

// Interaction cycling.

int Hotspot::FindFirstEnabledInteraction() const
{
    for (int i = 0; i < NumUseButtons(); ++i)
        if (IsUseButtonEnabled(i))
            return i;
    return 0;
}

int Hotspot::FindLastEnabledInteraction(int m) const
{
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

int Hotspot::GetNextInteraction(int i)
{
    return GetNextInteraction(i, GetMatchingInvInteractionData(true).NumMatchingInteractions());
}

int Hotspot::GetNextInteraction(int i, int m) const
{
    const int n = NumUseButtons();
    if (i >= n)
        return i < n + m - 1 ? i + 1 : FindFirstEnabledInteraction();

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
    if (i > n)
        return i - 1;
    if (i <= 0)
        return FindLastEnabledInteraction(m);
    for (int previous = i - 1; previous >= 1; --previous)
        if (IsUseButtonEnabled(previous))
            return previous;
    return IsUseButtonEnabled(0) ? 0 : FindLastEnabledInteraction(m);
}

int Hotspot::GetNumInteractions(int m) const
{
    return static_cast<int>(std::count_if(useButtons.begin(), useButtons.end(), IsEnabled)) + m;
}

int Hotspot::GetActiveInvButtonID() const
{
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    const int i = playerInteraction ? playerInteraction->InteractionIndex() : -1;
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
    // TODO(RuntimeInventory): nothing when items are not cycled as cursors and a valid item is selected.
    GetMatchingInvInteractionData(true);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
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
    int index = lastInteractionIndex;
    if (!settings->cycleInventoryCursors && index >= NumUseButtons())
        index = -1;
    // TODO(RuntimeInventory): with items cycled as cursors, SelectItemByID of that interaction's item in mode Use, or
    // deselect.
    playerInteraction->SetInteractionIndex(index);
}

// Per-frame steps.

bool Hotspot::UpdateIcon()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !GetGameObject())
        return false;
    if (GetGameObject()->Layer() == SettingsLayer(&SettingsManager::deactivatedLayer))
    {
        iconAlpha = 0;
        return false;
    }
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!camera)
        return false;

    const Vector3 toHotspot = GetTransform()->Position() - camera->GetTransform()->Position();
    if (Math::Dot(camera->GetTransform()->Forward(), toHotspot) < 0)
    {
        iconAlpha = 0;
        return false;
    }
    // TODO(Collider): with occludeIcons outside 2D, a 3D ray from the camera to the icon on the hotspot layer that
    // hits another object hides the icon.

    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler || !stateHandler->IsInGameplay())
    {
        iconAlpha = 0;
        return false;
    }
    // TODO(PlayerMenus): while the interaction menu is on and hideIconUnderInteractionMenu, chase 0 at speed 5.

    switch (settings->hotspotIconDisplay)
    {
    case HotspotIconDisplay::ViaScriptOnly:
    {
        const float target = manuallyShowIcon ? 1.0f : 0.0f;
        iconAlpha = manualShowIconSpeed <= 0 ? target : iconAlphaLerp.Update(iconAlpha, target, manualShowIconSpeed);
        break;
    }
    case HotspotIconDisplay::OnlyWhenHighlighting:
    case HotspotIconDisplay::OnlyWhenFlashing:
        if (!highlight)
        {
            OvixDebug::LogWarning("Cannot display correct Hotspot Icon alpha on " + Name() +
                                      " because it has no associated Highlight object.",
                                  GetGameObject());
            break;
        }
        // TODO(Highlight): GetHighlightIntensity() − 1 when highlighting, GetFlashAlpha() when flashing.
        break;
    case HotspotIconDisplay::Always: iconAlpha = 1; break;
    case HotspotIconDisplay::Never: iconAlpha = 0; break;
    }
    return true;
}

void Hotspot::DrawHotspotIcon(bool inWorldSpace)
{
    if (iconAlpha <= 0)
    {
        if (iconRenderer)
            iconRenderer->color.a = iconAlpha;
        return;
    }
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera || !mainCamera->GetPlayableScreenArea(false).Contains(GetIconScreenPosition()))
        return;
    if (inWorldSpace)
        DrawWorldIcon();
    else
        DrawScreenIcon();
}

void Hotspot::DrawScreenIcon()
{
    DestroyWorldIcon();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    if (settings->hotspotIcon == HotspotIcon::UseIcon)
    {
        // TODO(CursorManager): draw the main icon's copy at the icon's screen position, animated unless the pointer is
        // over an interaction menu.
        return;
    }
    if (!settings->hotspotIconTexture)
        return;

    const float size = settings->hotspotIconSize * static_cast<float>(OvixScreen::Width());
    const Vector2 centre = GetIconScreenPosition();
    // The GUI measures y down from the top.
    const Rect box{centre.x - size / 2, static_cast<float>(OvixScreen::Height()) - centre.y - size / 2, size, size};
    const Color previous = Engine::Gui::GetColor();
    Engine::Gui::SetColor({previous.r, previous.g, previous.b, iconAlpha});
    Engine::Gui::DrawTexture(box, settings->hotspotIconTexture, Engine::ScaleMode::ScaleToFit);
    Engine::Gui::SetColor(previous);
}

void Hotspot::DrawWorldIcon()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!settings || !camera)
        return;

    if (!iconRenderer)
    {
        const Ref<GameObject> icon = GameObject::Create(Name() + " - icon");
        const float scale = 25 * settings->hotspotIconSize;
        icon->GetTransform()->SetLocalScale({scale, scale, scale});
        iconRenderer = icon->AddComponent<Engine::SpriteRenderer>();
        if (!iconSortingLayer.empty())
            iconRenderer->sortingLayerName = iconSortingLayer;
        iconRenderer->sortingOrder = iconSortingOrder;
    }
    if (settings->hotspotIcon == HotspotIcon::UseIcon)
    {
        // TODO(CursorManager): the main icon's sprite.
    }
    else
    {
        if (!iconSprite && settings->hotspotIconTexture)
            iconSprite = Engine::Sprite::Create(settings->hotspotIconTexture);
        iconRenderer->sprite = iconSprite;
    }

    const Ref<Transform> iconTransform = iconRenderer->GetTransform();
    iconTransform->SetPosition(GetIconPosition());
    const Ref<Transform> cameraTransform = camera->GetTransform();
    iconTransform->SetRotation(Math::LookRotation(cameraTransform->Forward(), cameraTransform->Up()));
    iconRenderer->color.a = iconAlpha;
}

void Hotspot::DestroyWorldIcon()
{
    if (!iconRenderer)
        return;
    Engine::Destroy(iconRenderer->GetGameObject());
    iconRenderer = {};
}

float Hotspot::GetProximityHighlight(bool isGameplay, Vector2 pointer) const
{
    if (!isGameplay || !IsOn() || GetGameObject()->Layer() == SettingsLayer(&SettingsManager::deactivatedLayer))
        return 1;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Rect safeArea = OvixScreen::SafeArea();
    const float diagonal = Math::Magnitude(Vector2{safeArea.width, safeArea.height});
    if (!settings || diagonal <= 0)
        return 1;
    const float distance = Math::Distance(GetIconScreenPosition(), pointer);
    return 1 + std::max(1 - distance / diagonal * settings->highlightProximityFactor, 0.0f);
}

void Hotspot::SetProximity(bool isGameplay)
{
    if (!highlight)
        return;
    [[maybe_unused]] const float minimum = GetProximityHighlight(isGameplay, Engine::Input::MousePosition());
    // TODO(Highlight): SetMinHighlight(minimum − 1), since it adds the 1 itself.
}

void Hotspot::UpdateProximity(Ref<DetectHotspots> detector)
{
    if (!detector)
        return;
    // TODO(DetectHotspots): tooFarAway = !IsHotspotInTrigger(this).
    if (tooFarAway)
        PlaceOnDistantLayer();
    else
        PlaceOnHotspotLayer();
}

bool Hotspot::UpdateUnhandledVisibility()
{
    // TODO(PlayerCursor): the cursor's selected icon ID.
    const int selectedIconID = -1;
    if (HasEnabledUseInteraction(selectedIconID))
    {
        PlaceOnHotspotLayer();
        return true;
    }
    PlaceOnDistantLayer();
    return false;
}

void Hotspot::PlaceOnHotspotLayer()
{
    const int distant = SettingsLayer(&SettingsManager::distantHotspotLayer);
    const int hotspot = SettingsLayer(&SettingsManager::hotspotLayer);
    if (hotspot >= 0 && GetGameObject()->Layer() == distant)
        GetGameObject()->SetLayer(hotspot);
}

void Hotspot::PlaceOnDistantLayer()
{
    const int distant = SettingsLayer(&SettingsManager::distantHotspotLayer);
    const int hotspot = SettingsLayer(&SettingsManager::hotspotLayer);
    if (distant >= 0 && GetGameObject()->Layer() == hotspot)
        GetGameObject()->SetLayer(distant);
}

int Hotspot::GetMainIcon()
{
    if (mainIcon)
        return *mainIcon;
    const auto namesIcon = [](const std::shared_ptr<Button>& button) {
        return IsEnabled(button) && button->iconID >= 0;
    };
    int iconID = -1;
    if (provideUseInteraction && namesIcon(useButton))
        iconID = useButton->iconID;
    else if (provideLookInteraction && namesIcon(lookButton))
        iconID = lookButton->iconID;
    else if (provideUseInteraction && GetFirstUseButton())
        iconID = GetFirstUseButton()->iconID;
    // TODO(CursorManager): keep a copy of the cursor icon of that ID for drawing.
    mainIcon = iconID;
    return iconID;
}

void Hotspot::ResetMainIcon()
{
    mainIcon.reset();
}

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
        .Field("playerTurnsHead", &Hotspot::playerTurnsHead);
}
ENGINE_REGISTER(Hotspot);

} // namespace Ovix
