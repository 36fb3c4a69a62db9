/*
 * Turns resting the cursor on something into a click, using two countdowns that event handlers arm
 * and Update runs down. Selecting a hotspot arms the hotspot countdown, and moving onto a new menu
 * slot arms the menu countdown and cancels the hotspot one. When a countdown runs out, Update
 * checks that the target still holds before it sends an input or a click. The identifier of the
 * slot last hovered keeps repeated hover events from restarting the countdown.
 */
#include "framework/interface/examples/ClickByHoveringCursorExample.h"

#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

namespace
{

// True only when the hotspot exists and is also the player interaction's active one, so a
// remembered hotspot that has since lost that place is not clicked.
bool IsInteractionHotspot(const Ref<Hotspot>& hotspot)
{
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    return hotspot && interaction && interaction->GetActiveHotspot() == hotspot;
}

} // namespace

void ClickByHoveringCursorExample::OnEnable()
{
    Listen(EventManager::OnHotspotSelect, &ClickByHoveringCursorExample::OnSelectHotspot);
    Listen(EventManager::OnHotspotDeselect, &ClickByHoveringCursorExample::OnDeselectHotspot);
    Listen(EventManager::OnMouseOverMenu, &ClickByHoveringCursorExample::OnMouseOverMenu);
    Listen(EventManager::OnMenuTurnOff, &ClickByHoveringCursorExample::OnMenuTurnOff);
}

void ClickByHoveringCursorExample::OnSelectHotspot(Ref<Hotspot> hotspot)
{
    hoverHotspot = hotspot;
    hotspotHoverDuration = hoverDuration;
}

void ClickByHoveringCursorExample::OnDeselectHotspot(Ref<Hotspot> /*hotspot*/)
{
    // Clearing both together cancels a pending click, so Update has neither time left nor a
    // target.
    hoverHotspot = {};
    hotspotHoverDuration = 0;
}

void ClickByHoveringCursorExample::OnMouseOverMenu(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element,
                                                   int slot)
{
    std::string identifier;
    // Menu 3, element 7 and slot 0 give "3 7 0"; without a menu or an element the identifier stays
    // empty.
    if (menu && element)
        identifier = std::to_string(menu->ID()) + " " + std::to_string(element->ID) + " " + std::to_string(slot);
    // Only a change of slot arms the countdown. Repeated events for the same slot would otherwise
    // keep setting it back to the full duration, and it would never run out.
    if (!identifier.empty() && identifier != elementOverIdentifier)
    {
        hoverMenu = menu;
        hoverElement = element;
        hoverSlot = slot;
        hotspotHoverDuration = 0;
        menuHoverDuration = hoverDuration;
    }
    // Stored even when empty, so leaving a slot and coming back to it counts as a new hover.
    elementOverIdentifier = std::move(identifier);
}

void ClickByHoveringCursorExample::OnMenuTurnOff(std::shared_ptr<Menu> menu, bool /*isInstant*/)
{
    // The hotspot may still be active under the cursor once this menu has gone, with no new select
    // event to arm the countdown, so it is armed again here.
    if (menu && menu->title == "Interaction" && IsInteractionHotspot(hoverHotspot))
        hotspotHoverDuration = hoverDuration;
}

void ClickByHoveringCursorExample::Update()
{
    // By the fixed step, not the frame's time: the duration is real seconds only when the two agree.
    if (hotspotHoverDuration > 0)
    {
        hotspotHoverDuration -= Time::fixedDeltaTime;
        if (hotspotHoverDuration <= 0)
        {
            hotspotHoverDuration = 0;
            const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
            if (playerInput && IsInteractionHotspot(hoverHotspot))
            {
                playerInput->SimulateInputButton("InteractionA");
                // Forgetting the slot lets the next hover event arm the menu countdown, even for
                // the slot hovered before.
                elementOverIdentifier.clear();
            }
        }
    }
    if (menuHoverDuration <= 0)
        return;
    menuHoverDuration -= Time::fixedDeltaTime;
    if (menuHoverDuration > 0)
        return;
    menuHoverDuration = 0;
    // Held for the call: the click may rebuild the menus.
    const std::shared_ptr<Menu> menu = hoverMenu;
    const std::shared_ptr<MenuElement> element = hoverElement;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Leaving a slot does not stop the countdown, so the pointer's place is tested again here; if
    // it has moved off, the click is dropped.
    if (!menu || !element || !playerInput ||
        !menu->IsPointerOverSlot(element, hoverSlot, playerInput->GetInvertedMouse()))
        return;
    element->ProcessClick(menu, hoverSlot, MouseState::SingleClick);
    elementOverIdentifier.clear();
}

void ClickByHoveringCursorExample::Describe(TypeBuilder<ClickByHoveringCursorExample>& type)
{
    type.Field("hoverDuration", &ClickByHoveringCursorExample::hoverDuration);
}
ENGINE_REGISTER(ClickByHoveringCursorExample);

} // namespace Ovix
