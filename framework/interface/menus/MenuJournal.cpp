/*
 * Shows one page out of a list and keeps track of which page that is. The list is the journal's
 * own, the active document's, or that of another journal read at an offset. PreDisplay finds the
 * page, translates it and expands its tokens into fullText, which Display then draws, so
 * PreDisplay has to run first. showPage counts from 1, with 0 for nothing shown, while list
 * indices count from 0. Adding, removing and loading pages adjust showPage along with the list.
 */
#include "framework/interface/menus/MenuJournal.h"

#include "engine/gui/Gui.h"
#include "engine/ui/UiText.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/SpeechLine.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"

#include <charconv>

namespace Ovix
{

namespace
{

// Gives a number only when the entire text is one: "12" gives 12, while "12a", " 12", an empty
// text and a value too large for an int give nothing. LoadSaveData skips entries on that answer.
std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace

void MenuJournal::Declare()
{
    MenuElement::Declare();
    isVisible = true;
    isClickable = false;
    numSlots = 1;
    pages = {JournalPage{}};
    numPages = 1;
    showPage = 1;
    startFromPage = false;
    anchor = Engine::TextAnchor::MiddleCenter;
    textEffects = TextEffects::None;
    outlineSize = 2;
    journalType = JournalType::NewJournal;
    pageOffset = 0;
    otherJournalTitle.clear();
    SetSize({20, 30});
}

std::shared_ptr<MenuElement> MenuJournal::DuplicateSelf(bool fromEditor, bool ignoreEngineUI)
{
    auto copy = std::make_shared<MenuJournal>();
    copy->Declare();
    copy->CopyJournal(*this, fromEditor, ignoreEngineUI);
    return copy;
}

void MenuJournal::CopyJournal(const MenuJournal& source, bool fromEditor, bool ignoreEngineUI)
{
    // The tables copy every field, the pages into a list of this journal's own.
    Copy(source);
    if (ignoreEngineUI)
        uiText = {};
    // Translations are looked up by line ID, so an editor copy that kept the source's IDs would
    // share its translations.
    if (fromEditor)
        for (JournalPage& page : pages)
            page.lineID = -1;
    // The source's shown page counts only with startFromPage; otherwise a copy of a journal left
    // on page 4 starts on page 1.
    showPage = source.startFromPage ? source.showPage : 1;
    fullText.clear();
}

void MenuJournal::Initialise(std::shared_ptr<Menu> menu)
{
    // The lookup comes before the base call, which takes over the menu pointer. The cast gives
    // null for an element of another kind, and the linked view then has no page to show.
    if (IsLinkedView() && menu)
        otherJournal = std::dynamic_pointer_cast<MenuJournal>(menu->GetElementWithName(otherJournalTitle));
    MenuElement::Initialise(std::move(menu));
}

// Switches to the document's pages and to the page it was last left on, which Shift records.
// Holding the pointer keeps the page list alive even after the document stops being active.
void MenuJournal::TakeActiveDocument(const std::shared_ptr<Document>& document)
{
    ownDocument = document;
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    showPage = documents ? documents->GetLastOpenPage(document) : 1;
}

void MenuJournal::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    MenuElement::OnMenuTurnOn(std::move(menu));
    if (journalType != JournalType::DisplayActiveDocument)
        return;
    // Turning the menu on reads the last open page again even for the document already held,
    // whereas PreDisplay does so only when the document changes. With no active document the held
    // one stays.
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    if (const std::shared_ptr<Document> active = documents ? documents->ActiveDocument() : nullptr)
        TakeActiveDocument(active);
}

void MenuJournal::LoadEngineUI(std::shared_ptr<Menu> /*menu*/, Ref<Engine::Canvas> canvas)
{
    uiText = LinkUIElement<Engine::UiText>(canvas);
}

Component* MenuJournal::BoundComponent() const
{
    return uiText.Get();
}

Ref<Engine::RectTransform> MenuJournal::GetRectTransform(int /*slot*/)
{
    return RectTransformOf(uiText.Get());
}

// Answers the live list, not a copy. A document view falls back to the journal's own pages until a
// document is taken; a linked view's pages are read through PageToShow instead.
const std::vector<JournalPage>& MenuJournal::Pages() const
{
    if (journalType == JournalType::DisplayActiveDocument && ownDocument)
        return ownDocument->pages;
    return pages;
}

std::string MenuJournal::TranslatePage(const JournalPage& page, int languageNumber) const
{
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    if (!languages)
        return page.text;
    return languages->GetTranslation(page.text, page.lineID, languageNumber, Ovix_TextType::JournalEntry);
}

// Showing

const JournalPage* MenuJournal::PageToShow() const
{
    if (IsLinkedView())
    {
        const std::shared_ptr<MenuJournal> other = otherJournal.lock();
        if (!other)
            return nullptr;
        // The -1 turns a page number into an index: with the other journal on page 3 and an offset
        // of 1, the index is 3, its fourth page. Outside the list nothing shows.
        const int index = other->showPage + pageOffset - 1;
        const std::vector<JournalPage>& list = other->Pages();
        return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
    }
    const std::vector<JournalPage>& list = Pages();
    // This catches showPage 0 as well as a number past the end. The pointer answered refers into
    // the list, so it holds only until the list changes.
    if (showPage < 1 || showPage > static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(showPage - 1)];
}

std::string MenuJournal::GetLabel(int /*slot*/, int languageNumber)
{
    const JournalPage* page = PageToShow();
    return page ? TranslatePage(*page, languageNumber) : std::string();
}

void MenuJournal::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/)
{
    if (IsLinkedView())
    {
        if (otherJournal.lock())
        {
            const JournalPage* page = PageToShow();
            fullText = page ? ExpandTokens(TranslatePage(*page, languageNumber), languageNumber) : std::string();
        }
    }
    else
    {
        if (journalType == JournalType::DisplayActiveDocument)
        {
            const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
            const std::shared_ptr<Document> active = documents ? documents->ActiveDocument() : nullptr;
            // The active document can change while the menu is open. Comparing it with the held
            // one avoids resetting showPage on every pass.
            if (active && active != ownDocument)
                TakeActiveDocument(active);
        }
        const std::vector<JournalPage>& list = Pages();
        if (list.empty())
            fullText.clear();
        else if (const JournalPage* page = PageToShow())
            fullText = ExpandTokens(TranslatePage(*page, languageNumber), languageNumber);
        else if (showPage == 0)
            // The shown first page was removed: nothing shows, rather than the removed text.
            fullText.clear();
    }
    if (uiText)
    {
        UpdateUIElement(uiText);
        ShowText(uiText.Get(), fullText);
    }
}

