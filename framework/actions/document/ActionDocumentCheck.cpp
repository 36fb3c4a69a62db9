/*
 * Tells whether a document is in the player's collection, for the two-way branch of ActionCheck.
 * AssignValues settles the ID first, and CheckCondition then looks it up in the runtime documents.
 */
#include "framework/actions/document/ActionDocumentCheck.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeDocuments.h"

namespace Ovix
{

ActionDocumentCheck::ActionDocumentCheck()
    : ActionCheck(ActionCategory::Document, "Check", "Checks whether a document is in the player's collection.")
{}

void ActionDocumentCheck::AssignValues(const ParameterList* parameters)
{
    documentID = AssignDocumentID(parameters, parameterID, documentID);
}

bool ActionDocumentCheck::CheckCondition()
{
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    // Without runtime documents the answer is false, the same as for a document not collected.
    return documents && documents->DocumentIsInCollection(documentID);
}

// Leaves parameterID at -1, so the ID given here is not tied to a parameter.
std::shared_ptr<ActionDocumentCheck> ActionDocumentCheck::CreateNew(int documentID)
{
    auto action = std::make_shared<ActionDocumentCheck>();
    action->documentID = documentID;
    return action;
}

void ActionDocumentCheck::Describe(TypeBuilder<ActionDocumentCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("documentID", &ActionDocumentCheck::documentID)
        .Field("parameterID", &ActionDocumentCheck::parameterID);
}
ENGINE_REGISTER(ActionDocumentCheck);

} // namespace Ovix
