#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Adds a document to the player's collection, removes it, or empties the collection.
class ActionDocumentCollection : public Action
{
public:
    enum class DocumentCollectionMethod
    {
        Add = 0,
        Remove = 1,
        Clear = 2,
    };

    /// Needed by every method, Clear too.
    int documentID = 0;
    int parameterID = -1;
    DocumentCollectionMethod documentCollectionMethod = DocumentCollectionMethod::Add;

    ActionDocumentCollection();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionDocumentCollection> CreateNew(int documentID, DocumentCollectionMethod method);

    static void Describe(TypeBuilder<ActionDocumentCollection>& type);
};

} // namespace Ovix
