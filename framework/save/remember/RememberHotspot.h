#pragma once

#include "framework/save/remember/Remember.h"

#include <memory>

namespace Ovix
{

class Button;
class Hotspot;

/// Keeps a hotspot's on state, which of its buttons are enabled, and its display name.
class RememberHotspot final : public Remember
{
public:
    Ovix_OnOff startState = Ovix_OnOff::On;

    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    /// The look, use and inventory sections, joined by "|"; a section's buttons are "1" (enabled) or "0", joined by
    /// ",".
    static std::string ButtonStatesToString(const Hotspot& hotspot);
    /// Sets as many buttons of each section as the text and the hotspot both have.
    static void StringToButtonStates(Hotspot& hotspot, std::string_view stateString);
    static std::string GetButtonDisabledValue(const Button& button);
    /// Turns the hotspot on or off as a script would.
    static void SwitchHotspot(Hotspot& hotspot, bool isOn);
    /// True (disabled) unless the text is exactly "1".
    static bool SetButtonDisabledValue(std::string_view text);

    static void Describe(TypeBuilder<RememberHotspot>& type);

private:
    Ref<Hotspot> OwnHotspot();

    Ref<Hotspot> ownHotspot;
    bool loadedData = false;
};

} // namespace Ovix
