/*
 * Exercises the journal menu element against a small patched game: inserting, removing and turning
 * pages, mirroring a partner journal, viewing an open document, and restoring pages from a save
 * record. Each test starts from the same three-page "Journal", which the fixture fetches after the
 * engine has run two frames. Page numbers shown to the player count from 1, with 0 for no page,
 * while page positions in the list count from 0. Text is checked only after a display pass, since
 * that pass is what fills it in.
 */
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuJournal.h"
#include "framework/save/MainData.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// A menu "Notes" (ID 3) with a notebook "Journal" (element 2) of three pages, its facing page "Right", and a view
/// "Reader" of the open document.
class Journals : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        PatchManager("SpeechManager", R"({"lines": [
            {"lineID": 12, "text": "Day one", "textType": "JournalEntry"},
            {"lineID": 40, "text": "Day two", "textType": "JournalEntry"},
            {"lineID": 13, "text": "Hello", "textType": "Speech"}]})");
        PatchManager("InventoryManager", R"({"documents": [{"ID": 1, "title": "Letter",
            "pages": [{"lineID": -1, "text": "Dear Ann,"}, {"lineID": -1, "text": "Yours, Bo"}]}]})");
        // "Right" finds its partner by title and shows the page one further on, so it has no pages
        // of its own to edit.
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 3, "title": "Notes",
            "appearType": "Manual", "elements": [
            {"type": "MenuJournal", "ID": 2, "title": "Journal", "pages": [
                {"lineID": 5, "text": "One"}, {"lineID": 6, "text": "Two"}, {"lineID": 7, "text": "Three"}]},
            {"type": "MenuJournal", "ID": 4, "title": "Right", "journalType": "DisplayExistingJournal",
             "otherJournalTitle": "Journal", "pageOffset": 1},
            {"type": "MenuJournal", "ID": 5, "title": "Reader", "journalType": "DisplayActiveDocument"}]}]})");
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        Start();
        RunFrames(2);
        // Reading the warnings also empties them, so a test sees only those it caused itself.
        Warnings();
        journal = Get("Journal");
        right = Get("Right");
        // Subscribing after the start keeps the list to pages that a test adds.
        added = EventManager::OnJournalPageAdd.Subscribe(
            [this](std::shared_ptr<MenuJournal>, const JournalPage& page, int index) {
                events.push_back("add " + page.text + " at " + std::to_string(index));
            });
    }

    static std::shared_ptr<MenuJournal> Get(std::string_view title)
    {
        // The cast is unchecked, so the title must belong to a journal element of the "Notes"
        // menu.
        return std::static_pointer_cast<MenuJournal>(PlayerMenus::GetElementWithName("Notes", title));
    }

    std::string Shown(const std::shared_ptr<MenuJournal>& element)
    {
        // fullText is worked out by PreDisplay. Without this call the text of an earlier pass
        // would be read.
        element->PreDisplay(0, 0, false);
        return element->fullText;
    }

    std::shared_ptr<MenuJournal> journal;
    std::shared_ptr<MenuJournal> right;
    std::vector<std::string> events;
    // Declared after events, so it is destroyed first and its callback never outlives the list it
    // writes to.
    Engine::Subscription added;
};

TEST_F(Journals, AnAddedPageKeepsTheShownPageShown)
{
    journal->showPage = 3;
    // Inserting at index 0 pushes "Three" from page 3 to page 4, so showPage must go from 3 to 4
    // to stay on it.
    journal->AddPage({-1, "Zero"}, false, 0);
    EXPECT_EQ(journal->showPage, 4);
    EXPECT_EQ(Shown(journal), "Three");

    journal->AddPage({6, "Again"}, true, -1);
    EXPECT_EQ(journal->GetTotalNumberOfPages(), 4) << "a line already in the journal is not added twice";
    // Lines are compared by ID and -1 names none, so a second "Zero" gets in despite the check.
    // Index 99 is past the end of four pages, and the event reports the real position, 4.
    journal->AddPage({-1, "Zero"}, true, 99);
    EXPECT_EQ(journal->GetTotalNumberOfPages(), 5) << "a page without a line is always added, at the end";
    EXPECT_THAT(events, ElementsAre("add Zero at 0", "add Zero at 4"));

    journal->RemoveAllPages();
    EXPECT_EQ(journal->showPage, 0);
    journal->AddPage({8, "First"}, false, -1);
    EXPECT_EQ(journal->showPage, 1) << "an empty journal shows its first page";
}

TEST_F(Journals, RemovingPagesWarnsOfWhatItCannotDo)
{
    // An index of -1 stands for the last page: "Three" goes and "Two" becomes the last.
    journal->RemovePage(-1);
    EXPECT_EQ(journal->Pages().back().text, "Two");
    journal->RemovePage(5);
    EXPECT_THAT(Warnings(), ElementsAre("The journal 'Journal' cannot have it's 5 page removed, as it only has 2 "
                                        "pages!"));
    EXPECT_EQ(journal->GetTotalNumberOfPages(), 2);

    // This display pass leaves "One" in fullText, which gives the removal below something to
    // clear.
    EXPECT_EQ(Shown(journal), "One");
    journal->RemovePage(0);
    // "Two" is still in the list, but showPage is 0 and so nothing is shown until a page is
    // chosen.
    EXPECT_EQ(journal->showPage, 0);
    EXPECT_EQ(Shown(journal), "") << "the removed page's text does not stay on screen";

    right->RemovePage(0);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("must be modified instead")));
}

