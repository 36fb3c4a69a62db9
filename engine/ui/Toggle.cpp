/*
 * Keeps an on/off state in step with its check graphic, its group and its listeners. Every change
 * after loading goes through Set, which stores the state, lets an active group correct it or turn
 * the others off, plays the fade and raises the event last. Registration follows enabling,
 * disabling and SetGroup, with registeredGroup remembering which group to leave.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine
{

namespace
{

/// Seconds of real time that the check graphic takes to fade.
constexpr float fadeSeconds = 0.1f;

} // namespace

void Toggle::SetIsOn(bool value)
{
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    Set(value, false);
}

void Toggle::Set(bool value, bool sendCallback)
{
    if (isOn == value)
        return;
    const bool was = isOn;
    // Stored before the group is asked, because AnyTogglesOn reads this toggle's state as well.
    isOn = value;
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled())
    {
        // A group that must keep one on keeps this one on when it is the last.
        if (isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff))
        {
            isOn = true;
            // The group calls Set(false) on the others. They stay off because this one is already
            // on, so AnyTogglesOn is true for them.
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    // Turning off the last toggle of a strict group goes from on to off and back to on; comparing
    // with the old state keeps that silent.
    if (sendCallback && isOn != was)
        onValueChanged.Invoke(isOn);
}

void Toggle::PlayEffect(bool instant)
{
    if (!graphic)
        return;
    graphic->CrossFadeAlpha(isOn ? 1.f : 0.f, instant ? 0.f : fadeSeconds, true);
}

void Toggle::InternalToggle()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> value)
{
    if (registeredGroup)
        registeredGroup->UnregisterToggle(*this);
    registeredGroup = {};
    group = value;
    if (!group || !IsActiveAndEnabled())
        return;
    group->RegisterToggle(*this);
    registeredGroup = group;
    if (isOn)
        group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&)
{
    InternalToggle();
}

void Toggle::Start()
{
    PlayEffect(true);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (group)
    {
        // Registration comes first, since NotifyToggleOn rejects a toggle that is not in its list.
        // Unlike SetGroup, enabling turns the others off without raising their events.
        group->RegisterToggle(*this);
        registeredGroup = group;
        if (isOn && group->IsActiveAndEnabled())
            group->NotifyToggleOn(*this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    if (registeredGroup)
        registeredGroup->UnregisterToggle(*this);
    registeredGroup = {};
    Selectable::OnDisable();
}

void Toggle::OnDestroy()
{
    // After OnDisable registeredGroup is already empty, and this does nothing.
    if (registeredGroup)
        registeredGroup->UnregisterToggle(*this);
    registeredGroup = {};
}

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    type.Base<Selectable>()
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("isOn", &Toggle::isOn);
}
ENGINE_REGISTER(Toggle);

} // namespace Engine
