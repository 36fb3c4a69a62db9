#include "framework/actions/menu/ActionMenuJournal.h"

#include "framework/actions/menu/MenuTarget.h"
#include "framework/interface/MenuElement.h"

namespace Ovix
{

ActionMenuJournal::ActionMenuJournal()
    : Action(ActionCategory::Menu, "Set Journal page",
             "Shows the first or last page of a Journal element, or a page chosen by its number.")
{}

void ActionMenuJournal::AssignValues(const ParameterList* parameters)
{
    runtimeMenuName = MenuTarget::Name(parameters, menuToChangeParameterID, menuToChange);
    runtimeElementName = MenuTarget::Name(parameters, elementToChangeParameterID, elementToChange);
    pageNumber = AssignInteger(parameters, pageNumberParameterID, pageNumber);
}

float ActionMenuJournal::Run()
{
    const std::shared_ptr<MenuElement> journal = MenuTarget::FindJournal(*this, runtimeMenuName, runtimeElementName);
    if (!journal)
        return 0;
    // TODO(MenuJournal): showPage = 1 (FirstPage), the page count (LastPage), or pageNumber limited to 1 .. the page
    // count (SetHere); then the journal shows that page.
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
