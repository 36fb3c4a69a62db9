#pragma once

#include "framework/core/Vocabulary.h"

#include <vector>

namespace Ovix
{

enum class MovementMethod;

/// Moves the active player from the input, by the settings' movement method: tap to walk, steer, drag or first person.
class PlayerMovement : public Component
{
public:
    /// Seconds until the straight-line destination may be refreshed.
    float moveStraightToCursorUpdateTime = 0;
    /// Seconds of hold left before a press counts as a hold.
    float moveStraightToCursorHoldTime = 0;
    bool movingFromHold = false;
    Vector2 lastFrameMoveKeys{};
    /// The click marker shown now.
    Ref<GameObject> clickPrefabInstance;

    /// The per-frame step, called by the state handler while movement is on.
    void UpdatePlayerMovement();
    /// The world point under a screen position on the walkable area; zero when there is none.
    Vector3 ClickPoint(Vector2 screenPosition, bool onNavMesh = false);
    /// Sends the player along the points, raising the point-and-click event first.
    void PointMovePlayer(const std::vector<Vector3>& points, bool run);
    /// Whether an engine-UI element under the pointer takes the click.
    virtual bool EngineUIBlocksClick() const;

    static void Describe(TypeBuilder<PlayerMovement>& type);

private:
    /// The frame's control by the movement method, which the touch-screen settings refine.
    void MoveByMethod(MovementMethod method);
    void PointControl();
    void StraightToCursorControl();
    /// The move keys steer the player: camera-relative, or by tank controls outside first person.
    void DirectControl(bool isFirstPerson, Vector2 moveKeys);
    /// Under direct control on a locked path, the keys walk the player forward or back along it.
    void PathConstrainedControl(Vector2 moveKeys);
    /// A drag on the player moves it along the drag; with `doRotation` it also turns that way.
    void DragControl(bool doRotation);
    void FirstPersonLook();
    void DragLook();
    /// Seeks the walkable area directly under the pointer, then around it within the settings' click range.
    bool SeekWalkableArea(Vector2 pointer, bool run);
    bool Search2D(Vector2 pointer, Vector2 direction, float distance, bool run);
    bool RaySearch(Vector2 pointer, bool run);
    bool ProcessHit(Vector3 point, Ref<GameObject> hitObject, bool run);
    void ShowClick(Vector3 point);
    /// The pointer as a world point: for an orthographic camera directly, otherwise at the player's distance.
    Vector3 PointerToWorld(Vector2 pointer) const;
    /// The settings' click range in world units at the pointer, from the fraction of the screen height.
    float ClickRangeInWorld(Vector2 pointer, float pixels) const;
};

} // namespace Ovix
