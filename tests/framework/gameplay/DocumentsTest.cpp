/*
 * Drives the runtime document store through opening, collecting, page memory and saving, and
 * checks both its state and the events it raises. StartGame patches the document list, starts the
 * game and then subscribes handlers that log opens and closes in one shared vector, so their
 * relative order can be asserted. The tests call the store directly and pass PlayerData in and out
 * to inspect the saved text form. The last one goes through a full save and load instead.
 */
#include "framework/actionlists/ActionParameter.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "tests/framework/gameplay/SaveInPlace.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// Document 1 is a letter carried from the start; 2 and 4 are notes of category 1; 5 and 7 remember their pages.
class Documents : public GameTest
{
protected:
    // Each test that uses the documents or manager reference calls this first, since both are
    // assigned only here. An empty argument selects the built-in list.
    void StartGame(std::string_view inventory = {})
    {
        // The patch precedes Start because document 1 enters the collection during the start.
        PatchManager("InventoryManager", inventory.empty() ? R"({"documents": [
            {"ID": 1, "title": "Letter", "carryOnStart": true, "pages": [[-1, "Dear Ann,"], [-1, "Yours, Bo"]]},
            {"ID": 2, "title": "Note", "binID": 1},
            {"ID": 4, "binID": 1},
            {"ID": 5, "title": "Log", "rememberLastOpenPage": true},
            {"ID": 7, "title": "Diary", "rememberLastOpenPage": true}]})"
                                                           : inventory);
        Start();
        Warnings();
        documents = VaraZirizev::GetRuntimeDocuments();
        manager = VaraZirizev::GetInventoryManager();
        // Subscribed after Start, so the log holds only what the test itself causes.
        handling = EventManager::OnOpenDocument.Subscribe(
            [this](auto document) { seen.push_back("open " + Text::FromInt(document->ID)); });
        closing = EventManager::OnCloseDocument.Subscribe(
            [this](auto document) { seen.push_back("close " + Text::FromInt(document->ID)); });
    }

    std::shared_ptr<Document> Get(int id) { return manager->GetDocument(id); }

    Engine::Ref<RuntimeDocuments> documents;
    Engine::Ref<InventoryManager> manager;
    std::vector<std::string> seen;
    // Both subscriptions are declared after the vector their handlers write to, so they are
    // destroyed before it.
    Engine::Subscription handling;
    Engine::Subscription closing;
};

TEST_F(Documents, OpeningAnotherClosesTheOpenOneFirst)
{
    StartGame();
    documents->OpenDocument(1);
    documents->OpenDocument(2);
    // Reopening the open document, an ID of -1 and the unlisted ID 3 each raise no event and leave
    // document 2 open.
    documents->OpenDocument(2);
    documents->OpenDocument(-1);
    documents->OpenDocument(3);
    EXPECT_THAT(seen, ElementsAre("open 1", "close 1", "open 2"));
    EXPECT_EQ(documents->ActiveDocument(), Get(2));
    EXPECT_FALSE(documents->DocumentIsInCollection(2)) << "opening does not collect";

    documents->CloseDocument();
    // With nothing open, a second close adds no event.
    documents->CloseDocument();
    EXPECT_THAT(seen, ElementsAre("open 1", "close 1", "open 2", "close 2"));
    EXPECT_FALSE(documents->ActiveDocument());
}

TEST_F(Documents, TheCollectionKeepsEachDocumentOnceInTheOrderCollected)
{
    StartGame();
    EXPECT_THAT(documents->collectedDocuments, ElementsAre(1)) << "carried on start";
    documents->AddToCollection(Get(4));
    documents->AddToCollection(Get(2));
    // Adding 4 again neither duplicates it nor moves it behind 2, and a null document is ignored.
    documents->AddToCollection(Get(4));
    documents->AddToCollection(nullptr);
    EXPECT_THAT(documents->collectedDocuments, ElementsAre(1, 4, 2));

    EXPECT_THAT(documents->GetCollectedDocumentIDs(), ElementsAre(1, 4, 2));
    // The argument filters by category: 1 keeps documents 4 and 2 in collected order and drops the
    // letter. An empty list matches nothing, whereas leaving the argument out returns the whole
    // collection.
    EXPECT_THAT(documents->GetCollectedDocumentIDs(std::vector<int>{1}), ElementsAre(4, 2));
    EXPECT_THAT(documents->GetCollectedDocumentIDs(std::vector<int>{}), IsEmpty());

    documents->RemoveFromCollection(Get(4));
    // Document 5 was not collected, so removing it changes nothing: 1, 4, 2 loses only the 4 and
    // is saved as "1|2".
    documents->RemoveFromCollection(Get(5));
    PlayerData playerData;
    EXPECT_EQ(documents->SavePlayerDocuments(playerData).collectedDocumentData, "1|2");
    documents->ClearCollection();
    EXPECT_EQ(documents->SavePlayerDocuments(playerData).collectedDocumentData, "");
}

