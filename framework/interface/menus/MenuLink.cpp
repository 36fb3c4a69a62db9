/*
 * Finds a menu element once, by menu name and element name, then copies its label into a text mesh
 * on the same object at every fixed update. The label, visibility and click calls all go through
 * the pointers cached at start, and each copes with an element that was not found.
 */
#include "framework/interface/menus/MenuLink.h"

#include "engine/render/TextMesh.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"

namespace Ovix
{

void MenuLink::Start()
{
    if (menuName.empty() || elementName.empty())
        return;
    textMesh = GetComponent<Engine::TextMesh>();
    if (!VaraZirizev::GetPlayerMenus())
    {
        OvixDebug::LogWarning("Cannot find Menu Element with name: " + elementName + " on Menu: " + menuName,
                              GetGameObject());
        return;
    }
    menu = PlayerMenus::GetMenuWithName(menuName);
    element = PlayerMenus::GetElementWithName(menuName, elementName);
}

void MenuLink::FixedUpdate()
{
    if (element && setTextLabels && textMesh)
    {
        std::string label = GetLabel(Options::GetLanguage());
        // The mesh text is assigned only when it differs, so steps with an unchanged label leave
        // it untouched.
        if (textMesh->text != label)
            textMesh->text = std::move(label);
    }
}

void MenuLink::OnDestroy()
{
    menu = nullptr;
    element = nullptr;
}

std::string MenuLink::GetLabel(int languageNumber) const
{
    return element ? element->GetLabel(slot, languageNumber) : std::string();
}

bool MenuLink::IsVisible() const
{
    // A link that resolved nothing counts as hidden, and a visible element inside a hidden menu
    // does too.
    return element && menu && menu->IsVisible() && element->IsVisible();
}

void MenuLink::Interact()
{
    if (!element)
        return;
    if (!element->isClickable)
        OvixDebug::Log("Cannot click on " + elementName, GetGameObject());
    PlayerMenus::SimulateClick(menuName, element, slot);
}

void MenuLink::Describe(TypeBuilder<MenuLink>& type)
{
    // The resolved pointers are not registered, since Start derives them from these names.
    type.Field("menuName", &MenuLink::menuName)
        .Field("elementName", &MenuLink::elementName)
        .Field("slot", &MenuLink::slot)
        .Field("setTextLabels", &MenuLink::setTextLabels);
}
ENGINE_REGISTER(MenuLink);

} // namespace Ovix
