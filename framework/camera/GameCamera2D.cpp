/*
 * Scrolls a 2D view by keeping one offset, perspectiveOffset, that follows the target with a dead
 * zone, limits and damping. SetDesired turns the target's place into a wanted offset, MoveCamera
 * eases towards it or MoveCameraInstant jumps, and SetProjection shows the result. An orthographic
 * camera is moved from its recorded original position, while a perspective one stays put and has
 * its projection shifted. That original position must therefore be recorded before the first
 * orthographic move.
 */
#include "framework/camera/GameCamera2D.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include <cmath>

namespace Ovix
{

namespace
{

/// Turns a perspective camera's screen distance into offset units, with the near clip distance.
constexpr float offsetScaleBase = 93;
constexpr float offsetScalePerNear = 299;

const Vector3 topDownRotation{90, 0, 0};

/// To the nearest multiple, halves to the even one, worked in float as scenes are tuned to it.
float Snap(float value, float unit)
{
    // With a unit of 0.25, 0.37 is 1.48 steps and becomes 0.25, while 0.625 is 2.5 steps and goes
    // to the even 2, giving 0.5.
    const float steps = value / unit;
    return std::nearbyintf(steps) * unit;
}

} // namespace

void GameCamera2D::ForceRecordOriginalPosition()
{
    originalPosition = Transform()->Position();
    haveSetOriginalPosition = true;
}

// Goes to the resting offset at once, past damping and limits.
void GameCamera2D::SnapToOffset()
{
    perspectiveOffset = afterOffset;
    SetProjection();
}

Vector2 GameCamera2D::GetPerspectiveOffset()
{
    return GetSnapOffset();
}

Vector2 GameCamera2D::GetSnapOffset() const
{
    // Also keeps a unit of 0 from dividing. The stored offset itself stays unrounded, so damped
    // steps smaller than a unit add up instead of being rounded away each frame.
    if (!doSnapping || unitSnap <= 0)
        return perspectiveOffset;
    return {Snap(perspectiveOffset.x, unitSnap), Snap(perspectiveOffset.y, unitSnap)};
}

// Without a settings manager the scene's perspective is not consulted, and the camera is just
// turned straight ahead.
void GameCamera2D::SetCorrectRotation()
{
    if (VaraZirizev::GetSettingsManager())
    {
        if (SceneSettings::IsTopDown())
        {
            Transform()->SetEulerAngles(topDownRotation);
            return;
        }
        if (SceneSettings::IsEngine2D())
            if (const Ref<Engine::Camera> camera = Camera())
                camera->orthographic = true;
    }
    Transform()->SetEulerAngles({});
}

bool GameCamera2D::IsCorrectRotation()
{
    const Quaternion rotation = Transform()->Rotation();
    if (SceneSettings::IsTopDown())
        return rotation == Math::Euler(topDownRotation);
    // Scenes that are neither top-down nor 2D have no prescribed rotation, so whatever they use is
    // accepted.
    if (SceneSettings::GetCameraPerspective() != CameraPerspective::TwoD)
        return true;
    return rotation == Math::identity;
}

void GameCamera2D::Awake()
{
    // Skipped if an instant move has recorded it already; by then the camera may stand at a
    // scrolled position.
    if (!haveSetOriginalPosition)
        ForceRecordOriginalPosition();
    _Camera::Awake();
}

void GameCamera2D::OnEnable()
{
    Listen(EventManager::OnTeleport, &GameCamera2D::OnTeleport);
    Listen(EventManager::OnUpdatePlayableScreenArea, &GameCamera2D::OnUpdatePlayableScreenArea);
    _Camera::OnEnable();
}

void GameCamera2D::Start()
{
    _Camera::Start();
    ResetTarget();
    if (Target())
        MoveCameraInstant();
}

void GameCamera2D::OnTeleport(Ref<GameObject> movedObject)
{
    // The orthographic position is rebuilt from the recorded one every frame, so without a new
    // record a teleported camera would be pulled back.
    if (movedObject == GetGameObject())
        ForceRecordOriginalPosition();
}

void GameCamera2D::OnUpdatePlayableScreenArea()
{
    UpdateBackgroundConstraint();
}

void GameCamera2D::_Update()
{
    // The limits depend on how much the view takes in, so a change of zoom calls for new ones
    // before this frame's move.
    if (const Ref<Engine::Camera> camera = Camera(); camera && camera->orthographicSize != lastOrthographicSize)
        UpdateBackgroundConstraint();
    MoveCamera();
}

float GameCamera2D::ViewAspect()
{
    // The playable area, so that a letterboxed view stays inside the backdrop too.
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
    {
        const Rect area = mainCamera->GetPlayableScreenArea(false, false);
        if (area.width > 0 && area.height > 0)
            return area.width / area.height;
    }
    // Expects an engine camera; UpdateBackgroundConstraint has checked for it before calling.
    return Camera()->Aspect();
}

void GameCamera2D::UpdateBackgroundConstraint()
{
    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    // Stored before the early return, or a camera without a backdrop limit would look freshly
    // zoomed every frame.
    lastOrthographicSize = camera->orthographicSize;
    if (!backgroundConstraint || !camera->orthographic || (!limitHorizontal && !limitVertical))
        return;

    // The view's corners at the near plane, worked out here rather than by enabling the engine camera for a query,
    // which would leave a split's second camera blank.
    const Ref<Engine::Transform> view = CameraTransform();
    const Vector3 p = view->Position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * ViewAspect();
    const Vector3 nearCentre = p + view->Forward() * camera->nearClipPlane;
    const Vector3 bottomLeft = nearCentre - view->Right() * halfWidth - view->Up() * halfHeight;
    const Vector3 topRight = nearCentre + view->Right() * halfWidth + view->Up() * halfHeight;

    const Bounds bounds = backgroundConstraint->GetBounds();
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    // Insets the backdrop by half the view on each side. For an unrotated view with half-height 5
    // and aspect 1.6, the half-width is 8, and a backdrop from -20 to 20 gives a range of -12 to
    // 12. The camera's own position cancels out.
    constrainHorizontal = {p.x - bottomLeft.x + min.x, p.x - topRight.x + max.x};
    constrainVertical = {p.y - bottomLeft.y + min.y, p.y - topRight.y + max.y};
    MoveCameraInstant();
}

// Fetched anew on each move, so a change of player is followed; if there is none, the last target
// stays.
void GameCamera2D::TargetThePlayer()
{
    if (!targetIsPlayer)
        return;
    if (const Ref<Player> player = VaraZirizev::GetPlayer())
        target = player->GetTransform();
}

void GameCamera2D::MoveCamera()
{
    TargetThePlayer();
    const Ref<Engine::Camera> camera = Camera();
    if (!target || (lockHorizontal && lockVertical))
    {
        // With nothing to follow, a perspective view rests at the after-offset, while an
        // orthographic one keeps the offset it has.
        if (camera && !camera->orthographic)
            perspectiveOffset = afterOffset;
        SetProjection();
        return;
    }

    SetDesired();
    // A locked axis keeps its stored offset. A damping speed of 0 or less skips the smoother and
    // takes the goal directly.
    if (!lockHorizontal)
        perspectiveOffset.x =
            dampSpeed > 0 ? xLerp.Update(perspectiveOffset.x, desiredOffset.x, dampSpeed) : desiredOffset.x;
    if (!lockVertical)
        perspectiveOffset.y =
            dampSpeed > 0 ? yLerp.Update(perspectiveOffset.y, desiredOffset.y, dampSpeed) : desiredOffset.y;
    SetProjection();
}

void GameCamera2D::MoveCameraInstant()
{
    TargetThePlayer();
    if (!haveSetOriginalPosition)
        ForceRecordOriginalPosition();
    if (target && (!lockHorizontal || !lockVertical))
    {
        SetDesired();
        // Passing the goal as both present and wanted value leaves the smoother no distance to
        // cover.
        if (!lockHorizontal)
            perspectiveOffset.x = xLerp.Update(desiredOffset.x, desiredOffset.x, dampSpeed);
        if (!lockVertical)
            perspectiveOffset.y = yLerp.Update(desiredOffset.y, desiredOffset.y, dampSpeed);
    }
    SetProjection();
}

// Needs a target, which both callers check. With an offset of 0, a freedom of 1 and the target at
// 3, the goal is 2 before the after-offset; inside the dead zone the previous goal is the starting
// point.
void GameCamera2D::SetDesired()
{
    const Vector2 o = GetOffsetForPosition(target->Position());
    const Vector2 c = perspectiveOffset;
    const Vector3 targetForward = TargetForward();
    const Ref<Engine::Transform> own = Transform();

    if (o.x < c.x - freedom.x)
        desiredOffset.x = o.x + freedom.x;
    else if (o.x > c.x + freedom.x)
        desiredOffset.x = o.x - freedom.x;
    // Added again each frame within the dead zone as well; scenes are tuned to it.
    desiredOffset.x += afterOffset.x;
    if (!Math::Approximately(directionInfluence.x, 0))
        desiredOffset.x += directionInfluence.x * Math::Dot(targetForward, own->Right());
    if (limitHorizontal)
        desiredOffset.x = ConstrainAxis(desiredOffset.x, constrainHorizontal);

    if (o.y < c.y - freedom.y)
        desiredOffset.y = o.y + freedom.y;
    else if (o.y > c.y + freedom.y)
        desiredOffset.y = o.y - freedom.y;
    desiredOffset.y += afterOffset.y;
    if (!Math::Approximately(directionInfluence.y, 0))
    {
        // A top-down camera's forward points into the ground, so its up axis is the one that lies
        // along the floor.
        const Vector3 along = SceneSettings::IsTopDown() ? own->Up() : own->Forward();
        desiredOffset.y += directionInfluence.y * Math::Dot(targetForward, along);
    }
    if (limitVertical)
        desiredOffset.y = ConstrainAxis(desiredOffset.y, constrainVertical);
}

Vector2 GameCamera2D::GetOffsetForPosition(Vector3 targetPosition)
{
    const Ref<Engine::Camera> camera = Camera();
    const Ref<Engine::Transform> own = Transform();
    const Vector3 p = own->Position();
    const bool orthographic = !camera || camera->orthographic;
    // At a near clip distance of 0.3 this is 93 - 299 × 0.3 = 3.3; the same 0.3 stands in when
    // there is no camera.
    const float k = offsetScaleBase - offsetScalePerNear * (camera ? camera->nearClipPlane : 0.3f);

    if (SceneSettings::IsTopDown())
    {
        if (orthographic)
            return {targetPosition.x - originalPosition.x, targetPosition.z - originalPosition.z};
        const float height = k * (targetPosition.y - p.y);
        // A target level with the camera has no place on its screen; keep the scroll as it is.
        if (height == 0)
            return perspectiveOffset;
        // A target below the camera makes `height` negative, and the minus sign restores the
        // direction: 10 below and 3.3 to the right gives -3.3 / -33 = 0.1.
        return {-(targetPosition.x - p.x) / height, -(targetPosition.z - p.z) / height};
    }

    if (orthographic)
    {
        const Vector3 turned =
            CameraTransform()->TransformDirection({targetPosition.x, targetPosition.y, -targetPosition.z});
        return {turned.x, turned.y};
    }
    const Vector3 d = targetPosition - p;
    const float depth = k * Math::Dot(d, own->Forward());
    if (depth == 0)
        return perspectiveOffset;
    // Dividing by depth makes far targets scroll the view less: 3.3 to the right at a distance of
    // 10 gives 0.1, at 20 half of that.
    return {Math::Dot(d, own->Right()) / depth, Math::Dot(d, own->Up()) / depth};
}

void GameCamera2D::SetProjection()
{
    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    const Vector2 s = GetSnapOffset();
    if (camera->orthographic)
    {
        const Ref<Engine::Transform> own = Transform();
        // Built from the original position, not the present one, so repeated calls do not add up:
        // original x 4 with offset 2 gives 6 every time.
        own->SetPosition(originalPosition + own->Right() * s.x + own->Up() * s.y);
        return;
    }
    camera->SetProjectionMatrix(AdvGame::SetVanishingPoint(*camera, s, false));
}

void GameCamera2D::Describe(TypeBuilder<GameCamera2D>& type)
{
    type.Base<CursorInfluenceCamera>()
        .Field("lockHorizontal", &GameCamera2D::lockHorizontal)
        .Field("lockVertical", &GameCamera2D::lockVertical)
        .Field("limitHorizontal", &GameCamera2D::limitHorizontal)
        .Field("limitVertical", &GameCamera2D::limitVertical)
        .Field("backgroundConstraint", &GameCamera2D::backgroundConstraint)
        .Field("constrainHorizontal", &GameCamera2D::constrainHorizontal)
        .Field("constrainVertical", &GameCamera2D::constrainVertical)
        .Field("freedom", &GameCamera2D::freedom)
        .Field("dampSpeed", &GameCamera2D::dampSpeed)
        .Field("directionInfluence", &GameCamera2D::directionInfluence)
        .Field("afterOffset", &GameCamera2D::afterOffset)
        .Field("doSnapping", &GameCamera2D::doSnapping)
        .Field("unitSnap", &GameCamera2D::unitSnap)
        .Field("perspectiveOffset", &GameCamera2D::perspectiveOffset)
        .Field("originalPosition", &GameCamera2D::originalPosition)
        .Field("desiredOffset", &GameCamera2D::desiredOffset)
        .Field("haveSetOriginalPosition", &GameCamera2D::haveSetOriginalPosition)
        .Field("lastOrthographicSize", &GameCamera2D::lastOrthographicSize);
}
ENGINE_REGISTER(GameCamera2D);

} // namespace Ovix
