/*
 * Slides a scenery layer by a scaled share of a driving offset, taken from the cursor or from the
 * main camera. Initialise records the resting local position, and UpdateOffset works from that
 * record on each call, so movement does not pile up from one call to the next. For each scrolling
 * axis it picks between a plain formula and an anchor on the backdrop's edge, then writes the
 * result to the local position. The layer registers with the state handler when enabled and
 * unregisters when disabled.
 */
#include "framework/camera/Parallax2D.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/GameCamera2D.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"

#include <algorithm>

namespace Ovix
{

void Parallax2D::Initialise()
{
    if (!_transform)
        _transform = GetTransform();
    // A later call takes the layer's current place, any parallax shift included, as the new
    // resting point.
    const Vector3 local = _transform->LocalPosition();
    xStart = xDesired = local.x;
    yStart = yDesired = local.y;
}

void Parallax2D::Awake()
{
    Initialise();
}

void Parallax2D::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Parallax2D>(this));
}

void Parallax2D::Start()
{
    // Repeats the registration of OnEnable, which does nothing while the hub has no state handler.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Parallax2D>(this));
}

void Parallax2D::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<Parallax2D>(this));
}

Vector2 Parallax2D::DrivingOffset()
{
    if (reactsTo == ParallaxReactsTo::Cursor)
    {
        // About +1 at the left or bottom edge, 0 at the centre and -1 at the right or top.
        const Rect area = OvixScreen::SafeArea();
        const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
        // The divisions below need a positive area, so an empty one counts as no offset, just like
        // missing input.
        if (!input || area.width <= 0 || area.height <= 0)
            return {};
        const Vector2 m = input->GetMousePosition();
        return {(1 - m.x) / (area.width * 0.5f) + 1, (1 - m.y) / (area.height * 0.5f) + 1};
    }

    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return {};
    // With a 2D camera attached whose own Camera is in perspective, that view's offset drives the
    // layer. Otherwise the main camera's world x and y do.
    if (const auto follow = mainCamera->attachedCamera().As<GameCamera2D>())
        if (const Ref<Engine::Camera> camera = follow->Camera(); camera && !camera->orthographic)
            return mainCamera->GetPerspectiveOffset();
    const Vector3 position = mainCamera->Transform()->Position();
    return {position.x, position.y};
}

bool Parallax2D::CanAnchor()
{
    // A missing main camera, or one without a Camera, fails in the same way as a perspective one.
    // Each failing call logs, so a layer anchored on both axes warns twice per update.
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<Engine::Camera> camera = mainCamera ? mainCamera->Camera() : Ref<Engine::Camera>{};
    if (camera && camera->orthographic)
        return true;
    Engine::Log::Warning(GetGameObject()->Name() +
                             " cannot use background for parallax constraint unless the Main Camera uses Orthographic "
                             "projection.",
                         this);
    return false;
}

float Parallax2D::HorizontalAnchor()
{
    // Passing this check proves that the main camera and its Camera exist, which is why they are
    // used below without a null test. UpdateOffset has already tested the backdrop.
    if (!CanAnchor())
        return 0;
    const Ref<Engine::Camera> camera = VaraZirizev::GetMainCamera()->Camera();
    const Bounds bounds = backgroundConstraint->GetBounds();
    if (horizontalConstraint == HorizontalParallaxConstraint::Left)
    {
        // The layer leaves the backdrop's edge only once the view's left edge is inside it. With
        // the backdrop's left at -10, the view's at -6, depth 0.5 and no xOffset, the result is
        // -10 + 4 * 0.5 = -8; with the view at -12 it stays -10.
        const float e = camera->ViewportToWorldPoint({0, 0, camera->nearClipPlane}).x;
        return xOffset + bounds.Min().x + std::max(e - bounds.Min().x, 0.0f) * depth;
    }
    // The mirror case: a right edge at 10 and a view edge at 6 with depth 0.5 give 10 - 4 * 0.5 =
    // 8.
    const float e = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane}).x;
    return xOffset + bounds.Max().x + std::min(e - bounds.Max().x, 0.0f) * depth;
}

