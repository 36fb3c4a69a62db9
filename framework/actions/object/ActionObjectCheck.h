#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

/// "Check presence": whether an object exists and is active in the scene.
class ActionObjectCheck : public ActionCheck
{
public:
    Ref<GameObject> gameObject;
    int parameterID = -1;
    int constantID = 0;
    Ref<GameObject> runtimeGameObject;

    ActionObjectCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionObjectCheck> CreateNew(Ref<GameObject> objectToCheck);

    static void Describe(TypeBuilder<ActionObjectCheck>& type);
};

} // namespace Ovix
