#pragma once

#include "framework/core/AdvGame.h"
#include "framework/core/ITranslatable.h"
#include "framework/gameplay/JournalPage.h"
#include "framework/interface/MenuElement.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class ActionListAsset;
class Document;

/// What a journal shows.
enum class JournalType
{
    /// Pages of its own, which the game adds and removes.
    NewJournal = 0,
    /// Another journal of the same menu, some pages ahead of it.
    DisplayExistingJournal = 1,
    /// The pages of the active document.
    DisplayActiveDocument = 2,
};

/// The element that shows one page of text at a time: a notebook of its own pages, the facing page of another
/// journal, or the active document. Its pages and shown page are kept in saved games.
class MenuJournal final : public MenuElement, public ITranslatable
{
public:
    Ref<Engine::UiText> uiText;
    /// The designer's pages, copied into each run-time journal.
    std::vector<JournalPage> pages{JournalPage{}};
    /// The designer's page count; not used at run time.
    int numPages = 1;
    /// Counted from 1; 0 when nothing is shown.
    int showPage = 1;
    /// A run-time copy starts on the designer's `showPage` instead of page 1.
    bool startFromPage = false;
    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2;
    Ref<ActionListAsset> actionListOnAddPage;
    JournalType journalType = JournalType::NewJournal;
    /// Pages ahead of the linked journal.
    int pageOffset = 0;
    /// The linked journal, in the same menu.
    std::string otherJournalTitle;

    // Run time.

    std::string fullText;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Initialise(std::shared_ptr<Menu> menu) override;
    void OnMenuTurnOn(std::shared_ptr<Menu> menu) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    Ref<Engine::RectTransform> GetRectTransform(int slot) override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    void AutoSize() override;
    using MenuElement::AutoSize;
    void Shift(Ovix_ShiftInventory shiftType, int amount) override { Shift(shiftType, false, amount); }
    /// Copies every field of the source into a page list of its own, starting on page 1 unless `startFromPage`.
    void CopyJournal(const MenuJournal& source, bool fromEditor, bool ignoreEngineUI);
    bool CanBeShifted(Ovix_ShiftInventory shiftType) override;

    /// Turns pages; past either end it stops there, or with `doLoop` goes round.
    void Shift(Ovix_ShiftInventory shiftType, bool doLoop, int amount);
    /// At `index`, or at the end for an index outside the list; the shown page stays shown.
    void AddPage(const JournalPage& page, bool onlyAddNew, int index);
    /// A negative index removes the last page.
    void RemovePage(int index);
    void RemoveAllPages();
    int GetCurrentPageNumber() const { return showPage; }
    int GetTotalNumberOfPages() const { return static_cast<int>(Pages().size()); }
    /// The pages shown: its own, or the active document's.
    const std::vector<JournalPage>& Pages() const;
    std::string TranslatePage(const JournalPage& page, int languageNumber) const;

    /// The saved form of the pages and the shown page: line IDs joined by "~", ":", the shown page.
    std::string GetSaveData() const;
    /// Reads the saved pages; `showPageField` is the saved shown page, when the record has one.
    void LoadSaveData(std::string_view pagesField, std::optional<std::string_view> showPageField);

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<MenuJournal>& type);

protected:
    Component* BoundComponent() const override;

private:
    std::weak_ptr<MenuJournal> otherJournal;
    /// The document whose pages are shown; held so that its page list lives while it is borrowed.
    std::shared_ptr<Document> ownDocument;

    /// The page that would show now, or null.
    const JournalPage* PageToShow() const;
    void TakeActiveDocument(const std::shared_ptr<Document>& document);
    bool IsLinkedView() const { return journalType == JournalType::DisplayExistingJournal; }
    /// Warns when the pages belong to another journal or the active document; answers whether they do.
    bool RefusesChange(bool adding) const;
};

} // namespace Ovix
