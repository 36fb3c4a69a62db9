#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class DragTrack;
class Moveable_Drag;

/// Puts a draggable on a new track, or moves it along its own to a position, at once or at a speed.
class ActionTrackSet : public Action
{
public:
    Ref<DragTrack> newTrack;
    Ref<Moveable_Drag> dragObject;
    int dragParameterID = -1;
    /// 0 to 1.
    float positionAlong = 0;
    int positionParameterID = -1;
    float speed = 200;
    bool removePlayerControl = false;
    bool isInstant = false;
    bool stopOnCollide = false;
    LayerMask layerMask = LayerMask::Of(0);

    ActionTrackSet();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionTrackSet> CreateNew(Ref<Moveable_Drag> draggableObject, float newTrackPosition,
                                                     float movementSpeed = 0, bool removePlayerControl = false,
                                                     bool stopUponCollision = false,
                                                     LayerMask collisionLayer = LayerMask::Of(0),
                                                     bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionTrackSet>& type);

private:
    Ref<Moveable_Drag> runtimeDragObject;
    float runtimePositionAlong = 0;
};

} // namespace Ovix
