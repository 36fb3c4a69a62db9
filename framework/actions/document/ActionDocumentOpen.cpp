/*
 * Opens a document and, with willWait, holds the action list until it is no longer the active one.
 * AssignValues must run first, as it resolves the ID to the runtimeDocument that the other methods
 * use. Run and Skip share Collect, so the document joins the collection either way.
 */
#include "framework/actions/document/ActionDocumentOpen.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeDocuments.h"

namespace Ovix
{

ActionDocumentOpen::ActionDocumentOpen()
    : Action(ActionCategory::Document, "Open",
             "Opens a document, turning on the menus that show one; it can add the document to the collection and "
             "wait until it is closed.")
{}

void ActionDocumentOpen::AssignValues(const ParameterList* parameters)
{
    documentID = AssignDocumentID(parameters, parameterID, documentID);
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    runtimeDocument = manager ? manager->GetDocument(documentID) : nullptr;
}

void ActionDocumentOpen::Collect() const
{
    if (!addToCollection)
        return;
    if (const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments())
        documents->AddToCollection(runtimeDocument);
}

bool ActionDocumentOpen::IsOpen() const
{
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    // Compares pointers, so opening a different document ends the wait just as closing this one
    // does.
    return documents && documents->ActiveDocument() == runtimeDocument;
}

float ActionDocumentOpen::Run()
{
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    if (!runtimeDocument || !documents)
    {
        isRunning = false;
        return 0;
    }
    if (!isRunning)
    {
        Collect();
        documents->OpenDocument(runtimeDocument);
        // isRunning stays false here, so the next run starts afresh and opens the document again.
        if (!willWait)
            return 0;
        isRunning = true;
        return defaultPauseTime;
    }
    if (IsOpen())
        return defaultPauseTime;
    isRunning = false;
    return 0;
}

void ActionDocumentOpen::Skip()
{
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    if (!runtimeDocument || !documents)
        return;
    // A skip leaves things as a full run would. Without waiting, the document ends up open; with
    // waiting, it would have been closed by then, so it is closed if it is the active one, and any
    // other open document is left alone.
    Collect();
    if (!willWait)
        documents->OpenDocument(runtimeDocument);
    else if (IsOpen())
        documents->CloseDocument();
}

std::shared_ptr<ActionDocumentOpen> ActionDocumentOpen::CreateNew(int documentID, bool addToCollection)
{
    auto action = std::make_shared<ActionDocumentOpen>();
    action->documentID = documentID;
    action->addToCollection = addToCollection;
    return action;
}

void ActionDocumentOpen::Describe(TypeBuilder<ActionDocumentOpen>& type)
{
    type.Base<Action>()
        .Field("documentID", &ActionDocumentOpen::documentID)
        .Field("parameterID", &ActionDocumentOpen::parameterID)
        .Field("addToCollection", &ActionDocumentOpen::addToCollection);
}
ENGINE_REGISTER(ActionDocumentOpen);

} // namespace Ovix
