#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{

class Toggle;

/// Keeps at most one of its toggles on: turning one on turns the others off.
class ToggleGroup : public Component
{
public:
    /// Whether the toggle that is on may be turned off, leaving none on.
    bool allowSwitchOff = false;

    /// Turns every other toggle of the group off, because `toggle` came on.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Without allowSwitchOff, turns the first toggle on when none is; with more than one on, keeps the first.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    Ref<Toggle> GetFirstActiveToggle() const;
    /// Even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);

    void Start() override;
    void OnEnable() override;

    static void Describe(TypeBuilder<ToggleGroup>& type);

private:
    std::vector<Ref<Toggle>> toggles;
};

} // namespace Engine
