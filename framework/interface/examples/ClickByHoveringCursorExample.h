/*
 * Holds the settings and the running state of the hover clicker; of its fields, Describe registers
 * just `hoverDuration`.
 */
#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Ovix
{

class Hotspot;
class Menu;
class MenuElement;

/// Clicks whatever the cursor rests on: a hotspot, or a menu slot, after `hoverDuration`.
class ClickByHoveringCursorExample final : public Component
{
public:
    // Zero or less turns the clicking off, because Update acts only on a countdown that starts
    // above zero.
    float hoverDuration = 1;
    // Time left before the click; zero means that no click is pending. The same holds for the menu
    // countdown.
    float hotspotHoverDuration = 0;
    float menuHoverDuration = 0;
    // Menu ID, element ID and slot, separated by spaces; empty when no slot is hovered or after a
    // click.
    std::string elementOverIdentifier;
    Ref<Hotspot> hoverHotspot;
    std::shared_ptr<Menu> hoverMenu;
    std::shared_ptr<MenuElement> hoverElement;
    int hoverSlot = 0;

    void OnEnable() override;
    void Update() override;

    void OnSelectHotspot(Ref<Hotspot> hotspot);
    void OnDeselectHotspot(Ref<Hotspot> hotspot);
    void OnMouseOverMenu(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot);
    void OnMenuTurnOff(std::shared_ptr<Menu> menu, bool isInstant);

    static void Describe(TypeBuilder<ClickByHoveringCursorExample>& type);
};

} // namespace Ovix
