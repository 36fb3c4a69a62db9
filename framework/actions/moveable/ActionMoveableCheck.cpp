/*
 * Answers whether the player is holding one particular draggable at the moment of the check.
 * AssignValues must run first, because CheckCondition reads only the reference resolved there, not
 * the dragObject field. The player input is not kept between checks but fetched again each time.
 */
#include "framework/actions/moveable/ActionMoveableCheck.h"

#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/DragBase.h"

namespace Ovix
{

ActionMoveableCheck::ActionMoveableCheck()
    : ActionCheck(ActionCategory::Moveable, "Check held by player",
                  "Queries whether or not a draggable object is currently being held by the player.")
{}

void ActionMoveableCheck::AssignValues(const ParameterList* parameters)
{
    runtimeDragObject = AssignFile<DragBase>(parameters, parameterID, constantID, dragObject);
}

bool ActionMoveableCheck::CheckCondition()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Without a resolved object or a player input the answer is false, and the order of the tests
    // keeps the call off a null input.
    return runtimeDragObject && playerInput && playerInput->IsDragObjectHeld(runtimeDragObject);
}

std::shared_ptr<ActionMoveableCheck> ActionMoveableCheck::CreateNew(Ref<DragBase> dragObject)
{
    auto action = std::make_shared<ActionMoveableCheck>();
    action->dragObject = dragObject;
    return action;
}

void ActionMoveableCheck::Describe(TypeBuilder<ActionMoveableCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("dragObject", &ActionMoveableCheck::dragObject)
        .Field("constantID", &ActionMoveableCheck::constantID)
        .Field("parameterID", &ActionMoveableCheck::parameterID);
}
ENGINE_REGISTER(ActionMoveableCheck);

} // namespace Ovix
