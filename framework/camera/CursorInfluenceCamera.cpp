/*
 * Turns the cursor's place on the screen into a smoothed offset for the view. During gameplay each
 * call measures the cursor from the centre, applies the limits, scales the result by the influence
 * and moves actualCursorOffset part of the way towards it. Outside gameplay the stored offset is
 * returned as it is, so the view holds still.
 */
#include "framework/camera/CursorInfluenceCamera.h"

#include "engine/input/Input.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

namespace
{

/// Beyond this squared distance from the centre (the corners) the limits do not apply.
constexpr float cornerSquaredLength = 1.96f;

} // namespace

Vector2 CursorInfluenceCamera::CreateRotationOffset()
{
    if (!followCursor || !VaraZirizev::GetStateHandler())
        return {};
    if (!VaraZirizev::GetStateHandler()->IsInGameplay() || !VaraZirizev::GetPlayerInput())
        return actualCursorOffset;

    const Vector2 mouse = VaraZirizev::GetPlayerInput()->GetMousePosition();
    // Whole halves, as the screen is counted in whole pixels.
    const int halfWidth = std::max(1, OvixScreen::Width() / 2);
    const int halfHeight = std::max(1, OvixScreen::Height() / 2);
    // On a screen 1920 wide, a cursor at x = 1440 gives 1440 / 960 - 1 = 0.5, and one at 0 gives
    // -1. The minimum of 1 on the halves prevents a division by zero.
    Vector2 offset{mouse.x / static_cast<float>(halfWidth) - 1, mouse.y / static_cast<float>(halfHeight) - 1};

    if (Math::SqrMagnitude(offset) < cornerSquaredLength)
    {
        if (constrainCursorInfluenceX)
            offset.x = Math::Clamp(offset.x, limitCursorInfluenceX.x, limitCursorInfluenceX.y);
        if (constrainCursorInfluenceY)
            offset.y = Math::Clamp(offset.y, limitCursorInfluenceY.x, limitCursorInfluenceY.y);
    }

    const Vector2 wanted{offset.x * cursorInfluence.x, offset.y * cursorInfluence.y};
    // At speed 3 a frame of 0.02 seconds covers 6% of the remaining way. The clamp keeps a long
    // frame from overshooting.
    const float step = Math::Clamp01(Time::DeltaTime() * followCursorSpeed);
    actualCursorOffset += (wanted - actualCursorOffset) * step;
    return actualCursorOffset;
}

void CursorInfluenceCamera::Describe(TypeBuilder<CursorInfluenceCamera>& type)
{
    type.Base<_Camera>()
        .Field("followCursor", &CursorInfluenceCamera::followCursor)
        .Field("cursorInfluence", &CursorInfluenceCamera::cursorInfluence)
        .Field("constrainCursorInfluenceX", &CursorInfluenceCamera::constrainCursorInfluenceX)
        .Field("limitCursorInfluenceX", &CursorInfluenceCamera::limitCursorInfluenceX)
        .Field("constrainCursorInfluenceY", &CursorInfluenceCamera::constrainCursorInfluenceY)
        .Field("limitCursorInfluenceY", &CursorInfluenceCamera::limitCursorInfluenceY)
        .Field("followCursorSpeed", &CursorInfluenceCamera::followCursorSpeed)
        .Field("actualCursorOffset", &CursorInfluenceCamera::actualCursorOffset);
}
ENGINE_REGISTER(CursorInfluenceCamera);

} // namespace Ovix
