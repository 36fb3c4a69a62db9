/*
 * Applying a scheme rewrites the navigation links of its controls, with hidden and unusable
 * targets filtered out at that moment, so it has to run again when their state changes. Start and
 * each turn-on of the owning menu do this through a delayed task, which then selects a first
 * control. Separately, a direction press pulls the selection back to the scheme when none of its
 * own controls holds it. Validity checks go through UIHide, whose answers are cached for the
 * length of one ApplyScheme call.
 */
#include "porting/ui/UINavigationScheme.h"

#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/utils/OvixMenu.h"
#include "porting/ui/UIHide.h"

#include <algorithm>
#include <utility>

namespace Kestrum
{

namespace
{

using Engine::Navigation;
using Engine::Selectable;

/// While a scheme is applied, each hider's condition is evaluated once: one of them may rescan the save files.
std::vector<std::pair<const UIHide*, bool>>* conditionCache = nullptr;

// Points the shared cache pointer at its own list while it lives and puts the earlier pointer back
// at the end. Scopes can therefore nest, and no answer outlives the pass that asked for it.
class ConditionCacheScope
{
public:
    ConditionCacheScope() : previous(std::exchange(conditionCache, &conditions)) {}
    ~ConditionCacheScope() { conditionCache = previous; }
    // The shared pointer refers to a member of this very object, and a copy would restore the
    // earlier pointer a second time.
    ConditionCacheScope(const ConditionCacheScope&) = delete;
    ConditionCacheScope& operator=(const ConditionCacheScope&) = delete;

private:
    std::vector<std::pair<const UIHide*, bool>> conditions;
    std::vector<std::pair<const UIHide*, bool>>* previous;
};

// Outside a cache scope, as when a direction press looks for a control, the condition is evaluated
// afresh. Inside one, hiders are matched by address, and the first answer serves for the rest of
// the pass.
bool HideConditionMet(const UIHide& hide)
{
    if (!conditionCache)
        return hide.IsHideConditionMet();
    for (const auto& [known, met] : *conditionCache)
        if (known == &hide)
            return met;
    const bool met = hide.IsHideConditionMet();
    conditionCache->emplace_back(&hide, met);
    return met;
}

/// Sets explicit navigation and keeps the control's wrap-around flag; `update` changes the four links.
template <class Update>
void SetExplicit(Selectable& selectable, Update&& update)
{
    // Works on a copy of the whole value, so whatever `update` leaves alone is written back
    // unchanged. A vertical circle thus keeps the left and right links a control already had.
    Navigation navigation = selectable.navigation;
    navigation.mode = Navigation::Mode::Explicit;
    update(navigation);
    selectable.navigation = navigation;
}

} // namespace

void UINavigationScheme::ApplyScheme()
{
    if (!_isActive)
        return;
    // Has to stay a named local: it must live until the switch below has finished.
    const ConditionCacheScope cache;
    switch (_schemeType)
    {
    case SchemeType::Full: ApplyFull(); break;
    case SchemeType::CircularVertical: ApplyCircular(true); break;
    case SchemeType::CircularHorisontal: ApplyCircular(false); break;
    }
}

void UINavigationScheme::ApplyFull()
{
    for (const ElementNavigation& entry : _scheme._elements)
    {
        // Only the presence of the entry's own control is checked; the validity test applies to
        // its neighbours. A control that is hidden now still gets its links.
        const Ref<Selectable> control = entry._UIElement;
        if (!control)
            continue;
        SetExplicit(*control, [&](Navigation& navigation) {
            // An empty list, or one without a valid candidate, gives an empty link, which replaces
            // any earlier neighbour in that direction.
            navigation.selectOnUp = GetValidSelectable(entry._selectOnUp);
            navigation.selectOnDown = GetValidSelectable(entry._selectOnDown);
            navigation.selectOnLeft = GetValidSelectable(entry._selectOnLeft);
            navigation.selectOnRight = GetValidSelectable(entry._selectOnRight);
        });
    }
}

void UINavigationScheme::ApplyCircular(bool vertical)
{
    // Filtering first closes the gaps: of A, B and C with B hidden, A and C become each other's
    // neighbours on both sides.
    std::vector<Ref<Selectable>> valid;
    for (const Ref<Selectable>& control : _schemeCircular._elements)
        if (IsValidSelectableTarget(control))
            valid.push_back(control);
    const std::size_t count = valid.size();
    // A circle needs two controls; with fewer, the existing navigation is left as it is.
    if (count < 2)
        return;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Adding `count` before subtracting keeps the unsigned index from dropping below zero.
        // With three controls, index 0 gets 2 as previous, and index 2 gets 0 as next.
        const Ref<Selectable> previous = valid[(i + count - 1) % count];
        const Ref<Selectable> next = valid[(i + 1) % count];
        SetExplicit(*valid[i], [&](Navigation& navigation) {
            if (vertical)
            {
                navigation.selectOnUp = previous;
                navigation.selectOnDown = next;
            }
            else
            {
                navigation.selectOnLeft = previous;
                navigation.selectOnRight = next;
            }
        });
    }
}

