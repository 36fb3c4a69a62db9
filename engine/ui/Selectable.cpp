/*
 * Turns pointer, selection and move events into one visible state per control, and finds the
 * neighbour that a directional move should select. The event handlers record flags;
 * EvaluateAndTransitionToSelectionState derives a state from them and hands it to
 * DoStateTransition, which tints, swaps a sprite or sets an animator trigger. Enabled selectables
 * sit in a shared registry, walked both by the neighbour search and by a hook in the UiEvents
 * phase that catches changes in canvas groups. The selection itself belongs to the event system:
 * this code asks for a change, and hasSelection follows it through OnSelect, OnDeselect and
 * OnEnable.
 */
#include "engine/ui/Selectable.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

namespace
{

// OnEnable adds to it and OnDisable removes, so a walk meets enabled selectables only. Readers go
// through IfCreated and treat null as an empty registry.
RunLocal<Registry<Selectable>> registered;

// The modes work as bits: Automatic (3) & Vertical (2) is 2, so the axis is allowed, while
// Horizontal (1) & Vertical (2) is 0. Explicit (4) shares no bit with either axis.
bool Allows(Navigation::Mode mode, Navigation::Mode axis)
{
    return (static_cast<int>(mode) & static_cast<int>(axis)) != 0 && mode != Navigation::Mode::Explicit;
}

/// A point of the selectable's own space in the world, with its rectangle's placement brought up to date.
Vector3 WorldPoint(const Selectable& selectable, Vector2 local)
{
    if (const Ref<RectTransform> rect = selectable.GetComponent<RectTransform>())
    {
        // The corners are not used; the call is made for its effect on the placement, so it has to
        // come before TransformPoint.
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
    }
    return selectable.GetTransform()->TransformPoint({local.x, local.y, 0});
}

/// The point where a ray from the rectangle's centre in `direction` leaves it, in the world.
Vector3 PointOnRectEdge(const Selectable& selectable, Vector2 direction)
{
    const Ref<RectTransform> rect = selectable.GetComponent<RectTransform>();
    if (!rect)
        return WorldPoint(selectable, {});
    const Rect area = rect->GetRect();
    // Dividing by the larger component stretches the direction until it touches a square from -1
    // to 1. In a 200 by 100 rectangle, (0.6, 0.8) becomes (0.75, 1), which lies (75, 50) from the
    // centre, on the top edge. A zero direction stays at the centre.
    const float longest = std::max(std::abs(direction.x), std::abs(direction.y));
    if (longest > 0)
        direction /= longest;
    return WorldPoint(selectable, area.Center() + area.Size() * direction * 0.5f);
}

// Without a RectTransform, the object's own origin stands in for the centre.
Vector3 WorldCenter(const Selectable& selectable)
{
    const Ref<RectTransform> rect = selectable.GetComponent<RectTransform>();
    return WorldPoint(selectable, rect ? rect->GetRect().Center() : Vector2());
}

// Navigation mode None also keeps a selectable from being found by a search. An explicit link can
// still lead to it, because FindOnSide returns links without this test.
bool IsCandidate(const Selectable& candidate, const Selectable& from)
{
    return &candidate != &from && candidate.IsInteractable() && candidate.navigation.mode != Navigation::Mode::None;
}

} // namespace

/// Shows once a frame what a canvas group's change did to the selectables under it.
struct SelectableRegistry
{
    static void Refresh()
    {
        Registry<Selectable>* all = registered.IfCreated();
        if (!all)
            return;
        for (Registry<Selectable>::Walk walk(*all); walk != std::default_sentinel; ++walk)
        {
            Selectable& selectable = **walk;
            // EvaluateAndTransitionToSelectionState stores the new value in shownInteractable, so
            // each change is handled once and later frames find the two equal.
            if (selectable.IsInteractable() != selectable.shownInteractable)
                selectable.EvaluateAndTransitionToSelectionState();
        }
    }
};

namespace
{

// Nothing calls Refresh directly. Without this object, a canvas group's change would stay unseen
// until some other event made the selectable work out its state.
const PhaseHook refreshHook(Phase::UiEvents, &SelectableRegistry::Refresh, -1);

} // namespace