void MenuJournal::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    // A linked view skips this test because its own showPage is not the page it shows; an empty
    // fullText stops it instead.
    if (showPage > GetTotalNumberOfPages() && !IsLinkedView())
        return;
    if (fullText.empty())
        return;
    Engine::GuiStyle textStyle = TextStyle(style, zoom, isActive);
    textStyle.alignment = anchor;
    textStyle.wordWrap = true;
    // Truncation could bring the size to 0 at a small zoom, such as 10 * 0.05, so it is held at 1
    // or more.
    if (zoom < 1)
        textStyle.fontSize = std::max(1, static_cast<int>(textStyle.fontSize * zoom));
    const Rect rect = SlotScreenRect(slot, zoom);
    if (textEffects != TextEffects::None)
        AdvGame::DrawTextEffect(rect, fullText, textStyle, Color::black, textStyle.textColor, outlineSize, textEffects);
    else
        Engine::Gui::Label(rect, fullText, textStyle);
}

void MenuJournal::AutoSize()
{
    // Measures the page's own text, untranslated and with its tokens unexpanded. Without text, the
    // background texture decides the size.
    const JournalPage* page = PageToShow();
    const std::string text = page ? page->text : std::string();
    if (text.empty() && backgroundTexture)
        AutoSize("", backgroundTexture);
    else
        AutoSize(text, {});
}

// Turning pages

bool MenuJournal::CanBeShifted(Ovix_ShiftInventory shiftType)
{
    if (IsLinkedView() || Pages().empty())
        return false;
    if (shiftType == Ovix_ShiftInventory::ShiftPrevious)
        return showPage != 1;
    return showPage < GetTotalNumberOfPages();
}

