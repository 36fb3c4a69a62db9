// The character's sprites: the direction shown, frame flipping, the sprite child turned to the camera, and sorting.

#include "framework/characters/Char.h"

#include "engine/render/Renderer.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"

#include <cmath>

namespace Ovix
{

namespace
{

constexpr float degreesPerRadian = 57.29578f;

/// "L" and "R" swapped in a direction's suffix.
std::string Mirrored(std::string direction, char from, char to)
{
    if (const std::size_t at = direction.find(from); at != std::string::npos)
        direction[at] = to;
    return direction;
}

} // namespace

// With a follower the order is set as a lock, which ReleaseSorting can clear. Otherwise each
// renderer found under the character gets the same order, and there is no lock to release.
void Char::SetSorting(int order)
{
    if (followSortingMap)
    {
        followSortingMap->LockSortingOrder(order);
        return;
    }
    for (const Ref<Engine::Renderer>& renderer : GetComponentsInChildren<Engine::Renderer>())
        renderer->sortingOrder = order;
}

void Char::SetSorting(const std::string& layerName)
{
    if (followSortingMap)
    {
        followSortingMap->LockSortingLayer(layerName);
        return;
    }
    for (const Ref<Engine::Renderer>& renderer : GetComponentsInChildren<Engine::Renderer>())
        renderer->sortingLayerName = layerName;
}

void Char::ReleaseSorting()
{
    if (followSortingMap)
        followSortingMap->lockSorting = false;
}

// Data not yet upgraded is rebuilt here from doDirections and doDiagonals, so fetch it through
// this method instead of reading the field.
SpriteDirectionData& Char::GetSpriteDirectionData()
{
    if (!spriteDirectionData.IsUpgraded())
        spriteDirectionData = SpriteDirectionData(doDirections, doDiagonals);
    return spriteDirectionData;
}

std::string Char::GetSpriteDirection(bool ignoreFrameFlipping) const
{
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    return suffix.empty() ? std::string() : "_" + suffix;
}

// While flipFrames is set, spriteDirection holds the side whose frames are drawn, not the side
// faced. Under LeftMirrorsRight a character facing L is stored as R with flipFrames true, and
// ignoring the flip turns that back into L.
std::string Char::GetSpriteDirectionSuffix(bool ignoreFrameFlipping) const
{
    if (!ignoreFrameFlipping || !flipFrames)
        return spriteDirection;
    if (frameFlipping == Ovix_2DFrameFlipping::LeftMirrorsRight)
        return Mirrored(spriteDirection, 'R', 'L');
    if (frameFlipping == Ovix_2DFrameFlipping::RightMirrorsLeft)
        return Mirrored(spriteDirection, 'L', 'R');
    return spriteDirection;
}

int Char::GetSpriteDirectionInt(bool ignoreFrameFlipping) const
{
    static constexpr std::pair<std::string_view, int> numbers[] = {{"D", 0},  {"L", 1},  {"R", 2},  {"U", 3},
                                                                   {"DL", 4}, {"DR", 5}, {"UL", 6}, {"UR", 7}};
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    for (const auto& [name, number] : numbers)
        if (suffix == name)
            return number;
    // A suffix outside the table, the empty one included, reads the same as D. These numbers are
    // not the CharDirection values that SetSpriteDirection takes.
    return 0;
}

void Char::SetSpriteDirection(CharDirection direction)
{
    // Indexed by the CharDirection value, so the two orders must match: value 5 gives DL.
    static constexpr std::string_view suffixes[] = {"U", "D", "L", "R", "UL", "DL", "UR", "DR"};
    lockDirection = true;
    const int index = static_cast<int>(direction);
    if (index >= 0 && index < static_cast<int>(std::size(suffixes)))
        spriteDirection = suffixes[index];
    // Passing true gets past the lock set above, which would otherwise stop the flip from being
    // worked out for the new direction.
    UpdateFrameFlipping(true);
}

std::string Char::GetSpriteDirectionToSave() const
{
    // A locked side shown mirrored is saved as its true side, which loading mirrors again.
    return GetSpriteDirectionSuffix(lockDirection);
}

// Expects spriteDirection to hold the true side. Under LeftMirrorsRight, L becomes R with
// flipFrames true; a second call on that result would find no L and clear the flip.
// PrepareSpriteChild therefore assigns a fresh suffix right before its call.
void Char::UpdateFrameFlipping(bool ignoreLockDirectionOption)
{
    if (lockDirection && !ignoreLockDirectionOption)
        return;
    if (!GetSpriteDirectionData().HasDirections())
        return;

    if (frameFlipping == Ovix_2DFrameFlipping::LeftMirrorsRight && spriteDirection.find('L') != std::string::npos)
    {
        spriteDirection = Mirrored(spriteDirection, 'L', 'R');
        flipFrames = true;
    }
    else if (frameFlipping == Ovix_2DFrameFlipping::RightMirrorsLeft && spriteDirection.find('R') != std::string::npos)
    {
        spriteDirection = Mirrored(spriteDirection, 'R', 'L');
        flipFrames = true;
    }
    else
        flipFrames = false;
}

// Walks down from 360 and takes the first step whose threshold lies below the angle. An angle of
// 120 gives 90 in steps of 90, not being above 135, but 135 in steps of 45, being above 112.5. An
// angle exactly on a threshold goes to the lower step.
float Char::FlattenSpriteAngle(float angle, AngleSnapping snapping)
{
    if (snapping == AngleSnapping::None)
        return angle;
    const float step = snapping == AngleSnapping::NinetyDegrees ? 90.0f : 45.0f;
    // Each step's threshold lies halfway below it: 315 for 360 in steps of 90, 337.5 in steps of 45.
    for (float snapped = 360; snapped > 0; snapped -= step)
        if (angle > snapped - step / 2)
            return snapped;
    return 0;
}

void Char::InitSpriteChild()
{
    GetAnimEngine();
    const bool isTopDown = SceneSettings::IsTopDown();
    const bool is2D = SceneSettings::IsEngine2D();
    // Preparing comes first because it settles flipFrames, which UpdateSpriteChild then applies to
    // the scale.
    PrepareSpriteChild(isTopDown, is2D);
    UpdateSpriteChild(isTopDown, is2D);
}

void Char::PrepareSpriteChild(bool isTopDown, bool is2D)
{
    if (!spriteChild)
        return;

    // Top-down and 2D scenes measure the facing against these world axes, others against the
    // camera's, so there the side shown changes as the camera moves round.
    Vector3 referenceForward = Math::forward;
    Vector3 referenceRight = Math::right;
    if (!isTopDown && !is2D)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        {
            const Ref<Engine::Transform> view = mainCamera->Transform();
            referenceForward = Math::Normalized(view->Forward());
            referenceRight = Math::Normalized(view->Right());
        }

    // A sprite character that does not turn its root keeps its facing apart from the transform.
    const Vector3 facing = Math::Normalized(TransformForward());
    // These are the facing's parts along the reference axes. Facing along forward gives 1 and 0,
    // hence 180; facing right gives 0 and 1, hence 270; facing backward gives -1 and 0, hence 360,
    // which is then brought to 0.
    const float a = Math::Dot(facing, referenceForward);
    const float b = Math::Dot(facing, referenceRight);
    // atan2 rather than atan(b / a): a facing of exactly +x or -x would otherwise show the opposite side.
    spriteAngle = 180 + std::atan2(b, a) * degreesPerRadian;
    if (Math::Approximately(spriteAngle, 360))
        spriteAngle = 0;

    // A custom state without flipCustomAnims drops the flip but keeps the suffix. In other states
    // a locked direction keeps both as SetSpriteDirection left them.
    if (charState == CharState::Custom && !flipCustomAnims)
        flipFrames = false;
    else if (!lockDirection)
    {
        spriteDirection = GetSpriteDirectionData().GetDirectionalSuffix(spriteAngle);
        UpdateFrameFlipping();
    }

    // Snapping waits until here so that the suffix is chosen from the exact angle.
    spriteAngle = FlattenSpriteAngle(spriteAngle, angleSnapping);
}

void Char::UpdateSpriteChild(bool isTopDown, bool is2D)
{
    if (!spriteChild)
        return;

    if (frameFlipping != Ovix_2DFrameFlipping::None)
    {
        Vector3 scale = spriteChild->LocalScale();
        // The sign is turned only when it disagrees with flipFrames, so repeated calls do not flip
        // the sprite back and forth. The size is kept: an x of -2 without a flip becomes 2.
        if ((flipFrames && scale.x > 0) || (!flipFrames && scale.x < 0))
        {
            scale.x = -scale.x;
            spriteChild->SetLocalScale(scale);
        }
    }

    if (isTopDown)
    {
        if (animationEngine != AnimationEngine::SpritesStandard && animationEngine != AnimationEngine::SpritesComplex &&
            animationEngine != AnimationEngine::SpriteSheetKit)
        {
            spriteChild->SetRotation(GetTransform()->Rotation());
            spriteChild->RotateAround(GetTransform()->Position(), Math::right, 90);
        }
        else
        {
            Vector3 angles = spriteChild->EulerAngles();
            angles.x = 90;
            spriteChild->SetEulerAngles(angles);
        }
        return;
    }
    if (is2D)
    {
        // The world rotation, since the root yaws to face even in 2D: a local reset would draw the sprite edge-on.
        spriteChild->SetRotation(Math::identity);
        return;
    }

    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return;
    const Ref<Engine::Transform> view = mainCamera->Transform();
    switch (rotateSprite3D)
    {
    case RotateSprite3D::CameraFacingDirection:
    {
        // Pitch and yaw come from the camera while the sprite keeps its own roll, unlike
        // FullCameraRotation, which takes the camera's roll too.
        const Vector3 cameraAngles = view->EulerAngles();
        const Vector3 own = spriteChild->EulerAngles();
        spriteChild->SetEulerAngles({cameraAngles.x, cameraAngles.y, own.z});
        break;
    }
    case RotateSprite3D::RelativePositionToCamera:
    {
        const Vector3 direction = GetTransform()->Position() - view->Position();
        // A character exactly at the camera's position gives no direction to normalise, so the
        // sprite keeps its last rotation.
        if (Math::SqrMagnitude(direction) > 0)
            spriteChild->SetForward(Math::Normalized(direction));
        break;
    }
    case RotateSprite3D::FullCameraRotation: spriteChild->SetEulerAngles(view->EulerAngles()); break;
    }
}

} // namespace Ovix
