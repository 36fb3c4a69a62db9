#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ITranslatable.h"

namespace Ovix
{

class LocalVariables;
class Menu;

/// Turns a menu on or off, locks or unlocks it, shows or hides one of its elements, or adds pages to a journal or
/// takes them away.
class ActionMenuState : public Action, public ITranslatable
{
public:
    enum class MenuChangeType
    {
        TurnOnMenu = 0,
        TurnOffMenu = 1,
        HideMenuElement = 2,
        ShowMenuElement = 3,
        LockMenu = 4,
        UnlockMenu = 5,
        AddJournalPage = 6,
        RemoveJournalPage = 7,
    };
    enum class RemoveJournalPageMethod
    {
        RemoveSinglePage = 0,
        RemoveAllPages = 1,
    };

    MenuChangeType changeType = MenuChangeType::TurnOnMenu;
    RemoveJournalPageMethod removeJournalPageMethod = RemoveJournalPageMethod::RemoveSinglePage;
    std::string menuToChange;
    int menuToChangeParameterID = -1;
    std::string elementToChange;
    int elementToChangeParameterID = -1;
    std::string journalText;
    /// Adds the page only when the journal has none with the same line.
    bool onlyAddNewJournal = false;
    bool doFade = false;
    /// The translation of journalText.
    int lineID = -1;
    int journalPageIndex = -1;
    int journalPageIndexParameterID = -1;
    Ref<LocalVariables> localVariables;
    /// The names with their tokens replaced.
    std::string runtimeMenuToChange;
    std::string runtimeElementToChange;

    ActionMenuState();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<ActionMenuState>& type);

private:
    /// Makes the change; answers whether a fade that the action should wait for has begun.
    bool Apply(Menu& menu, bool fade);
    void SetElementVisibility(Menu& menu, bool visible) const;
    void ChangeJournal() const;
};

} // namespace Ovix
