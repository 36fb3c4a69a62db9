#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

class DragBase;

/// Branches on whether the player holds a draggable object now.
class ActionMoveableCheck : public ActionCheck
{
public:
    Ref<DragBase> dragObject;
    int constantID = 0;
    int parameterID = -1;

    ActionMoveableCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionMoveableCheck> CreateNew(Ref<DragBase> dragObject);

    static void Describe(TypeBuilder<ActionMoveableCheck>& type);

private:
    Ref<DragBase> runtimeDragObject;
};

} // namespace Ovix
