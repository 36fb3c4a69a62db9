#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ovix
{

class Document;
struct PlayerData;

/// The documents that the player has collected, the one open, and the page at which each document that remembers
/// it was last left. All of it belongs to the active player and is saved in that player's record.
class RuntimeDocuments final : public Component
{
public:
    /// A document's remembered page, counted from 1.
    struct LastOpenPage
    {
        int documentID = 0;
        int page = 1;

        static void Describe(TypeBuilder<LastOpenPage>& type)
        {
            type.Field("documentID", &LastOpenPage::documentID).Field("page", &LastOpenPage::page);
        }
    };

    /// In the order collected.
    std::vector<int> collectedDocuments;
    /// In the order in which each document was first stored.
    std::vector<LastOpenPage> lastOpenPages;

    /// Closes the open one first; nothing for none or the one already open.
    void OpenDocument(std::shared_ptr<Document> document);
    void OpenDocument(int documentID);
    void CloseDocument();
    const std::shared_ptr<Document>& ActiveDocument() const { return activeDocument; }

    bool DocumentIsInCollection(int documentID) const;
    void AddToCollection(const std::shared_ptr<Document>& document);
    void RemoveFromCollection(const std::shared_ptr<Document>& document);
    void ClearCollection();
    /// Without categories, every collected ID; with them, the collected documents in those categories.
    std::vector<int> GetCollectedDocumentIDs(const std::optional<std::vector<int>>& categoryIDs = std::nullopt) const;

    /// 1 for a document that does not remember its page, or has none stored.
    int GetLastOpenPage(const std::shared_ptr<Document>& document) const;
    void SetLastOpenPage(const std::shared_ptr<Document>& document, int page);

    /// Closes without an event, empties the collection and the pages, and collects the documents carried on start.
    void OnInitPersistentEngine();
    PlayerData& SavePlayerDocuments(PlayerData& playerData) const;
    void AssignPlayerDocuments(const PlayerData& playerData);

    static void Describe(TypeBuilder<RuntimeDocuments>& type);

private:
    /// Points into the inventory manager's definitions, which a copy must not duplicate, so no field table lists it.
    std::shared_ptr<Document> activeDocument;
};

} // namespace Ovix