TEST_F(Journals, TurningPagesStopsAtTheEndsOrGoesRound)
{
    struct Case
    {
        int from;
        Ovix_ShiftInventory type;
        bool loop;
        int amount;
        int to;
    };
    // Looping goes to the far end and does not count on round: from page 1, back by 2 lands on
    // page 3, where stepping through the pages would give 2. Without looping the same move stays
    // on page 1.
    for (const Case& c :
         {Case{3, Ovix_ShiftInventory::ShiftNext, false, 1, 3}, Case{3, Ovix_ShiftInventory::ShiftNext, true, 1, 1},
          Case{1, Ovix_ShiftInventory::ShiftPrevious, true, 2, 3},
          Case{1, Ovix_ShiftInventory::ShiftPrevious, false, 2, 1},
          Case{1, Ovix_ShiftInventory::ShiftNext, false, 1, 2}})
    {
        journal->showPage = c.from;
        journal->Shift(c.type, c.loop, c.amount);
        EXPECT_EQ(journal->showPage, c.to) << c.from << " by " << c.amount << (c.loop ? " looping" : "");
    }
    journal->showPage = 3;
    // CanBeShifted takes no loop flag and answers for the plain case, so the last page has no next
    // one.
    EXPECT_FALSE(journal->CanBeShifted(Ovix_ShiftInventory::ShiftNext));
    EXPECT_TRUE(journal->CanBeShifted(Ovix_ShiftInventory::ShiftPrevious));
}

TEST_F(Journals, AFacingPageShowsThePageAfterItsPartner)
{
    journal->showPage = 2;
    // The partner is on page 2 and the offset is 1, so page 3 is shown.
    EXPECT_EQ(Shown(right), "Three");
    journal->showPage = 3;
    EXPECT_EQ(Shown(right), "") << "past the partner's last page it shows nothing";
    // The facing page follows its partner, so turning it directly only warns.
    right->Shift(Ovix_ShiftInventory::ShiftNext, false, 1);
    EXPECT_THAT(Warnings(), ElementsAre("The journal 'Right' cannot be shifted - instead its linked journal (Journal) "
                                        "must be shifted instead."));
    EXPECT_FALSE(right->CanBeShifted(Ovix_ShiftInventory::ShiftPrevious));
}

TEST_F(Journals, ASavedRecordGivesTheJournalItsPagesAndShownPage)
{
    MainData saved;
    journal->showPage = 2;
    VaraZirizev::GetPlayerMenus()->SaveMainData(saved);
    // The record holds the menu ID, the element ID, the line IDs of the pages joined by "~", and
    // the shown page, with colons between them.
    EXPECT_THAT(saved.menuJournalData, HasSubstr("3:2:5~6~7:2"));

    // Of the four IDs, 12 and 40 are journal entries, -1 names no line and 13 is speech. That
    // leaves two pages, so the recorded page 5 comes down to 2.
    saved.menuJournalData = "3:2:12~-1~13~40:5";
    VaraZirizev::GetPlayerMenus()->LoadMainData(saved);
    ASSERT_EQ(journal->GetTotalNumberOfPages(), 2) << "a line of another kind adds nothing";
    EXPECT_EQ(journal->Pages()[0].text, "Day one");
    EXPECT_EQ(journal->Pages()[1].lineID, 40);
    EXPECT_EQ(journal->showPage, 2) << "limited to the pages there are";
}

TEST_F(Journals, ARecordOfNoKnownPagesDropsThePagesAddedSinceTheSave)
{
    MainData saved;
    saved.menuJournalData = "3:2:-1~-1:1";
    journal->AddPage({-1, "Scribble"}, false, -1);
    VaraZirizev::GetPlayerMenus()->LoadMainData(saved);
    ASSERT_EQ(journal->GetTotalNumberOfPages(), 1) << "only the page without a line, which no save can name";
    EXPECT_EQ(journal->Pages()[0].text, "Scribble");
    EXPECT_EQ(journal->showPage, 1);

    // An empty page field differs from one of unknown lines: it clears the journal completely,
    // "Scribble" included.
    saved.menuJournalData = "3:2::0";
    VaraZirizev::GetPlayerMenus()->LoadMainData(saved);
    EXPECT_EQ(journal->GetTotalNumberOfPages(), 0);
    EXPECT_EQ(journal->showPage, 0);
}

TEST_F(Journals, AViewOfTheOpenDocumentTurnsItsPagesButNeverChangesThem)
{
    VaraZirizev::GetRuntimeDocuments()->OpenDocument(1);
    const std::shared_ptr<MenuJournal> reader = Get("Reader");
    EXPECT_EQ(Shown(reader), "Dear Ann,");
    // Unlike a facing page, a document view has its own shown page and can be turned.
    reader->Shift(Ovix_ShiftInventory::ShiftNext, false, 1);
    EXPECT_EQ(Shown(reader), "Yours, Bo");

    reader->RemovePage(0);
    reader->RemoveAllPages();
    reader->AddPage({-1, "P.S."}, false, -1);
    // Each of the three edits is refused with its own warning.
    EXPECT_EQ(Warnings().size(), 3u);
    EXPECT_EQ(VaraZirizev::GetInventoryManager()->GetDocument(1)->pages.size(), 2u) << "the document keeps its pages";
}

} // namespace
