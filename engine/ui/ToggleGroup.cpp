/*
 * Holds the registered toggles and enforces the rule about how many may be on. It works in a loop
 * with Toggle::Set: that calls NotifyToggleOn, which calls Set(false) on the others, and Set asks
 * AnyTogglesOn before it lets the last one go off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine
{

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    if (std::find(toggles.begin(), toggles.end(), Ref<Toggle>(&toggle)) == toggles.end())
    {
        Log::Warning(fmt::format("{}: the toggle {} is not in this group", Name(), toggle.Name()), this);
        return;
    }
    for (const Ref<Toggle>& other : toggles)
        if (other && other.Get() != &toggle)
            other->Set(false, sendCallback);
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    if (std::find(toggles.begin(), toggles.end(), Ref<Toggle>(&toggle)) == toggles.end())
        toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase(toggles, Ref<Toggle>(&toggle));
}

void ToggleGroup::EnsureValidState()
{
    // Dead references go first, because the code below uses the entries without testing them.
    std::erase_if(toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty())
    {
        toggles.front()->SetIsOn(true);
        // Toggle::Set notifies the group only when both are active and enabled; this call covers
        // the remaining cases.
        NotifyToggleOn(*toggles.front());
    }
    const Ref<Toggle> first = GetFirstActiveToggle();
    if (!first)
        return;
    // The first one stays on throughout, so Set has no reason to turn any of these back on.
    for (const Ref<Toggle>& toggle : toggles)
        if (toggle != first && toggle->IsOn())
            toggle->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const
{
    return static_cast<bool>(GetFirstActiveToggle());
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const
{
    for (const Ref<Toggle>& toggle : toggles)
        if (toggle && toggle->IsOn())
            return toggle;
    return {};
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allowed = allowSwitchOff;
    // Otherwise Toggle::Set would switch the last toggle straight back on. The group's own setting
    // is restored once all are off.
    allowSwitchOff = true;
    for (const Ref<Toggle>& toggle : toggles)
        if (toggle)
            toggle->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

void ToggleGroup::Start()
{
    EnsureValidState();
}

void ToggleGroup::OnEnable()
{
    EnsureValidState();
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type)
{
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff).Method("SetAllTogglesOff", [](ToggleGroup& group) {
        group.SetAllTogglesOff();
    });
}
ENGINE_REGISTER(ToggleGroup);

} // namespace Engine
