#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

/// Branches on whether the player has collected a document.
class ActionDocumentCheck : public ActionCheck
{
public:
    int documentID = 0;
    int parameterID = -1;

    ActionDocumentCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionDocumentCheck> CreateNew(int documentID);

    static void Describe(TypeBuilder<ActionDocumentCheck>& type);
};

} // namespace Ovix
