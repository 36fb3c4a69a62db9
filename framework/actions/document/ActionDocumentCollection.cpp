/*
 * Changes the player's document collection in one step. AssignValues settles the document ID; Run
 * turns it into a document through the inventory manager, then applies the chosen method to the
 * runtime documents and finishes at once.
 */
#include "framework/actions/document/ActionDocumentCollection.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeDocuments.h"

namespace Ovix
{

ActionDocumentCollection::ActionDocumentCollection()
    : Action(ActionCategory::Document, "Add or remove",
             "Adds a document to the player's collection or removes it, or clears the collection.")
{}

void ActionDocumentCollection::AssignValues(const ParameterList* parameters)
{
    documentID = AssignDocumentID(parameters, parameterID, documentID);
}

float ActionDocumentCollection::Run()
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    const std::shared_ptr<Document> document = manager ? manager->GetDocument(documentID) : nullptr;
    // This guard stands before the switch, so it covers all three methods: an ID the manager does
    // not know leaves the collection as it was, even when the method would not use the document.
    if (!document || !documents)
        return 0;
    switch (documentCollectionMethod)
    {
    case DocumentCollectionMethod::Add: documents->AddToCollection(document); break;
    case DocumentCollectionMethod::Remove: documents->RemoveFromCollection(document); break;
    case DocumentCollectionMethod::Clear: documents->ClearCollection(); break;
    }
    return 0;
}

// For Clear as well, pass the ID of a document that exists, since Run looks it up first.
// parameterID keeps its default of -1.
std::shared_ptr<ActionDocumentCollection> ActionDocumentCollection::CreateNew(int documentID,
                                                                              DocumentCollectionMethod method)
{
    auto action = std::make_shared<ActionDocumentCollection>();
    action->documentID = documentID;
    action->documentCollectionMethod = method;
    return action;
}

void ActionDocumentCollection::Describe(TypeBuilder<ActionDocumentCollection>& type)
{
    type.Base<Action>()
        .Field("documentID", &ActionDocumentCollection::documentID)
        .Field("parameterID", &ActionDocumentCollection::parameterID)
        .Field("documentCollectionMethod", &ActionDocumentCollection::documentCollectionMethod);
}
ENGINE_REGISTER(ActionDocumentCollection);

} // namespace Ovix