void UINavigationScheme::ApplySchemeAndSelectElement()
{
    RestartTask(applying, ApplyAndSelectLater());
}

Task UINavigationScheme::ApplyAndSelectLater()
{
    if (Engine::Application::HasFocus())
        co_await Engine::EndOfFrame();
    else
    {
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        co_await Engine::EndOfFrame();
    }
    // Applied before selecting, so the links are in place when the first control receives the
    // selection.
    ApplyScheme();
    // ApplyScheme tests the flag only for itself, so the selection needs its own test. It is read
    // after the wait and so respects a change made meanwhile.
    if (_isActive)
        SelectElement(GetValidSelectable(_firstSelectedElement));
}

void UINavigationScheme::ApplySchemesAbove(Ref<Transform> from)
{
    // Starts with the given transform itself. Each scheme opens its own cache, so a hider met by
    // two schemes is evaluated once for each.
    for (Ref<Transform> at = from; at; at = at->Parent())
        for (const Ref<UINavigationScheme>& scheme : at->GetGameObject()->GetComponents<UINavigationScheme>())
            scheme->ApplyScheme();
}

bool UINavigationScheme::IsSelectionAllowed()
{
    return Utils::OvixMenu::IsElementSelectionAllowed();
}

Ref<Selectable> UINavigationScheme::GetValidSelectable(const std::vector<Ref<Selectable>>& list)
{
    for (const Ref<Selectable>& candidate : list)
        if (IsValidSelectableTarget(candidate))
            return candidate;
    return {};
}

void UINavigationScheme::SelectElement(Ref<Selectable> selectable)
{
    if (!IsSelectionAllowed())
        return;
    const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus();
    if (!menus)
        return;
    if (!selectable)
        menus->FindFirstSelectedElement(nullptr);
    else
        menus->SelectUIElement(selectable->GetGameObject());
}

bool UINavigationScheme::IsValidSelectableTarget(const Ref<Selectable>& selectable)
{
    // The order matters: the null test guards the rest, and the hidden test comes last because it
    // finds the owning menu and searches its canvas for hiders.
    return selectable && selectable->Enabled() && selectable->IsInteractable() &&
           !IsUIElementHidden(selectable->GetGameObject());
}

bool UINavigationScheme::IsUIElementHidden(Ref<GameObject> object)
{
    if (!object)
        return true;
    // A hider's condition decides alone, and the active state is not consulted. An object whose
    // hider is not met counts as visible even while it is inactive.
    if (const Ref<UIHide> hide = GetUIHide(object))
        return HideConditionMet(*hide);
    return !object->ActiveInHierarchy();
}

Ref<UIHide> UINavigationScheme::GetUIHide(Ref<GameObject> object)
{
    const std::shared_ptr<Ovix::Menu> menu = Utils::OvixMenu::FindObjectOwner(object);
    if (!menu)
        return {};
    const Ref<Engine::Canvas> canvas = menu->RuntimeCanvas();
    if (!canvas || !canvas->GetGameObject())
        return {};
    for (const Ref<UIHide>& hide : canvas->GetGameObject()->GetComponentsInChildren<UIHide>(true))
    {
        const Ref<GameObject> hidden = hide->GetObjectToHide();
        if (!hidden)
            continue;
        // The walk begins at the object, so hiding a panel also covers the controls inside it. The
        // first matching hider is returned, and later ones for the same object have no say.
        for (Ref<Transform> at = object->GetTransform(); at; at = at->Parent())
            if (at->GetGameObject() == hidden)
                return hide;
    }
    return {};
}

// The axis subscription follows enabling and disabling, while the one for menus turning on lasts
// from Start to OnDestroy.
void UINavigationScheme::OnEnable()
{
    if (_firstEnable)
    {
        // Menu building enables each canvas once before it is ever shown.
        _firstEnable = false;
        return;
    }
    // Subscribes only when no subscription is held, so repeated enabling does not replace a live
    // one.
    if (_isActive && !axisTrigger)
        axisTrigger = InputSystem::InputEvents::OnAxisTrigger.Subscribe(this, &UINavigationScheme::OnAxisTrigger);
}

