#pragma once

#include "framework/actionlists/Action.h"
#include "framework/actions/object/PositionRelativeTo.h"

namespace Ovix
{

class LocalVariables;
class Marker;
enum class VariableLocation;

/// "Teleport": puts an object, a character or the player at a marker at once, optionally offset and turned to the
/// marker's rotation.
class ActionTeleport : public Action
{
public:
    int obToMoveParameterID = -1;
    int obToMoveID = 0;
    Ref<GameObject> obToMove;
    int markerParameterID = -1;
    int markerID = 0;
    Ref<Marker> teleporter;
    Ref<GameObject> relativeGameObject;
    int relativeGameObjectID = 0;
    int relativeGameObjectParameterID = -1;
    PositionRelativeTo positionRelativeTo = PositionRelativeTo::Nothing;
    int relativeVectorParameterID = -1;
    Vector3 relativeVector{};
    int vectorVarParameterID = -1;
    int vectorVarID = -1;
    VariableLocation variableLocation{};
    bool recalculateActivePathFind = false;
    bool isPlayer = false;
    int playerID = -1;
    bool snapCamera = false;
    bool copyRotation = false;
    Ref<Variables> variables;
    int variablesConstantID = 0;
    Ref<LocalVariables> localVariables;

    ActionTeleport();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionTeleport> CreateNew(Ref<GameObject> objectToMove, Ref<Marker> markerToTeleportTo,
                                                     bool copyRotation = false);

    static void Describe(TypeBuilder<ActionTeleport>& type);

private:
    Ref<GameObject> runtimeObToMove;
    Ref<Marker> runtimeTeleporter;
    Ref<Transform> runtimeRelativeTo;
    Vector3 runtimeRelativeVector{};
};

} // namespace Ovix