TEST_F(Documents, OnlyADocumentThatRemembersItsPageKeepsOne)
{
    StartGame();
    EXPECT_EQ(documents->GetLastOpenPage(Get(7)), 1) << "none stored yet";
    // Document 7 is stored first, then 5, and the second call for 7 overwrites its entry in place,
    // giving 7:2 before 5:1. Document 2 lacks the flag, so its page 4 is dropped and it still
    // reads 1.
    documents->SetLastOpenPage(Get(7), 3);
    documents->SetLastOpenPage(Get(5), 1);
    documents->SetLastOpenPage(Get(7), 2);
    documents->SetLastOpenPage(Get(2), 4);
    EXPECT_EQ(documents->GetLastOpenPage(Get(7)), 2);
    EXPECT_EQ(documents->GetLastOpenPage(Get(2)), 1);

    PlayerData playerData;
    documents->SavePlayerDocuments(playerData);
    EXPECT_EQ(playerData.lastOpenDocumentPagesData, "7:2|5:1") << "in the order first stored";
    // Loading skips 5:1 because page 1 is also the answer when nothing is stored. One entry
    // remains, yet both documents read back as before.
    documents->AssignPlayerDocuments(playerData);
    ASSERT_EQ(documents->lastOpenPages.size(), 1u) << "page 1 is not stored again";
    EXPECT_EQ(documents->GetLastOpenPage(Get(5)), 1);
    EXPECT_EQ(documents->GetLastOpenPage(Get(7)), 2);
}

TEST_F(Documents, SavedTextsThatDoNotParseAreSkipped)
{
    StartGame();
    PlayerData playerData;
    // The x is not a number and -2 is negative, so both are dropped. The 3 stays although the list
    // has no such document: loading does not check that an ID exists.
    playerData.collectedDocumentData = "3|x|-2|7";
    // Only 5:3 and 4:6 survive. The others fail on a bad or negative ID, an unreadable or absent
    // page, or page 0. Document 4 does not remember its page, so 4:6 shows that loading does not
    // consult that flag.
    playerData.lastOpenDocumentPagesData = "5:3|x:4|-1:3|7:y|7|2:0|4:6";
    documents->AssignPlayerDocuments(playerData);
    EXPECT_THAT(documents->collectedDocuments, ElementsAre(3, 7));
    ASSERT_EQ(documents->lastOpenPages.size(), 2u);
    EXPECT_EQ(documents->lastOpenPages[0].documentID, 5);
    EXPECT_EQ(documents->lastOpenPages[1].documentID, 4);
}

TEST_F(Documents, LoadingARecordWithNoOpenDocumentClosesTheOpenOne)
{
    StartGame();
    documents->OpenDocument(2);
    PlayerData playerData;
    // Loading a different active document goes through the normal close and open, so "close 2"
    // comes before "open 1". The value -1 stands for no open document, in loading and in saving
    // alike.
    playerData.activeDocumentID = 1;
    documents->AssignPlayerDocuments(playerData);
    EXPECT_EQ(documents->ActiveDocument(), Get(1));

    playerData.activeDocumentID = -1;
    documents->AssignPlayerDocuments(playerData);
    EXPECT_FALSE(documents->ActiveDocument());
    EXPECT_THAT(seen, ElementsAre("open 2", "close 2", "open 1", "close 1"));
    EXPECT_EQ(documents->SavePlayerDocuments(playerData).activeDocumentID, -1);
}

TEST_F(Documents, PagesAreReadFromZeroAndTitlesNeverStayEmpty)
{
    StartGame();
    const std::shared_ptr<Document> letter = Get(1);
    EXPECT_EQ(letter->GetPageText(0, 0), "Dear Ann,");
    EXPECT_EQ(letter->GetPageText(1, 0), "Yours, Bo");
    // Two pages give valid indices 0 and 1; an index on either side of them yields empty text.
    EXPECT_EQ(letter->GetPageText(2, 0), "");
    EXPECT_EQ(letter->GetPageText(-1, 0), "");
    EXPECT_EQ(Get(2)->GetPageText(0, 0), "") << "a document without pages";

    EXPECT_EQ(letter->GetTranslatableString(0), "Letter");
    EXPECT_EQ(letter->GetTranslatableString(2), "Yours, Bo") << "texts after the title are the pages";
    EXPECT_EQ(Get(4)->Title(), "(Untitled)");
    // Read after Title() was called, the field shows that the placeholder is held in the document
    // and not merely returned.
    EXPECT_EQ(Get(4)->title, "(Untitled)");

    ActionParameter parameter;
    parameter.parameterType = ParameterType::Document;
    // For a document parameter the integer is the document's ID, looked up to find the label.
    parameter.intValue = 2;
    EXPECT_EQ(parameter.GetLabel(), "Note") << "a script's document parameter shows the title";
}

TEST_F(Documents, NewDocumentsTakeTheLowestFreeIDWhateverTheOrder)
{
    // The order matters: one pass counting up from 0 over 2, 0, 1, 4 would stop at 2, which is
    // taken. The lowest gap is 3.
    EXPECT_EQ(Document(std::vector<int>{2, 0, 1, 4}).ID, 3);
    EXPECT_EQ(Document(std::vector<int>{}).ID, 0);
    EXPECT_EQ(Document(9).ID, 9);
}

TEST_F(Documents, ASavedGameBringsBackTheCollectionTheOpenDocumentAndThePages)
{
    StartGame();
    documents->AddToCollection(Get(5));
    documents->SetLastOpenPage(Get(5), 3);
    documents->OpenDocument(5);
    // The callback undoes all three pieces of state between the save and the load, so what is
    // asserted afterwards can come only from the save.
    ASSERT_TRUE(SaveChangeAndLoad(*this, [&] {
        documents->ClearCollection();
        documents->SetLastOpenPage(Get(5), 1);
        documents->CloseDocument();
    }));
    EXPECT_THAT(documents->collectedDocuments, ElementsAre(1, 5));
    EXPECT_EQ(documents->GetLastOpenPage(Get(5)), 3);
    EXPECT_EQ(documents->ActiveDocument(), Get(5));
}

} // namespace
