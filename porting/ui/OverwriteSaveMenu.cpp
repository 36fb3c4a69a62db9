/*
 * Turns the answer to the overwrite question into a start or a return. The list to run is shared
 * static state, set through the reference that StartGameActionList returns; it must be stored
 * before yes is clicked, or yes starts a new game.
 */
#include "porting/ui/OverwriteSaveMenu.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/interface/Menu.h"
#include "porting/core/utils/Game.h"
#include "porting/ui/ScreenSwitch.h"

namespace Kestrum
{

namespace
{

RunLocal<Ref<Ovix::ActionListAsset>> startGameActionList;

} // namespace

using Elements = OvixMenu::OverwriteSave::Elements;

Ref<Ovix::ActionListAsset>& OverwriteSaveMenu::StartGameActionList()
{
    return *startGameActionList;
}

void OverwriteSaveMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title)
{
    if (title == Elements::YesButton::Name)
    {
        // The menu is turned off before either way of starting begins.
        menu->TurnOff(false);
        if (const Ref<Ovix::ActionListAsset> list = StartGameActionList())
            list->RunFromIndex(0);
        else
            Utils::Game::StartNewGame();
    }
    else if (title == Elements::NoButton::Name)
        ScreenSwitch::Back(*this);
}

void OverwriteSaveMenu::Describe(TypeBuilder<OverwriteSaveMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(OverwriteSaveMenu);

} // namespace Kestrum