void Selectable::SetInteractable(bool value)
{
    if (interactable == value)
        return;
    interactable = value;
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    // The new flag must already be stored, since IsInteractable reads it. The test covers the
    // groups too, so even setting the flag to true gives up the selection while a group above
    // still forbids interaction.
    if (!IsInteractable() && eventSystem && eventSystem->CurrentSelectedGameObject() == GetGameObject())
        eventSystem->SetSelectedGameObject({});
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const
{
    return interactable && GroupsAllowInteraction();
}

// Only the list of groups is cached; their flags are read on each call, so switching a group's
// flag needs no rebuild. The list is as fresh as Scenes::HierarchyVersion, and groupsVersion
// starts at the largest 64-bit value so that the first call collects it.
bool Selectable::GroupsAllowInteraction() const
{
    if (groupsVersion != Scenes::HierarchyVersion())
    {
        groupsVersion = Scenes::HierarchyVersion();
        groupsAbove.clear();
        // The walk starts at this object, so its own groups count. The root canvas's object is
        // collected before the break, so its groups count as well.
        for (Ref<Transform> at = GetTransform(); at; at = at->Parent())
        {
            at->GetGameObject()->ForEachComponent<CanvasGroup>(
                [&](CanvasGroup& group) { groupsAbove.push_back(&group); });
            const Ref<Canvas> canvas = at->GetComponent<Canvas>();
            if (canvas && canvas->IsRootCanvas())
                break;
        }
    }
    // As the groups combine: down from the nearest, until one that ignores those above it.
    for (const Ref<CanvasGroup>& group : groupsAbove)
    {
        // A disabled group has no say at all: its ignoreParentGroups does not end the walk either.
        if (!group || !group->Enabled())
            continue;
        // Tested before ignoreParentGroups, so a group that cuts off those above it still applies
        // its own flag. If the nearest group is interactable and ignores its parents, a forbidding
        // group above it is never reached and the result is true.
        if (!group->interactable)
            return false;
        if (group->ignoreParentGroups)
            break;
    }
    return true;
}

// Worked out from the live flags and not from currentState, so it is right even before a canvas
// group's change has been shown.
bool Selectable::IsHighlighted() const
{
    return IsActiveAndEnabled() && IsInteractable() && isPointerInside && !isPointerDown && !hasSelection;
}

// Stays true while the pointer slides off with the button held, because OnPointerExit leaves
// isPointerDown alone.
bool Selectable::IsPressed() const
{
    return IsActiveAndEnabled() && IsInteractable() && isPointerDown;
}

// A call made while the event system is already selecting is dropped, not queued.
void Selectable::Select()
{
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    if (!eventSystem || eventSystem->AlreadySelecting())
        return;
    eventSystem->SetSelectedGameObject(GetGameObject());
}

Ref<Selectable> Selectable::FindOnSide(const Ref<Selectable>& link, Navigation::Mode axis, Vector3 direction) const
{
    // An empty link is returned as it is: explicit navigation does not fall back on a search.
    if (navigation.mode == Navigation::Mode::Explicit)
        return link;
    // The side is given in the control's own space and turned into the world, so "right" for a
    // rotated control follows its rotation.
    if (Allows(navigation.mode, axis))
        return FindSelectable(GetTransform()->Rotation() * direction);
    return {};
}

Ref<Selectable> Selectable::FindSelectableOnLeft() const
{
    return FindOnSide(navigation.selectOnLeft, Navigation::Mode::Horizontal, {-1, 0, 0});
}

Ref<Selectable> Selectable::FindSelectableOnRight() const
{
    return FindOnSide(navigation.selectOnRight, Navigation::Mode::Horizontal, {1, 0, 0});
}

Ref<Selectable> Selectable::FindSelectableOnUp() const
{
    return FindOnSide(navigation.selectOnUp, Navigation::Mode::Vertical, {0, 1, 0});
}

Ref<Selectable> Selectable::FindSelectableOnDown() const
{
    return FindOnSide(navigation.selectOnDown, Navigation::Mode::Vertical, {0, -1, 0});
}

// Scores every registered candidate from the edge of this rectangle to the candidate's centre.
// Candidates have to be interactable, but nothing checks that they are visible or in the same
// canvas.
Ref<Selectable> Selectable::FindSelectable(Vector3 direction) const
{
    if (Math::SqrMagnitude(direction) == 0)
        return {};
    direction = Math::Normalized(direction);
    // PointOnRectEdge takes a direction in the selectable's own space, so the world direction is
    // turned back by the inverse rotation; converting to Vector2 then drops z.
    const Vector3 local = Math::Inverse(GetTransform()->Rotation()) * direction;
    const Vector3 from = PointOnRectEdge(*this, Vector2(local));

    // The nearest wins, the more so the closer it lies to the direction: dot / distance², that is cos / distance.
    float bestScore = -std::numeric_limits<float>::infinity();
    Ref<Selectable> best;
    ForEachSelectable([&](Selectable& candidate) {
        if (!IsCandidate(candidate, *this))
            return;
        const Vector3 toCandidate = WorldCenter(candidate) - from;
        const float along = Math::Dot(direction, toCandidate);
        // Drops what lies behind or exactly sideways. It also guards the division below, since a
        // centre that coincides with the starting point gives 0 here.
        if (along <= 0)
            return;
        // Straight ahead at (100, 0) scores 100 / 10000 = 0.01, while (60, 60) scores 60 / 7200,
        // about 0.0083, and loses although it is nearer. On a tie the one visited first stays, as
        // the comparison is strict.
        const float score = along / Math::SqrMagnitude(toCandidate);
        if (score > bestScore)
        {
            bestScore = score;
            best = &candidate;
        }
    });
    // Wrapping needs a single axis, so wrapAround has no effect with Automatic.
    if (!best && navigation.wrapAround &&
        (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Vertical))
        return FindWrapped(direction);
    return best;
}

Ref<Selectable> Selectable::FindWrapped(Vector3 direction) const
{
    // Past the last one, the move comes round to the one farthest the other way.
    const Vector3 from = WorldCenter(*this);
    // Starting at 0 with a strict comparison admits only candidates that lie behind. In a row at x
    // = 0, 100 and 200, moving right from 200 gives 200 for the first and 100 for the second, so
    // the first wins. With none behind, the result is empty.
    float farthest = 0;
    Ref<Selectable> found;
    ForEachSelectable([&](Selectable& candidate) {
        if (!IsCandidate(candidate, *this))
            return;
        const float behind = -Math::Dot(direction, WorldCenter(candidate) - from);
        if (behind > farthest)
        {
            farthest = behind;
            found = &candidate;
        }
    });
    return found;
}

// Empty when there is no target graphic or when it is not an image, since dynamic_cast gives null
// in both cases.
Ref<Image> Selectable::GetImage() const
{
    return dynamic_cast<Image*>(targetGraphic.Get());
}

Ref<Animator> Selectable::GetAnimator() const
{
    return GetComponent<Animator>();
}

// Taking a function pointer and an untyped context lets the ForEachSelectable template in the
// header reach the registry without seeing its type. The context is used only during the call, so
// a visitor on the caller's stack is enough.
void Selectable::VisitRegistered(void (*visit)(Selectable&, void*), void* context)
{
    Registry<Selectable>* all = registered.IfCreated();
    if (!all)
        return;
    for (Registry<Selectable>::Walk walk(*all); walk != std::default_sentinel; ++walk)
        visit(**walk, context);
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None && eventData.GetEventSystem())
        eventData.GetEventSystem()->SetSelectedGameObject(GetGameObject(), eventData);
    // Recorded even when the control is not interactable or cannot take the selection.
    // WorkOutState puts Disabled first, so the press shows only if interaction becomes allowed
    // while the button is held.
    isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    // Releasing another button must not end a press that the left one began.
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    // Kept up to date while the control is not interactable too, so it can show Highlighted as
    // soon as it is allowed again under a resting pointer.
    isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&)
{
    hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&)
{
    hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

// The four finders are virtual, so a derived control can redirect or block a side by overriding
// them, as Slider does.
void Selectable::OnMove(AxisEventData& eventData)
{
    switch (eventData.moveDir)
    {
    case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
    case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
    case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
    case MoveDirection::None: break;
    }
}

// With no target, or an inactive one, the event's selected object is left as it was. The check
// matters for explicit links, which can name a disabled selectable.
void Selectable::Navigate(AxisEventData& eventData, Ref<Selectable> target)
{
    if (target && target->IsActiveAndEnabled())
        eventData.SetSelectedObject(target->GetGameObject());
}

// A graphic that is already assigned is kept; otherwise one on the same object is used.
void Selectable::Awake()
{
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    registered->Add(this);
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    // Asked of the event system afresh, because OnDisable cleared the flag and the object may be
    // the current selection already.
    hasSelection = eventSystem && eventSystem->CurrentSelectedGameObject() == GetGameObject();
    isPointerDown = false;
    // Instant, so the look is applied even when the state equals currentState, and without a fade.
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable()
{
    registered->Remove(this);
    isPointerInside = false;
    isPointerDown = false;
    hasSelection = false;
    currentState = SelectionState::Normal;
    // Called directly because EvaluateAndTransitionToSelectionState does nothing for a component
    // that is not active and enabled. Normal is shown even if the interactable flag is off.
    DoStateTransition(SelectionState::Normal, true);
}

// The order of the tests is the precedence. A control that is pressed, selected and hovered shows
// Pressed; after the release it shows Selected, and Highlighted only once it is deselected.
Selectable::SelectionState Selectable::WorkOutState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (isPointerDown)
        return SelectionState::Pressed;
    if (hasSelection)
        return SelectionState::Selected;
    if (isPointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant)
{
    if (!IsActiveAndEnabled())
        return;
    // Stored ahead of the early return below, so that Refresh counts the change as seen whether or
    // not the state differs.
    shownInteractable = IsInteractable();
    const SelectionState state = WorkOutState();
    // Repeated events that leave the state alone do not restart a fade or set a trigger again.
    if (state == currentState && !instant)
        return;
    currentState = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    switch (transition)
    {
    case Transition::None: return;
    case Transition::ColorTint:
    {
        if (!targetGraphic)
            return;
        // Indexed by SelectionState, so the order must match the enum: Pressed is 2 and picks
        // pressedColor. The sprite and trigger tables below rely on the same order.
        const Color tints[] = {colors.normalColor, colors.highlightedColor, colors.pressedColor, colors.selectedColor,
                               colors.disabledColor};
        const Color tint = tints[static_cast<int>(state)] * colors.colorMultiplier;
        targetGraphic->CrossFadeColor(tint, instant ? 0 : colors.fadeDuration, true, true);
        return;
    }
    case Transition::SpriteSwap:
    {
        const Ref<Image> image = GetImage();
        if (!image)
            return;
        // The entry for Normal is empty, which clears the override and brings back the image's own
        // sprite. A state whose sprite is not set does the same.
        const Ref<Sprite> sprites[] = {{},
                                       spriteState.highlightedSprite,
                                       spriteState.pressedSprite,
                                       spriteState.selectedSprite,
                                       spriteState.disabledSprite};
        image->overrideSprite = sprites[static_cast<int>(state)];
        return;
    }
    case Transition::Animation:
    {
        const Ref<Animator> animator = GetAnimator();
        if (!animator || !animator->IsActiveAndEnabled() || !animator->controller)
            return;
        const std::string* triggers[] = {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                         &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                                         &animationTriggers.disabledTrigger};
        const std::string& trigger = *triggers[static_cast<int>(state)];
        // Returns before the resets, so a state without a trigger name leaves the animator
        // untouched.
        if (trigger.empty())
            return;
        // Clears triggers left over from earlier states, so that they cannot act along with the
        // new one. The loop includes the new trigger, so SetTrigger has to come after it.
        for (const std::string* each : triggers)
            if (!each->empty())
                animator->ResetTrigger(*each);
        animator->SetTrigger(trigger);
        return;
    }
    }
}

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type)
{
    type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

// There is no sprite for the normal state, in which DoStateTransition clears the override instead.
void SpriteState::Describe(TypeBuilder<SpriteState>& type)
{
    type.Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}

void AnimationTriggers::Describe(TypeBuilder<AnimationTriggers>& type)
{
    type.Field("normalTrigger", &AnimationTriggers::normalTrigger)
        .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
        .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
        .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
        .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
}

void Navigation::Describe(TypeBuilder<Navigation>& type)
{
    type.Field("mode", &Navigation::mode)
        .Field("wrapAround", &Navigation::wrapAround)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);
}

// The pointer, selection and current state flags are not described: they are set again by events,
// OnEnable and OnDisable.
void Selectable::Describe(TypeBuilder<Selectable>& type)
{
    type.Field("navigation", &Selectable::navigation)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Field("animationTriggers", &Selectable::animationTriggers)
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("Select", &Selectable::Select);
}
ENGINE_REGISTER(Selectable);

} // namespace Engine

namespace Engine
{

// A neighbour on that side wins over the step. With horizontal true and a step of 0.1, Left gives
// -0.1 if nothing lies to the left, and nullopt if something does; Up gives nullopt in either
// case. The caller may pass a negative step for a reversed control, which flips both signs.
std::optional<float> Selectable::ValueStepOfMove(MoveDirection direction, bool horizontal, float step) const
{
    switch (direction)
    {
    case MoveDirection::Left:
        if (horizontal && !FindSelectableOnLeft())
            return -step;
        break;
    case MoveDirection::Right:
        if (horizontal && !FindSelectableOnRight())
            return step;
        break;
    case MoveDirection::Up:
        if (!horizontal && !FindSelectableOnUp())
            return step;
        break;
    case MoveDirection::Down:
        if (!horizontal && !FindSelectableOnDown())
            return -step;
        break;
    case MoveDirection::None: break;
    }
    return std::nullopt;
}

} // namespace Engine
