/*
 * Keeps a menu element's own flags and the UI objects that draw it in step, and finds elements and
 * menus from UI objects. The overloads turn a name, a rectangle or an object into an element
 * pointer and end in one of two workers: one switches the objects of the element's slots, the
 * other switches just the object it is given. Nothing is cached, so a search walks the menu's
 * elements or the transform's parents again on each call.
 */
#include "porting/core/utils/OvixMenu.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ConstantID.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"

#include <algorithm>

namespace Kestrum::Utils::OvixMenu
{

namespace
{

/// Calls `visit` once for each distinct object that draws a slot of the element: its selectable object and the object
/// of its layout rectangle. An element without slots still has slot 0.
template <class Visit>
void ForEachSlotObject(Ovix::MenuElement& element, Visit visit)
{
    const int slots = std::max(1, element.GetNumSlots());
    for (int slot = 0; slot < slots; ++slot)
    {
        const Ref<GameObject> selectable = element.GetObjectToSelect(slot);
        const Ref<Engine::RectTransform> rect = element.GetRectTransform(slot);
        const Ref<GameObject> laidOut = rect ? rect->GetGameObject() : Ref<GameObject>{};
        if (selectable)
            visit(*selectable);
        // The comparison is within one slot, so an object shared by two slots is visited once for
        // each. A visitor must therefore tolerate repeats; the callers here set a fixed state and
        // do.
        if (laidOut && laidOut != selectable)
            visit(*laidOut);
    }
}

// Clickability follows visibility, so showing an element again also makes it clickable, even if it
// was made unclickable before.
void SetFlags(Ovix::MenuElement& element, bool isVisible)
{
    element.isClickable = isVisible;
    element.SetVisible(isVisible);
}

// A missing menu and an empty name both give null, so callers need only check the element.
ElementPtr ElementNamed(const MenuPtr& menu, std::string_view elementName)
{
    if (!menu || elementName.empty())
        return nullptr;
    return menu->GetElementWithName(elementName);
}

Ref<GameObject> ObjectOf(Ref<Engine::RectTransform> rect)
{
    return rect ? rect->GetGameObject() : Ref<GameObject>{};
}

} // namespace

void SetElementVisibility(const MenuPtr& menu, const ElementPtr& element, bool isVisible, bool recalculate)
{
    if (!menu || !element)
        return;
    SetFlags(*element, isVisible);
    ForEachSlotObject(*element, [isVisible](GameObject& object) { object.SetActive(isVisible); });
    // Runs after the flags and objects are set, so that the layout works on the new state. A
    // caller that changes several elements can pass false until the last one.
    if (recalculate)
        menu->Recalculate();
}

// A null element from the lookup ends in the early return of the element overload, so there is no
// recalculation in that case either.
void SetElementVisibility(const MenuPtr& menu, std::string_view elementName, bool isVisible, bool recalculate)
{
    if (!menu || elementName.empty())
        return;
    SetElementVisibility(menu, menu->GetElementWithName(elementName), isVisible, recalculate);
}

// The rectangle's object is switched even when no element links to it. A null rectangle stops here
// without a recalculation, while a null object in the next overload still reaches one.
void SetElementVisibility(const MenuPtr& menu, Ref<Engine::RectTransform> elementInPrefab, bool isVisible,
                          bool recalculate)
{
    if (!elementInPrefab)
        return;
    SetElementVisibility(menu, FindLinkedElement(menu, elementInPrefab), ObjectOf(elementInPrefab), isVisible,
                         recalculate);
}

void SetElementVisibility(const MenuPtr& menu, Ref<GameObject> goInPrefab, bool isVisible, bool recalculate)
{
    SetElementVisibility(menu, FindLinkedElement(menu, goInPrefab), goInPrefab, isVisible, recalculate);
}

// The three parts are independent: an object without an element is still switched, an element
// without an object still gets its flags, and the menu recalculates even if both are null. Other
// objects of the element's slots are left as they are.
void SetElementVisibility(const MenuPtr& menu, const ElementPtr& element, Ref<GameObject> goInPrefab, bool isVisible,
                          bool recalculate)
{
    if (element)
        SetFlags(*element, isVisible);
    if (goInPrefab)
        goInPrefab->SetActive(isVisible);
    if (recalculate && menu)
        menu->Recalculate();
}

void SetElementVisibility(const MenuPtr& menu, std::string_view elementName, Ref<GameObject> goInPrefab, bool isVisible,
                          bool recalculate)
{
    SetElementVisibility(menu, ElementNamed(menu, elementName), goInPrefab, isVisible, recalculate);
}

// The link is the number in the object's ConstantID component, so an object without that component
// has no linked element. If several elements carry the same ID, the earliest in the menu's list
// wins.
ElementPtr FindLinkedElement(const MenuPtr& menu, Ref<GameObject> goInPrefab)
{
    if (!menu || !goInPrefab)
        return nullptr;
    const Ref<Ovix::ConstantID> constantID = goInPrefab->GetComponent<Ovix::ConstantID>();
    if (!constantID)
        return nullptr;
    for (const ElementPtr& element : menu->elements)
        if (element && element->linkedUiID == constantID->GetConstantID())
            return element;
    return nullptr;
}

ElementPtr FindLinkedElement(const MenuPtr& menu, Ref<Engine::RectTransform> goInPrefab)
{
    return FindLinkedElement(menu, ObjectOf(goInPrefab));
}

// Climbs from the object to the root and tests each canvas on the way against the menus. A canvas
// that no menu has does not stop the climb: for a button in canvas A nested in canvas B, where
// only B belongs to a menu, A finds nothing and B gives the owner.
MenuPtr FindObjectOwner(Ref<GameObject> go)
{
    if (!go)
        return nullptr;
    const std::vector<MenuPtr> menus = Ovix::PlayerMenus::GetMenus(false);
    if (menus.empty())
        return nullptr;
    for (Ref<Transform> level = go->GetTransform(); level; level = level->Parent())
    {
        const Ref<Engine::Canvas> canvas = level->GetGameObject()->GetComponent<Engine::Canvas>();
        // Needed for more than speed: without it, a menu whose run-time canvas is null would
        // compare equal to a missing canvas and be taken as the owner.
        if (!canvas)
            continue;
        for (const MenuPtr& menu : menus)
            if (menu && menu->IsEngineUI() && menu->RuntimeCanvas() == canvas)
                return menu;
    }
    return nullptr;
}

// Slot objects without a canvas group are passed over, and the element's own call follows whether
// or not a group was found.
void SetElementInteractableState(const MenuPtr& menu, const ElementPtr& element, bool isInteractable)
{
    if (!menu || !element)
        return;
    ForEachSlotObject(*element, [isInteractable](GameObject& object) {
        if (const Ref<Engine::CanvasGroup> group = object.GetComponent<Engine::CanvasGroup>())
            group->interactable = isInteractable;
    });
    element->SetUIInteractableState(isInteractable);
}

void SetElementInteractableState(const MenuPtr& menu, std::string_view elementName, bool isInteractable)
{
    SetElementInteractableState(menu, ElementNamed(menu, elementName), isInteractable);
}

// Without a settings manager the input method is unknown, and selection counts as allowed.
bool IsElementSelectionAllowed()
{
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    return !settings || settings->inputMethod != Ovix::InputMethod::TouchScreen;
}

// A missing menu, an empty name or an unknown element gives a null reference. The slot index is
// passed on unchecked.
Ref<GameObject> GetObjectToSelect(const MenuPtr& menu, std::string_view elementName, int slotIndex)
{
    const ElementPtr element = ElementNamed(menu, elementName);
    return element ? element->GetObjectToSelect(slotIndex) : Ref<GameObject>{};
}

} // namespace Kestrum::Utils::OvixMenu
