#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine
{

class Animator;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Selectable;
class Sprite;

/// The tints of a selectable's target graphic in each of its states.
struct ColorBlock
{
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    /// Multiplies each tint, so that a block can brighten as well as darken.
    float colorMultiplier = 1;
    /// Seconds of real time that a change of tint takes.
    float fadeDuration = 0.1f;

    static void Describe(TypeBuilder<ColorBlock>& type);
};

/// The sprites that replace the target image's own in each state but the normal one.
struct SpriteState
{
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    static void Describe(TypeBuilder<SpriteState>& type);
};

/// The animator triggers set on entering each state.
struct AnimationTriggers
{
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    static void Describe(TypeBuilder<AnimationTriggers>& type);
};

/// Where the selection goes from a selectable when the player moves with the keyboard or a pad.
struct Navigation
{
    enum class Mode
    {
        None = 0,
        /// Left and right only, to the nearest selectable that way.
        Horizontal = 1,
        /// Up and down only.
        Vertical = 2,
        /// All four ways.
        Automatic = 3,
        /// To the selectables named below, and nowhere else.
        Explicit = 4,
    };

    Mode mode = Mode::Automatic;
    /// With Horizontal or Vertical: a move past the last selectable comes round to the first.
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static void Describe(TypeBuilder<Navigation>& type);
};

/// The base of the UI's controls: something that can be selected, hovered, pressed and disabled, that shows which by a
/// transition of its target graphic, and from which navigation moves the selection.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler
{
public:
    enum class Transition
    {
        None = 0,
        ColorTint = 1,
        SpriteSwap = 2,
        Animation = 3,
    };

    enum class SelectionState
    {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4,
    };

    Navigation navigation;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    /// What the transitions change: tinted, or its sprite swapped when it is an image.
    Ref<Graphic> targetGraphic;

    /// Its own flag; see IsInteractable for what counts.
    bool Interactable() const { return interactable; }
    /// Shows the change at once, and gives up the selection when it is no longer interactable.
    void SetInteractable(bool value);
    /// Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;

    SelectionState CurrentSelectionState() const { return currentState; }
    bool IsHighlighted() const;
    bool IsPressed() const;

    /// Makes it the event system's selection.
    virtual void Select();
    /// The selectable that a move that way reaches, by its navigation: none for a move it does not allow.
    virtual Ref<Selectable> FindSelectableOnLeft() const;
    virtual Ref<Selectable> FindSelectableOnRight() const;
    virtual Ref<Selectable> FindSelectableOnUp() const;
    virtual Ref<Selectable> FindSelectableOnDown() const;
    /// The best interactable selectable from this one in a direction in world space: the nearest, the more so the
    /// closer to the direction it lies.
    Ref<Selectable> FindSelectable(Vector3 direction) const;

    /// The target graphic as an image, for sprite swaps.
    Ref<Image> GetImage() const;
    Ref<Animator> GetAnimator() const;

    /// Calls `visit` for each of them; it may enable and disable selectables meanwhile.
    template <class Visit>
    static void ForEachSelectable(Visit&& visit);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Selectable>& type);

protected:
    /// What a move along a value control's own axis adds to its value (`step` toward right or up), when nothing lies
    /// that way to select instead; none when the move leaves the control.
    std::optional<float> ValueStepOfMove(MoveDirection direction, bool horizontal, float step) const;
    /// Shows a state through the transition; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Works the state out again from the pointer, the selection and the flags, and shows it if it changed.
    void EvaluateAndTransitionToSelectionState(bool instant = false);
    /// Whether the pointer is inside it, pressed and selected, as the events have said.
    bool IsPointerInside() const { return isPointerInside; }
    bool IsPointerDown() const { return isPointerDown; }
    bool HasSelection() const { return hasSelection; }

private:
    friend struct SelectableRegistry;

    SelectionState WorkOutState() const;
    /// The explicit link, or the nearest that way when the navigation allows that axis.
    Ref<Selectable> FindOnSide(const Ref<Selectable>& link, Navigation::Mode axis, Vector3 direction) const;
    void Navigate(AxisEventData& eventData, Ref<Selectable> target);
    /// The neighbour on that side for Horizontal or Vertical navigation with wrap-around: the farthest the other way.
    Ref<Selectable> FindWrapped(Vector3 direction) const;

    static void VisitRegistered(void (*visit)(Selectable&, void*), void* context);
    /// What the canvas groups above it allow, read each time; the groups are found again when the hierarchy changes.
    bool GroupsAllowInteraction() const;

    bool interactable = true;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;
    /// The interactable state last shown, so that a canvas group's change is seen once a frame.
    bool shownInteractable = true;
    SelectionState currentState = SelectionState::Normal;
    /// From the nearest up to the root canvas's object.
    mutable std::vector<Ref<CanvasGroup>> groupsAbove;
    mutable std::uint64_t groupsVersion = ~std::uint64_t(0);
};

template <class Visit>
void Selectable::ForEachSelectable(Visit&& visit)
{
    using Visitor = std::remove_reference_t<Visit>;
    VisitRegistered([](Selectable& selectable, void* context) { (*static_cast<Visitor*>(context))(selectable); },
                    &visit);
}

} // namespace Engine
