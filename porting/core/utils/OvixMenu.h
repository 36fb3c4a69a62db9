#pragma once

#include "porting/core/Vocabulary.h"

#include <memory>
#include <string_view>

namespace Engine
{
class RectTransform;
}

namespace Ovix
{
class Menu;
class MenuElement;
} // namespace Ovix

/// Shows, hides and enables the elements of engine-UI menus on both sides at once: the framework element's own flags
/// and the UI objects that draw its slots. Also finds the element linked to a UI object, and the menu that owns one.
/// A namesake of the menu registry `Kestrum::OvixMenu`.
namespace Kestrum::Utils::OvixMenu
{

using MenuPtr = std::shared_ptr<Ovix::Menu>;
using ElementPtr = std::shared_ptr<Ovix::MenuElement>;

/// Sets the element clickable and visible, or neither, switches the objects of its slots (slot 0 at least) on or off,
/// and with `recalculate` lays the menu out again.
void SetElementVisibility(const MenuPtr& menu, const ElementPtr& element, bool isVisible, bool recalculate);
void SetElementVisibility(const MenuPtr& menu, std::string_view elementName, bool isVisible, bool recalculate);
/// The element that the object links to, if any, and the object itself.
void SetElementVisibility(const MenuPtr& menu, Ref<Engine::RectTransform> elementInPrefab, bool isVisible,
                          bool recalculate);
void SetElementVisibility(const MenuPtr& menu, Ref<GameObject> goInPrefab, bool isVisible, bool recalculate);
/// The element's flags, if there is an element, and the object, if there is one.
void SetElementVisibility(const MenuPtr& menu, const ElementPtr& element, Ref<GameObject> goInPrefab, bool isVisible,
                          bool recalculate);
void SetElementVisibility(const MenuPtr& menu, std::string_view elementName, Ref<GameObject> goInPrefab, bool isVisible,
                          bool recalculate);

/// The first element of the menu whose linked UI ID is the object's constant ID.
ElementPtr FindLinkedElement(const MenuPtr& menu, Ref<GameObject> goInPrefab);
ElementPtr FindLinkedElement(const MenuPtr& menu, Ref<Engine::RectTransform> goInPrefab);
/// The engine-UI menu whose run-time canvas is the nearest canvas at or above the object that any menu has.
MenuPtr FindObjectOwner(Ref<GameObject> go);

/// The canvas groups on the element's slot objects, then the element's own UI.
void SetElementInteractableState(const MenuPtr& menu, const ElementPtr& element, bool isInteractable);
void SetElementInteractableState(const MenuPtr& menu, std::string_view elementName, bool isInteractable);

/// UI elements take pad or keyboard focus unless the player uses touch.
bool IsElementSelectionAllowed();
/// The element's selectable UI object for that slot.
Ref<GameObject> GetObjectToSelect(const MenuPtr& menu, std::string_view elementName, int slotIndex);

} // namespace Kestrum::Utils::OvixMenu
