#pragma once

#include "framework/camera/_Camera.h"

namespace Ovix
{

/// A 2D camera that the player pans by dragging the screen, with momentum: dragging speeds an axis up, letting go
/// slows it down, and a limited axis eases off within a few units of its end and stops there.
class GameCamera2DDrag : public _Camera
{
public:
    RotationLock xLock = RotationLock::Free;
    RotationLock yLock = RotationLock::Free;
    /// Top speed factors.
    float xSpeed = 5;
    float ySpeed = 5;
    /// How fast an axis answers a drag, and coasts to a stop after one.
    float xAcceleration = 5;
    float xDeceleration = 5;
    float yAcceleration = 5;
    float yDeceleration = 5;
    /// The view moves with the drag rather than against it.
    bool invertX = false;
    bool invertY = false;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    float xOffset = 0;
    float yOffset = 0;
    /// The current velocity of each axis.
    float deltaX = 0;
    float deltaY = 0;
    /// The current pan.
    float xPos = 0;
    float yPos = 0;
    Vector2 perspectiveOffset{};
    /// The camera's position with no pan.
    Vector3 originalPosition{};
    bool _is2D = false;
    Vector2 noInput{};

    void SetPosition(Vector2 position);
    Vector2 GetPosition() const { return {xPos, yPos}; }
    /// The drag of this frame in pixels, or `noInput` while the camera is not attached, the game is not in its
    /// normal state or the drag is not of the camera.
    virtual Vector2 GetInputVector();

    void Awake() override;
    bool Is2D() override { return _is2D; }
    void _Update() override;
    Vector2 GetPerspectiveOffset() override { return perspectiveOffset; }

    static void Describe(TypeBuilder<GameCamera2DDrag>& type);

private:
    struct Axis
    {
        float& delta;
        float& position;
        float speed;
        float acceleration;
        float deceleration;
        bool invert;
        float min;
        float max;
        bool limited;
    };
    static void MoveAxis(Axis axis, float input, float deltaTime);
};

} // namespace Ovix