void MenuJournal::Shift(Ovix_ShiftInventory shiftType, bool doLoop, int amount)
{
    if (IsLinkedView())
    {
        OvixDebug::LogWarning("The journal '" + title + "' cannot be shifted - instead its linked journal (" +
                              otherJournalTitle + ") must be shifted instead.");
        return;
    }
    const int count = GetTotalNumberOfPages();
    // An overshoot lands on the end itself and carries nothing over: from page 3 of 4, an amount
    // of 2 gives 5, which becomes 4, or 1 with doLoop.
    int page = shiftType == Ovix_ShiftInventory::ShiftPrevious ? showPage - amount : showPage + amount;
    if (page < 1)
        page = doLoop ? count : 1;
    if (page > count)
        page = doLoop ? 1 : count;
    showPage = page;
    // Records the page with the document, so that TakeActiveDocument can return to it.
    if (journalType == JournalType::DisplayActiveDocument && ownDocument)
        if (const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments())
            documents->SetLastOpenPage(ownDocument, showPage);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnMenuElementShift(shared_from_this(), shiftType);
}

// Adding and removing

bool MenuJournal::RefusesChange(bool adding) const
{
    if (IsLinkedView())
    {
        OvixDebug::LogWarning(adding ? "The journal '" + title + "' cannot be added to - instead its linked journal (" +
                                           otherJournalTitle + ") must be modified instead."
                                     : "The journal '" + title + "' cannot be modified - instead its linked journal (" +
                                           otherJournalTitle + ") must be modified instead.");
        return true;
    }
    if (journalType == JournalType::DisplayActiveDocument)
    {
        // The pages are the document's own, which no saved game restores.
        OvixDebug::LogWarning(adding ? "The journal '" + title + "' cannot be added to."
                                     : "The journal '" + title + "' cannot be modified.");
        return true;
    }
    return false;
}

void MenuJournal::AddPage(const JournalPage& page, bool onlyAddNew, int index)
{
    if (RefusesChange(true))
        return;
    // Only a page with a line ID can be recognised as a duplicate; one without is added each time.
    if (onlyAddNew && page.lineID >= 0)
        for (const JournalPage& existing : pages)
            if (existing.lineID == page.lineID)
                return;
    if (index >= 0 && index < static_cast<int>(pages.size()))
        pages.insert(pages.begin() + index, page);
    else
    {
        pages.push_back(page);
        index = static_cast<int>(pages.size()) - 1;
    }
    // A page put in at or before the shown one pushes it along: with page 2 showing, an insert at
    // index 0 makes it page 3. From 0, the step to 1 brings up the first page.
    if (index < showPage || showPage == 0)
        ++showPage;
    // Copied so that a listener which changes the list cannot invalidate the page it is handed.
    const JournalPage added = pages[static_cast<std::size_t>(index)];
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnModifyJournalPage(std::static_pointer_cast<MenuJournal>(shared_from_this()), added, index, true);
    if (actionListOnAddPage)
        AdvGame::RunActionListAsset(actionListOnAddPage);
}

void MenuJournal::RemovePage(int index)
{
    if (RefusesChange(false))
        return;
    if (pages.empty())
        return;
    const int count = static_cast<int>(pages.size());
    if (index < 0)
        index = count - 1;
    if (index >= count)
    {
        OvixDebug::LogWarning("The journal '" + title + "' cannot have it's " + std::to_string(index) +
                              " page removed, as it only has " + std::to_string(count) + " pages!");
        return;
    }
    const JournalPage removed = pages[static_cast<std::size_t>(index)];
    if (removed.lineID < 0)
        OvixDebug::LogWarning("The removed Journal page has no ID number, and the change will not be included in "
                              "save game files - this can be corrected by clicking 'Gather text' in the Speech "
                              "Manager.");
    pages.erase(pages.begin() + index);
    // Removing an earlier page keeps the same text on show: from page 3, dropping index 1 gives
    // page 2. Dropping the shown page moves to the one before it, or to 0 when it was page 1.
    if (index < showPage)
        --showPage;
    if (showPage == 0)
        fullText.clear();
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnModifyJournalPage(std::static_pointer_cast<MenuJournal>(shared_from_this()), removed, index,
                                         false);
}

// Leaves showPage at 0, so the next AddPage puts its page on show as page 1.
void MenuJournal::RemoveAllPages()
{
    if (RefusesChange(false))
        return;
    if (pages.empty())
        return;
    pages.clear();
    showPage = 0;
    fullText.clear();
}

// Saving

