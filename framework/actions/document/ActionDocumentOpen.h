#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Document;

/// Opens a document, which turns on the menus that show one; it may add it to the collection, and wait until the
/// player closes it.
class ActionDocumentOpen : public Action
{
public:
    int documentID = 0;
    int parameterID = -1;
    bool addToCollection = false;
    std::shared_ptr<Document> runtimeDocument;

    ActionDocumentOpen();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionDocumentOpen> CreateNew(int documentID, bool addToCollection = false);

    static void Describe(TypeBuilder<ActionDocumentOpen>& type);

private:
    void Collect() const;
    bool IsOpen() const;
};

} // namespace Ovix
