#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Turns a journal element to its first page, its last, or a given one.
class ActionMenuJournal : public Action
{
public:
    enum class SetJournalPage
    {
        FirstPage = 0,
        LastPage = 1,
        SetHere = 2,
    };

    std::string menuToChange;
    int menuToChangeParameterID = -1;
    std::string elementToChange;
    int elementToChangeParameterID = -1;
    SetJournalPage setJournalPage = SetJournalPage::FirstPage;
    /// Counted from 1, as the journal counts its shown page; limited to its pages.
    int pageNumber = 1;
    int pageNumberParameterID = -1;

    ActionMenuJournal();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static void Describe(TypeBuilder<ActionMenuJournal>& type);

private:
    std::string runtimeMenuName;
    std::string runtimeElementName;
};

} // namespace Ovix