float Parallax2D::VerticalAnchor()
{
    if (!CanAnchor())
        return 0;
    const Ref<Engine::Camera> camera = VaraZirizev::GetMainCamera()->Camera();
    const Bounds bounds = backgroundConstraint->GetBounds();
    if (verticalConstraint == VerticalParallaxConstraint::Bottom)
    {
        const float e = camera->ViewportToWorldPoint({1, 0, camera->nearClipPlane}).y;
        return yOffset + bounds.Min().y - std::max(e - bounds.Min().y, 0.0f) * depth;
    }
    const float e = camera->ViewportToWorldPoint({0, 1, camera->nearClipPlane}).y;
    return yOffset + bounds.Max().y - std::min(e - bounds.Max().y, 0.0f) * depth;
}

void Parallax2D::UpdateOffset()
{
    if (!_transform)
        _transform = GetTransform();
    perspectiveOffset = DrivingOffset();
    // std::clamp is undefined when its low bound exceeds its high one, so the ends are sorted
    // first: minX 5 with maxX -5 still means -5 to 5.
    if (limitX)
        perspectiveOffset.x = std::clamp(perspectiveOffset.x, std::min(minX, maxX), std::max(minX, maxX));
    if (limitY)
        perspectiveOffset.y = std::clamp(perspectiveOffset.y, std::min(minY, maxY), std::max(minY, maxY));

    // Cursor-driven layers are never anchored; their limits just clamp the offset.
    const bool anchored = reactsTo == ParallaxReactsTo::Camera && backgroundConstraint;
    xDesired = xStart;
    // For example, xStart 2, offset 4, depth 0.5 and xOffset 1 give 2 + 4 * 0.5 + 1 = 5. The
    // anchored form ignores both xStart and the clamped offset.
    if (xScroll)
        xDesired = limitX && anchored ? HorizontalAnchor() : xStart + perspectiveOffset.x * depth + xOffset;
    yDesired = yStart;
    if (yScroll)
        yDesired = limitY && anchored ? VerticalAnchor() : yStart + perspectiveOffset.y * depth + yOffset;

    if (!xScroll && !yScroll)
        return;
    // Read afresh so that z, and an axis that does not scroll, keep whatever value other code has
    // given them.
    const Vector3 local = _transform->LocalPosition();
    _transform->SetLocalPosition({xScroll ? xDesired : local.x, yScroll ? yDesired : local.y, local.z});
}

void Parallax2D::Describe(TypeBuilder<Parallax2D>& type)
{
    // The cached _transform is not listed; Initialise and UpdateOffset fetch it when it is empty.
    type.Field("depth", &Parallax2D::depth)
        .Field("xScroll", &Parallax2D::xScroll)
        .Field("yScroll", &Parallax2D::yScroll)
        .Field("xOffset", &Parallax2D::xOffset)
        .Field("yOffset", &Parallax2D::yOffset)
        .Field("limitX", &Parallax2D::limitX)
        .Field("minX", &Parallax2D::minX)
        .Field("maxX", &Parallax2D::maxX)
        .Field("limitY", &Parallax2D::limitY)
        .Field("minY", &Parallax2D::minY)
        .Field("maxY", &Parallax2D::maxY)
        .Field("reactsTo", &Parallax2D::reactsTo)
        .Field("xStart", &Parallax2D::xStart)
        .Field("yStart", &Parallax2D::yStart)
        .Field("xDesired", &Parallax2D::xDesired)
        .Field("yDesired", &Parallax2D::yDesired)
        .Field("perspectiveOffset", &Parallax2D::perspectiveOffset)
        .Field("horizontalConstraint", &Parallax2D::horizontalConstraint)
        .Field("verticalConstraint", &Parallax2D::verticalConstraint)
        .Field("backgroundConstraint", &Parallax2D::backgroundConstraint);
}
ENGINE_REGISTER(Parallax2D);

} // namespace Ovix
