#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

class LimitVisibility;

/// Keeps whether its object's renderers show, with its sprite fade, colour and tint-map following.
class RememberVisibility final : public Remember
{
public:
    Ovix_OnOff startState = Ovix_OnOff::On;
    bool affectChildren = false;
    bool saveColour = false;

    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberVisibility>& type);

private:
    /// The object's visibility limiter, looked up on first use so that a component restored before it woke finds it
    /// too.
    Ref<LimitVisibility> GetLimitVisibility();
    /// The start state at wake-up leaves a canvas alone; a restored state switches it when there is no renderer.
    void SetVisible(bool isOn, bool includeCanvas);
    bool IsVisible();

    Ref<LimitVisibility> limitVisibility;
    bool limitVisibilityFound = false;
    bool loadedData = false;
};

} // namespace Ovix
