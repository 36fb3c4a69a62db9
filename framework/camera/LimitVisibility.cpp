/*
 * Compares the main camera's attached camera, and the one it is blending away from, with a list,
 * and switches renderers and a video player to suit. Awake caches the components, Start makes the
 * first comparison and _Update repeats it. Both refresh activeCamera and transitionCamera before
 * UpdateVisibility reads them. With an empty list or no main camera, visibility is left as it
 * stands.
 */
#include "framework/camera/LimitVisibility.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

void LimitVisibility::Awake()
{
    _renderer = GetComponent<Engine::Renderer>();
    if (!_renderer)
        spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    if (affectChildren)
    {
        childRenderers = GetComponentsInChildren<Engine::Renderer>(true);
        childSprites = GetComponentsInChildren<Engine::SpriteRenderer>(true);
    }
    videoPlayer = GetComponent<Engine::VideoPlayer>();
}

void LimitVisibility::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<LimitVisibility>(this));
}

// Registers again in case no state handler could be found in OnEnable. Upgrade must run before the
// empty-list check, or an object with only limitToCamera set would stop there.
void LimitVisibility::Start()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<LimitVisibility>(this));
    Upgrade();

    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (limitToCameras.empty() || !mainCamera)
        return;
    TakeCameras();
    // Set whatever `isVisible` holds, as it starts false: an object that starts locked off must be hidden too.
    if (isLockedOff)
    {
        SetVisibility(false);
        return;
    }
    UpdateVisibility();
}

void LimitVisibility::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<LimitVisibility>(this));
}

// Skips a camera already listed, then clears the single field, so a second call changes nothing.
void LimitVisibility::Upgrade()
{
    if (!limitToCamera)
        return;
    if (std::find(limitToCameras.begin(), limitToCameras.end(), limitToCamera) == limitToCameras.end())
        limitToCameras.push_back(limitToCamera);
    limitToCamera = {};
}

// Callers must have checked that a main camera exists, as it is used here without a test.
void LimitVisibility::TakeCameras()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    activeCamera = mainCamera->attachedCamera();
    transitionCamera = mainCamera->GetTransitionFromCamera();
}

void LimitVisibility::UpdateVisibility()
{
    const auto listed = [this](const Ref<_Camera>& camera) {
        return camera && std::find(limitToCameras.begin(), limitToCameras.end(), camera) != limitToCameras.end();
    };
    // While blending from A to B with only A listed, the object stays visible until the blend
    // ends; negateEffect turns that round.
    const bool visible = listed(activeCamera) || listed(transitionCamera);
    SetVisibility(negateEffect ? !visible : visible);
}

void LimitVisibility::_Update()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (limitToCameras.empty() || !mainCamera)
        return;
    TakeCameras();
    if (isLockedOff)
    {
        // Tested so that the renderers are written once after locking, not on every frame.
        if (isVisible)
            SetVisibility(false);
        return;
    }
    // Runs each frame even if the cameras are unchanged, so a renderer switched elsewhere is set
    // back.
    UpdateVisibility();
}

void LimitVisibility::SetVisibility(bool state)
{
    if (_renderer)
        _renderer->SetEnabled(state);
    else if (spriteRenderer)
        spriteRenderer->SetEnabled(state);
    if (affectChildren)
    {
        for (const Ref<Engine::Renderer>& renderer : childRenderers)
            if (renderer)
                renderer->SetEnabled(state);
        for (const Ref<Engine::SpriteRenderer>& sprite : childSprites)
            if (sprite)
                sprite->SetEnabled(state);
    }
    if (videoPlayer)
        videoPlayer->targetCameraAlpha = state ? 1.0f : 0.0f;
    isVisible = state;
}

void LimitVisibility::Describe(TypeBuilder<LimitVisibility>& type)
{
    type.Field("limitToCamera", &LimitVisibility::limitToCamera)
        .Field("limitToCameras", &LimitVisibility::limitToCameras)
        .Field("affectChildren", &LimitVisibility::affectChildren)
        .Field("negateEffect", &LimitVisibility::negateEffect)
        .Field("isLockedOff", &LimitVisibility::isLockedOff)
        .Field("isVisible", &LimitVisibility::isVisible)
        .Field("activeCamera", &LimitVisibility::activeCamera)
        .Field("transitionCamera", &LimitVisibility::transitionCamera);
}
ENGINE_REGISTER(LimitVisibility);

} // namespace Ovix