std::string MenuJournal::GetSaveData() const
{
    // Only line IDs are written, not text: IDs 4, none and 9 with page 2 shown give "4~-1~9:2". An
    // empty list writes nothing before the colon, which LoadSaveData tells apart from a list of -1
    // entries.
    std::string data;
    const std::vector<JournalPage>& list = Pages();
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
            data += '~';
        data += std::to_string(list[i].lineID < 0 ? -1 : list[i].lineID);
    }
    return data + ":" + std::to_string(showPage);
}

// Rebuilds the list from entries split at '~'. anyPart records that the field held an entry at
// all, anyRead that at least one carried text or a line ID; without the latter, the current pages
// are pruned instead of replaced.
void MenuJournal::LoadSaveData(std::string_view pagesField, std::optional<std::string_view> showPageField)
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    std::vector<JournalPage> loaded;
    bool anyRead = false;
    bool anyPart = false;
    std::string_view rest = pagesField;
    while (!rest.empty())
    {
        const std::size_t end = rest.find('~');
        const std::string_view part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        anyPart = true;
        const std::size_t star = part.find('*');
        const std::optional<int> id = ParseInt(part.substr(0, star));
        if (!id)
            continue;
        // An entry such as "7*Some text" carries its own text, so it needs no speech line and is
        // accepted with a negative ID too.
        if (star != std::string_view::npos)
        {
            anyRead = true;
            loaded.emplace_back(*id, std::string(part.substr(star + 1)));
            continue;
        }
        if (*id < 0)
            continue;
        // Set before the lookup, so an ID whose line is gone or is not a journal entry still
        // counts as read, though its page is dropped.
        anyRead = true;
        const SpeechLine* line = speechManager ? speechManager->GetLine(*id) : nullptr;
        if (line && line->textType == Ovix_TextType::JournalEntry)
            loaded.emplace_back(*id, line->text);
    }

    if (!anyRead)
    {
        if (journalType != JournalType::NewJournal)
            return;
        // A saved journal that held no page known to the save is one whose pages are gone, or never had line IDs:
        // pages added since the save must not outlive loading it.
        if (!anyPart)
        {
            pages.clear();
            showPage = 0;
        }
        else
        {
            // A field such as "-1~-1" stands for pages without line IDs, so current pages of that
            // kind stay and those with an ID go. showPage is then lowered to fit.
            std::erase_if(pages, [](const JournalPage& page) { return page.lineID >= 0; });
            showPage = std::min(showPage, static_cast<int>(pages.size()));
        }
        fullText.clear();
        return;
    }

    // A new list: a borrowed document's pages stay as they are.
    ownDocument = nullptr;
    pages = std::move(loaded);
    showPage = 1;
    if (showPageField)
    {
        const std::optional<int> saved = ParseInt(*showPageField);
        // Dropped entries can leave fewer pages than were saved: "4~-1~9" with page 3 keeps at
        // most two pages, so 3 becomes 2. An unreadable number gives page 1.
        showPage = std::max(1, std::min(saved.value_or(1), static_cast<int>(pages.size())));
    }
}

std::string MenuJournal::GetTranslatableString(int index) const
{
    const std::vector<JournalPage>& list = Pages();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].text
                                                               : std::string();
}

// Outside the list the answer is -1, which is also what GetSaveData writes for a page without a
// line ID.
int MenuJournal::GetTranslationID(int index) const
{
    const std::vector<JournalPage>& list = Pages();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].lineID : -1;
}

// uiText, fullText, otherJournal and ownDocument are not listed, as LoadEngineUI, PreDisplay,
// Initialise and TakeActiveDocument fill them at run time.
void MenuJournal::Describe(TypeBuilder<MenuJournal>& type)
{
    type.Base<MenuElement>()
        .Field("pages", &MenuJournal::pages)
        .Field("numPages", &MenuJournal::numPages)
        .Field("showPage", &MenuJournal::showPage)
        .Field("startFromPage", &MenuJournal::startFromPage)
        .Field("anchor", &MenuJournal::anchor)
        .Field("textEffects", &MenuJournal::textEffects)
        .Field("outlineSize", &MenuJournal::outlineSize)
        .Field("actionListOnAddPage", &MenuJournal::actionListOnAddPage)
        .Field("journalType", &MenuJournal::journalType)
        .Field("pageOffset", &MenuJournal::pageOffset)
        .Field("otherJournalTitle", &MenuJournal::otherJournalTitle);
}
ENGINE_REGISTER(MenuJournal);

} // namespace Ovix
