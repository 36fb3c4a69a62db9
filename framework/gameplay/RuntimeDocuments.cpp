/*
 * Tracks which document is open, which ones are collected and the page remembered for each, and
 * converts all three to and from the player record's fields. Opening goes through CloseDocument,
 * so the close event of the previous document comes before the open event of the next. The lists
 * hold IDs, and definitions are looked up in the inventory manager when needed.
 * SavePlayerDocuments and AssignPlayerDocuments share one text format, so the two must change
 * together.
 */
#include "framework/gameplay/RuntimeDocuments.h"

#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/PlayerData.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// A number of `least` or more, or none.
std::optional<int> ParseAtLeast(std::string_view text, int least)
{
    // Text that is no number and a number below `least` both give nullopt, so callers drop a bad
    // field with one test. With `least` at 2, "5" gives 5 and "1" gives none.
    const std::optional<int> value = Text::ParseInt(text);
    return value && *value >= least ? value : std::nullopt;
}

} // namespace

void RuntimeDocuments::OpenDocument(std::shared_ptr<Document> document)
{
    if (!document || document == activeDocument)
        return;
    CloseDocument();
    // Set before the event, so a handler that asks for ActiveDocument gets the new document.
    activeDocument = std::move(document);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnHandleDocument(activeDocument, true);
}

void RuntimeDocuments::OpenDocument(int documentID)
{
    if (documentID < 0)
        return;
    // A null result from the lookup ends in the other overload, which then leaves the open
    // document as it is.
    if (const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager())
        OpenDocument(manager->GetDocument(documentID));
}

void RuntimeDocuments::CloseDocument()
{
    if (!activeDocument)
        return;
    // Cleared only after the event, whose handlers may read it; held here in case one opens another.
    const std::shared_ptr<Document> closing = activeDocument;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnHandleDocument(closing, false);
    if (activeDocument == closing)
        activeDocument.reset();
}

bool RuntimeDocuments::DocumentIsInCollection(int documentID) const
{
    return std::find(collectedDocuments.begin(), collectedDocuments.end(), documentID) != collectedDocuments.end();
}

void RuntimeDocuments::AddToCollection(const std::shared_ptr<Document>& document)
{
    if (!document || DocumentIsInCollection(document->ID))
        return;
    collectedDocuments.push_back(document->ID);
    PlayerMenus::ResetInventoryBoxes();
}

void RuntimeDocuments::RemoveFromCollection(const std::shared_ptr<Document>& document)
{
    if (!document || !DocumentIsInCollection(document->ID))
        return;
    // Neither the open document nor the remembered page is touched: a document can leave the
    // collection while it is being read, and its page is still there if it is collected again.
    std::erase(collectedDocuments, document->ID);
    PlayerMenus::ResetInventoryBoxes();
}

void RuntimeDocuments::ClearCollection()
{
    collectedDocuments.clear();
    PlayerMenus::ResetInventoryBoxes();
}

std::vector<int> RuntimeDocuments::GetCollectedDocumentIDs(const std::optional<std::vector<int>>& categoryIDs) const
{
    // No value and an empty list differ: the first returns the whole collection, the second
    // matches no category and returns nothing.
    if (!categoryIDs)
        return collectedDocuments;
    std::vector<int> inCategories;
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    if (!manager)
        return inCategories;
    for (const int documentID : collectedDocuments)
    {
        // A collected ID without a definition has no category to compare, so it is left out of a
        // filtered result, though the unfiltered one still lists it.
        const std::shared_ptr<Document> document = documentID >= 0 ? manager->GetDocument(documentID) : nullptr;
        if (document && std::find(categoryIDs->begin(), categoryIDs->end(), document->binID) != categoryIDs->end())
            inCategories.push_back(documentID);
    }
    return inCategories;
}

