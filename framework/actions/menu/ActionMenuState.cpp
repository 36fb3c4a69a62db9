/*
 * Applies one change to a named menu: its on or lock state, an element's visibility, or a
 * journal's pages. AssignParentList supplies the local variables that AssignValues uses to resolve
 * the names, so it has to come first. Run and Skip both look up the menu and hand it to Apply. Run
 * may then wait for a fade, using isRunning to tell its second call from its first, while Skip
 * asks for no fade.
 */
#include "framework/actions/menu/ActionMenuState.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/actions/SkipReplay.h"
#include "framework/actions/menu/MenuTarget.h"
#include "framework/core/LocalVariables.h"
#include "framework/gameplay/JournalPage.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/MenuEnums.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInput.h"
#include "framework/interface/menus/MenuJournal.h"

namespace Ovix
{

ActionMenuState::ActionMenuState()
    : Action(ActionCategory::Menu, "Change state",
             "Turns a menu on or off, locks or unlocks it, shows or hides one of its elements, or adds or removes "
             "journal pages.")
{}

void ActionMenuState::AssignParentList(ActionList* actionList)
{
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionMenuState::AssignValues(const ParameterList* parameters)
{
    journalPageIndex = AssignInteger(parameters, journalPageIndexParameterID, journalPageIndex);
    runtimeMenuToChange = MenuTarget::Name(parameters, menuToChangeParameterID, menuToChange, localVariables);
    runtimeElementToChange = MenuTarget::Name(parameters, elementToChangeParameterID, elementToChange, localVariables);
}

float ActionMenuState::Run()
{
    const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName(runtimeMenuToChange);
    if (!menu)
    {
        // Clears the flag in case the menu went away during a wait; otherwise the next Run would
        // be taken for the end of that wait and change nothing.
        isRunning = false;
        return 0;
    }
    // This is the call after the wait, so the change has already been applied. With a fadeSpeed of
    // 0.5, the first call returns 0.5 and this one returns 0.
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    isRunning = true;
    // Apply stands first in the condition so that the change is made even when the action does not
    // wait.
    if (Apply(*menu, doFade) && willWait)
        return menu->fadeSpeed;
    isRunning = false;
    return 0;
}

void ActionMenuState::Skip()
{
    // Pages have no backup: a page added or taken before the skip is not added or taken again.
    const bool changesPages =
        changeType == MenuChangeType::AddJournalPage || changeType == MenuChangeType::RemoveJournalPage;
    // The other change types go on to Apply even if the action ran before the skip.
    if (changesPages && SkipReplay::AlreadyDone(*this))
        return;
    if (const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName(runtimeMenuToChange))
        Apply(*menu, false);
}

// Returns true only when a fade was asked for and the menu reported a change, which is what tells
// Run whether there is anything to wait for.
bool ActionMenuState::Apply(Menu& menu, bool fade)
{
    switch (changeType)
    {
    case MenuChangeType::TurnOnMenu:
        if (!menu.IsManualControlled())
        {
            LogWarning("Can only turn on Menus with an Appear Type of Manual, OnInputKey, OnContainer or "
                       "OnViewDocument - did you mean 'Unlock Menu'?");
            return false;
        }
        // TurnOn has to come before the test of fade, or a menu turned on without a fade would
        // never be turned on at all.
        return menu.TurnOn(fade) && fade;
    case MenuChangeType::TurnOffMenu:
        // OnInteraction menus may be turned off here although the case above has no such exception
        // for turning on.
        if (!menu.IsManualControlled() && menu.appearType != AppearType::OnInteraction)
        {
            LogWarning("Can only turn off Menus with an Appear Type of Manual, OnInputKey, OnContainer or "
                       "OnViewDocument - did you mean 'Lock Menu'?");
            return false;
        }
        return menu.TurnOff(fade) && fade;
    case MenuChangeType::LockMenu:
    {
        bool fading = false;
        if (fade)
            fading = menu.TurnOff(true);
        else
            menu.ForceOff();
        // Locked only after the call to turn it off, so the menu is already closing or closed by
        // then.
        menu.isLocked = true;
        return fading;
    }
    case MenuChangeType::UnlockMenu: menu.isLocked = false; return false;
    case MenuChangeType::HideMenuElement: SetElementVisibility(menu, false); return false;
    case MenuChangeType::ShowMenuElement: SetElementVisibility(menu, true); return false;
    case MenuChangeType::AddJournalPage:
    case MenuChangeType::RemoveJournalPage: ChangeJournal(); return false;
    }
    return false;
}

void ActionMenuState::SetElementVisibility(Menu& menu, bool visible) const
{
    const std::shared_ptr<MenuElement> element = menu.GetElementWithName(runtimeElementToChange);
    if (!element)
    {
        LogWarning("Could not find element of name '" + runtimeElementToChange + "' on menu '" + runtimeMenuToChange +
                   "'");
        return;
    }
    element->SetVisible(visible);
    // A hidden input box must not stay selected, so it is deselected as it goes.
    if (!visible)
        if (const auto input = std::dynamic_pointer_cast<MenuInput>(element))
            input->Deselect();
    // The menu's list of visible elements is refreshed before the layout is worked out from it.
    menu.ResetVisibleElements();
    menu.Recalculate();
}

void ActionMenuState::ChangeJournal() const
{
    // Needs an element that is a journal; without one, neither adding nor removing does anything.
    const std::shared_ptr<MenuJournal> journal =
        MenuTarget::FindJournal(*this, runtimeMenuToChange, runtimeElementToChange);
    if (!journal)
        return;
    if (changeType == MenuChangeType::AddJournalPage)
    {
        if (journalText.empty())
        {
            LogWarning("No journal text to add!");
            return;
        }
        // The line ID travels with the text into the new page. onlyAddNewJournal and the index are
        // passed on for the journal to apply.
        journal->AddPage(JournalPage(lineID, journalText), onlyAddNewJournal, journalPageIndex);
        return;
    }
    // The page index matters only when a single page is removed.
    if (removeJournalPageMethod == RemoveJournalPageMethod::RemoveAllPages)
        journal->RemoveAllPages();
    else
        journal->RemovePage(journalPageIndex);
}

// The journal text is the one translatable string here, so the index is ignored; GetTranslationID
// gives the matching ID in the same way.
std::string ActionMenuState::GetTranslatableString(int) const
{
    return journalText;
}

int ActionMenuState::GetTranslationID(int) const
{
    return lineID;
}

void ActionMenuState::Describe(TypeBuilder<ActionMenuState>& type)
{
    type.Base<Action>()
        .Field("changeType", &ActionMenuState::changeType)
        .Field("removeJournalPageMethod", &ActionMenuState::removeJournalPageMethod)
        .Field("menuToChange", &ActionMenuState::menuToChange)
        .Field("menuToChangeParameterID", &ActionMenuState::menuToChangeParameterID)
        .Field("elementToChange", &ActionMenuState::elementToChange)
        .Field("elementToChangeParameterID", &ActionMenuState::elementToChangeParameterID)
        .Field("journalText", &ActionMenuState::journalText)
        .Field("onlyAddNewJournal", &ActionMenuState::onlyAddNewJournal)
        .Field("doFade", &ActionMenuState::doFade)
        .Field("lineID", &ActionMenuState::lineID)
        .Field("journalPageIndex", &ActionMenuState::journalPageIndex)
        .Field("journalPageIndexParameterID", &ActionMenuState::journalPageIndexParameterID)
        .Field("localVariables", &ActionMenuState::localVariables);
}
ENGINE_REGISTER(ActionMenuState);

} // namespace Ovix
