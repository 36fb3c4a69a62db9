#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

class ToggleGroup;

/// A selectable that is on or off, flipped by a click, a tap or a submit, and shown by its check graphic.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler
{
public:
    enum class ToggleTransition
    {
        None = 0,
        /// The check graphic fades in and out.
        Fade = 1,
    };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    /// Shown while it is on.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises onValueChanged when it changes.
    void SetIsOn(bool value);
    /// Changes it and its graphic, and raises nothing, so that showing a stored value counts as no change.
    void SetIsOnWithoutNotify(bool value);

    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Toggle>& type);

private:
    friend class ToggleGroup;

    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);
    void InternalToggle();

    Ref<ToggleGroup> group;
    bool isOn = true;
    /// The group that it registered with, to leave it when it changes.
    Ref<ToggleGroup> registeredGroup;
};

} // namespace Engine
