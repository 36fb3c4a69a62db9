#pragma once

#include "framework/actionlists/Action.h"
#include "framework/actions/object/PositionRelativeTo.h"

namespace Ovix
{

class LocalVariables;
enum class VariableLocation;

/// The base of the actions that place an object relative to the camera, the player, another object or a vector:
/// the fields that say where from, and their resolving.
class ActionRelativePlacement : public Action
{
public:
    Ref<GameObject> relativeGameObject;
    int relativeGameObjectID = 0;
    int relativeGameObjectParameterID = -1;
    PositionRelativeTo positionRelativeTo = PositionRelativeTo::Nothing;
    int relativeVectorParameterID = -1;
    Vector3 relativeVector{};
    int vectorVarParameterID = -1;
    int vectorVarID = -1;
    VariableLocation variableLocation{};
    Ref<Variables> variables;
    int variablesConstantID = 0;
    Ref<LocalVariables> localVariables;

    using Action::Action;

    void AssignParentList(ActionList* actionList) override;

    static void Describe(TypeBuilder<ActionRelativePlacement>& type);

protected:
    /// Finds the camera, player or object and the vector that `positionRelativeTo` names.
    void AssignRelative(const ParameterList* parameters);
    Vector3 RelativeOffset() const;

    Ref<Transform> runtimeRelativeTo;
    Vector3 runtimeRelativeVector{};
};

} // namespace Ovix
