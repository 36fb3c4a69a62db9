#pragma once

#include "framework/actions/object/ActionRelativePlacement.h"

namespace Ovix
{

class Marker;

/// "Teleport": puts an object, a character or the player at a marker at once, optionally offset and turned to the
/// marker's rotation.
class ActionTeleport : public ActionRelativePlacement
{
public:
    int obToMoveParameterID = -1;
    int obToMoveID = 0;
    Ref<GameObject> obToMove;
    int markerParameterID = -1;
    int markerID = 0;
    Ref<Marker> teleporter;
    bool recalculateActivePathFind = false;
    bool isPlayer = false;
    int playerID = -1;
    bool snapCamera = false;
    bool copyRotation = false;

    ActionTeleport();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionTeleport> CreateNew(Ref<GameObject> objectToMove, Ref<Marker> markerToTeleportTo,
                                                     bool copyRotation = false);

    static void Describe(TypeBuilder<ActionTeleport>& type);

private:
    Ref<GameObject> runtimeObToMove;
    Ref<Marker> runtimeTeleporter;
};

} // namespace Ovix