int RuntimeDocuments::GetLastOpenPage(const std::shared_ptr<Document>& document) const
{
    if (!document || !document->rememberLastOpenPage)
        return 1;
    for (const LastOpenPage& stored : lastOpenPages)
        if (stored.documentID == document->ID)
            return stored.page;
    return 1;
}

void RuntimeDocuments::SetLastOpenPage(const std::shared_ptr<Document>& document, int page)
{
    if (!document || !document->rememberLastOpenPage)
        return;
    // An existing record is updated in place. GetLastOpenPage takes the first match, so a second
    // record for the same document would never be read.
    for (LastOpenPage& stored : lastOpenPages)
        if (stored.documentID == document->ID)
        {
            stored.page = page;
            return;
        }
    lastOpenPages.push_back({document->ID, page});
}

void RuntimeDocuments::OnInitPersistentEngine()
{
    // The state is emptied before the manager is looked up, so without a manager the player still
    // starts with no documents rather than with old ones.
    activeDocument.reset();
    collectedDocuments.clear();
    lastOpenPages.clear();

    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    if (!manager)
    {
        OvixDebug::LogError("No Inventory Manager found - please use the Ovix window to create one.");
        return;
    }
    for (const std::shared_ptr<Document>& document : manager->documents)
        if (document && document->carryOnStart)
            AddToCollection(document);
}

PlayerData& RuntimeDocuments::SavePlayerDocuments(PlayerData& playerData) const
{
    // −1 stands for no open document; AssignPlayerDocuments tests for anything below 0.
    playerData.activeDocumentID = activeDocument ? activeDocument->ID : -1;

    std::string collected;
    // The separator goes before each ID but the first: 3, 7 and 12 become "3|7|12".
    for (const int documentID : collectedDocuments)
        collected += (collected.empty() ? "" : "|") + Text::FromInt(documentID);
    playerData.collectedDocumentData = std::move(collected);

    std::string pages;
    // Document 3 at page 5 and document 7 at page 2 become "3:5|7:2".
    for (const LastOpenPage& stored : lastOpenPages)
        pages += (pages.empty() ? "" : "|") + Text::FromInt(stored.documentID) + ":" + Text::FromInt(stored.page);
    playerData.lastOpenDocumentPagesData = std::move(pages);
    return playerData;
}

void RuntimeDocuments::AssignPlayerDocuments(const PlayerData& playerData)
{
    // A document left open would otherwise stay open in a game saved with none, or pass to the other player.
    if (playerData.activeDocumentID < 0)
        CloseDocument();

    collectedDocuments.clear();
    if (!playerData.collectedDocumentData.empty())
        for (const std::string_view field : Text::Split(playerData.collectedDocumentData, '|'))
            if (const std::optional<int> documentID = ParseAtLeast(field, 0))
                collectedDocuments.push_back(*documentID);

    lastOpenPages.clear();
    if (!playerData.lastOpenDocumentPagesData.empty())
        for (const std::string_view record : Text::Split(playerData.lastOpenDocumentPagesData, '|'))
        {
            const std::vector<std::string_view> fields = Text::Split(record, ':');
            // A record without a colon yields a single field, and reading fields[1] would run past
            // the end.
            if (fields.size() < 2)
                continue;
            const std::optional<int> documentID = ParseAtLeast(fields[0], 0);
            // Page 1 is where every document opens anyway, so it is not stored.
            const std::optional<int> page = ParseAtLeast(fields[1], 2);
            if (documentID && page)
                lastOpenPages.push_back({*documentID, *page});
        }

    // Comes last, so handlers of the open event already see the loaded collection and pages. A
    // negative ID does nothing here, as the document was closed above.
    OpenDocument(playerData.activeDocumentID);
}

void RuntimeDocuments::Describe(TypeBuilder<RuntimeDocuments>& type)
{
    type.Field("collectedDocuments", &RuntimeDocuments::collectedDocuments)
        .Field("lastOpenPages", &RuntimeDocuments::lastOpenPages);
}
ENGINE_REGISTER(RuntimeDocuments);

} // namespace Ovix
