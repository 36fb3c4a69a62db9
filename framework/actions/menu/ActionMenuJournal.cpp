/*
 * Turns a journal element to a chosen page. AssignValues resolves the menu and element names and
 * the page number, then Run finds the journal and writes its showPage, which counts from 1.
 */
#include "framework/actions/menu/ActionMenuJournal.h"

#include "framework/actions/menu/MenuTarget.h"
#include "framework/interface/menus/MenuJournal.h"

#include <algorithm>

namespace Ovix
{

ActionMenuJournal::ActionMenuJournal()
    : Action(ActionCategory::Menu, "Set Journal page",
             "Shows the first or last page of a Journal element, or a page chosen by its number.")
{}

void ActionMenuJournal::AssignValues(const ParameterList* parameters)
{
    // The resolved names go into fields of their own, so the entered names keep their tokens for
    // the next time.
    runtimeMenuName = MenuTarget::Name(parameters, menuToChangeParameterID, menuToChange);
    runtimeElementName = MenuTarget::Name(parameters, elementToChangeParameterID, elementToChange);
    pageNumber = AssignInteger(parameters, pageNumberParameterID, pageNumber);
}

float ActionMenuJournal::Run()
{
    const std::shared_ptr<MenuJournal> journal = MenuTarget::FindJournal(*this, runtimeMenuName, runtimeElementName);
    if (!journal)
        return 0;
    const int lastPage = journal->GetTotalNumberOfPages();
    // An empty journal is left alone. This also guards the clamp below, since std::clamp is
    // undefined when its upper bound is less than its lower one.
    if (lastPage < 1)
        return 0;
    switch (setJournalPage)
    {
    case SetJournalPage::FirstPage: journal->showPage = 1; break;
    case SetJournalPage::LastPage: journal->showPage = lastPage; break;
    // In a journal of 5 pages, 9 shows page 5 and 0 shows page 1.
    case SetJournalPage::SetHere: journal->showPage = std::clamp(pageNumber, 1, lastPage); break;
    }
    return 0;
}

void ActionMenuJournal::Describe(TypeBuilder<ActionMenuJournal>& type)
{
    type.Base<Action>()
        .Field("menuToChange", &ActionMenuJournal::menuToChange)
        .Field("menuToChangeParameterID", &ActionMenuJournal::menuToChangeParameterID)
        .Field("elementToChange", &ActionMenuJournal::elementToChange)
        .Field("elementToChangeParameterID", &ActionMenuJournal::elementToChangeParameterID)
        .Field("setJournalPage", &ActionMenuJournal::setJournalPage)
        .Field("pageNumber", &ActionMenuJournal::pageNumber)
        .Field("pageNumberParameterID", &ActionMenuJournal::pageNumberParameterID);
}
ENGINE_REGISTER(ActionMenuJournal);

} // namespace Ovix