void UINavigationScheme::OnDisable()
{
    axisTrigger = {};
}

void UINavigationScheme::Start()
{
    // An inactive scheme, or one whose object has no owning menu, keeps this value and never
    // subscribes to menus turning on.
    _OvixMenuID = unboundMenuID;
    if (!_isActive)
        return;
    const std::shared_ptr<Ovix::Menu> menu = Utils::OvixMenu::FindObjectOwner(GetGameObject());
    if (!menu)
        return;
    _OvixMenuID = menu->id;
    // Covers the menu opening that led to this Start; the subscription below covers later ones.
    ApplySchemeAndSelectElement();
    menuTurnOn = Ovix::EventManager::OnMenuTurnOn.Subscribe(this, &UINavigationScheme::OnMenuTurnOn);
}

void UINavigationScheme::OnDestroy()
{
    menuTurnOn = {};
    axisTrigger = {};
}

void UINavigationScheme::OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool)
{
    if (menu && menu->id == _OvixMenuID)
        ApplySchemeAndSelectElement();
}

void UINavigationScheme::OnAxisTrigger(InputSystem::AxisAction axis, int trigger, int)
{
    using InputSystem::AxisAction;
    if (!IsSelectionAllowed() || trigger == 0)
        return;
    const bool wanted = (axis == AxisAction::UIVertical && _selectOnVerticalAxis) ||
                        (axis == AxisAction::UIHorizontal && _selectOnHorizontalAxis);
    if (!wanted)
        return;
    const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus();
    const Ref<Engine::EventSystem> eventSystem = menus ? menus->EventSystem() : Ref<Engine::EventSystem>{};
    // When one of the scheme's controls already has the selection, the press is left to the links
    // written by ApplyScheme.
    if (!eventSystem || IsOwnControl(eventSystem->CurrentSelectedGameObject()))
        return;
    SelectElement(GetValidSelectable(_firstSelectedElement));
}

// No selection counts as not own, which lets a direction press pick a control. In a full scheme
// only each entry's `_UIElement` counts, not the neighbours in its lists.
bool UINavigationScheme::IsOwnControl(const Ref<GameObject>& object) const
{
    if (!object)
        return false;
    const auto isObject = [&](const Ref<Selectable>& control) { return control && control->GetGameObject() == object; };
    if (_schemeType == SchemeType::Full)
        return std::ranges::any_of(_scheme._elements,
                                   [&](const ElementNavigation& entry) { return isObject(entry._UIElement); });
    return std::ranges::any_of(_schemeCircular._elements, isObject);
}

void UINavigationScheme::ElementNavigation::Describe(TypeBuilder<ElementNavigation>& type)
{
    type.Field("_index", &ElementNavigation::_index)
        .Field("_UIElement", &ElementNavigation::_UIElement)
        .Field("_selectOnUp", &ElementNavigation::_selectOnUp)
        .Field("_selectOnDown", &ElementNavigation::_selectOnDown)
        .Field("_selectOnLeft", &ElementNavigation::_selectOnLeft)
        .Field("_selectOnRight", &ElementNavigation::_selectOnRight);
}

void UINavigationScheme::Scheme::Describe(TypeBuilder<Scheme>& type)
{
    type.Field("_elements", &Scheme::_elements);
}

void UINavigationScheme::SchemeCircular::Describe(TypeBuilder<SchemeCircular>& type)
{
    type.Field("_elements", &SchemeCircular::_elements);
}

void UINavigationScheme::Describe(TypeBuilder<UINavigationScheme>& type)
{
    // The menu id, the subscriptions and the task are left out; they are set up while the
    // component runs.
    type.Field("_isActive", &UINavigationScheme::_isActive)
        .Field("_firstSelectedElement", &UINavigationScheme::_firstSelectedElement)
        .Field("_selectOnHorizontalAxis", &UINavigationScheme::_selectOnHorizontalAxis)
        .Field("_selectOnVerticalAxis", &UINavigationScheme::_selectOnVerticalAxis)
        .Field("_schemeType", &UINavigationScheme::_schemeType)
        .Field("_scheme", &UINavigationScheme::_scheme)
        .Field("_schemeCircular", &UINavigationScheme::_schemeCircular);
}
ENGINE_REGISTER(UINavigationScheme);

} // namespace Kestrum
