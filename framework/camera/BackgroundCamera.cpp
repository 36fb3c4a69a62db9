/*
 * Sets up the camera that draws the backdrop, limiting it to the layer named in the settings and
 * giving it the main camera's viewport. Instance caches the component it finds and sets the
 * culling mask there and then, so a caller can use the camera before it wakes. Waking sets the
 * near plane, viewport and mask again, and the state handler is told when the camera is enabled
 * and disabled.
 */
#include "framework/camera/BackgroundCamera.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/camera/BackgroundImageUI.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

Engine::RunLocal<Ref<BackgroundCamera>> instance;

constexpr float nearClip = 0.01f;

} // namespace

Ref<BackgroundCamera> BackgroundCamera::Instance()
{
    if (*instance)
        return *instance;
    *instance = Engine::FindObjectOfType<BackgroundCamera>();
    // Runs only on the call that finds the camera; later calls return above, and a failed search
    // is repeated next time.
    if (*instance)
        (*instance)->SetCameraLayer();
    return *instance;
}

Ref<Engine::Camera> BackgroundCamera::GetCamera()
{
    if (!_camera)
        _camera = GetComponent<Engine::Camera>();
    return _camera;
}

void BackgroundCamera::UpdateRect()
{
    const Ref<Engine::Camera> main = VaraZirizev::CameraMain();
    if (const Ref<Engine::Camera> camera = GetCamera(); camera && main)
        camera->rect = main->rect;
}

void BackgroundCamera::Awake()
{
    // The backdrop's picture lies just in front of the camera, nearer than the usual near plane.
    if (const Ref<Engine::Camera> camera = GetCamera())
        camera->nearClipPlane = nearClip;
    UpdateRect();
    SetCameraLayer();
}

void BackgroundCamera::SetCameraLayer()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
    {
        Engine::Log::Warning("A Settings Manager is required for this camera type", this);
        return;
    }
    const int layer = Engine::Layers::NameToLayer(settings->backgroundImageLayer);
    // No mask can be made from a negative index, so the camera keeps the one it had.
    if (layer < 0)
    {
        Engine::Log::Warning(BackgroundImageUI::MissingLayerWarning(settings->backgroundImageLayer), this);
        return;
    }
    if (const Ref<Engine::Camera> camera = GetCamera())
        camera->cullingMask = LayerMask::Of(layer);
}

void BackgroundCamera::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<BackgroundCamera>(this));
}

// When OnEnable found no state handler, this is the call that registers the camera.
void BackgroundCamera::Start()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<BackgroundCamera>(this));
}

void BackgroundCamera::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<BackgroundCamera>(this));
}

void BackgroundCamera::Describe(TypeBuilder<BackgroundCamera>&) {}
ENGINE_REGISTER(BackgroundCamera);

} // namespace Ovix
