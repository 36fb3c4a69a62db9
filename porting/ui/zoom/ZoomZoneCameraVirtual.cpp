/*
 * Carries a zoom over one or two virtual cameras. SetTransition changes which of them is live and
 * current, and the size and transform calls act on the current one. SetOperateInstantly has to
 * come before SetTransition, which reads the flag.
 */
#include "porting/ui/zoom/ZoomZoneCameraVirtual.h"

#include "engine/virtualcamera/CameraBrain.h"
#include "engine/virtualcamera/VirtualCamera.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

namespace Kestrum
{

ZoomZoneCameraVirtual::ZoomZoneCameraVirtual(Ref<Engine::VirtualCamera> openedCam, Ref<Engine::VirtualCamera> closedCam,
                                             Ref<Engine::CameraBrain> brain)
    : _openedCam(openedCam), _closedCam(closedCam), _currentCam(openedCam), _brain(brain)
{}

void ZoomZoneCameraVirtual::Switch(const Ref<Engine::VirtualCamera>& camera, bool on)
{
    if (!camera)
        return;
    camera->SetEnabled(on);
    camera->GetGameObject()->SetActive(on);
}

void ZoomZoneCameraVirtual::SetOperateInstantly(bool instantly)
{
    _operateInstantly = instantly;
    if (IsForeign() || !_brain)
        return;
    _brain->customBlends = instantly ? ZoomZoneManager::BlendSettingsInstant() : ZoomZoneManager::BlendSettingsNormal();
}

void ZoomZoneCameraVirtual::SetEnabled(bool enabled)
{
    // A foreign camera belongs to the scene, so it may be switched on but never off.
    if (IsForeign() && !enabled)
        return;
    Switch(_currentCam, enabled);
}

void ZoomZoneCameraVirtual::SetTransition(ZoomZoneState state)
{
    if (state == ZoomZoneState::Opening)
    {
        if (IsForeign())
        {
            _currentCam = _openedCam;
            return;
        }
        if (_operateInstantly)
        {
            if (_brain)
                _brain->SetEnabled(false);
            SwitchToOpenedCamera();
            if (_brain)
                _brain->SetEnabled(true);
            return;
        }
        // The closed camera goes live now and the opened one at the end of the frame, so the brain
        // can cut to the first and then blend to the second. The task holds a shared pointer to
        // keep this adapter alive, so the adapter must itself be owned by a shared_ptr.
        Switch(_closedCam, true);
        if (const Ref<ZoomZoneManager> manager = ZoomZoneManager::Instance())
            manager->RestartTask(switchLater, SwitchToOpenedCameraFrameLater(shared_from_this()));
        return;
    }
    if (state == ZoomZoneState::Closing)
    {
        // A switch still waiting for the end of the frame would leave the opened camera live after this close.
        switchLater.Stop();
        if (IsForeign())
            return;
        Switch(_closedCam, true);
        // Acts on the current camera, so it must run before the closed one becomes current. From
        // then on the manager's movements land on the closed camera.
        SetEnabled(false);
        _currentCam = _closedCam;
    }
}

Task ZoomZoneCameraVirtual::SwitchToOpenedCameraFrameLater(std::shared_ptr<ZoomZoneCameraVirtual> self)
{
    co_await Engine::EndOfFrame();
    self->SwitchToOpenedCamera();
}

void ZoomZoneCameraVirtual::SwitchToOpenedCamera()
{
    Switch(_closedCam, false);
    // Set before SetEnabled, which switches whatever camera is current.
    _currentCam = _openedCam;
    SetEnabled(true);
}

float ZoomZoneCameraVirtual::Aspect() const
{
    return _currentCam ? _currentCam->Aspect() : 1;
}

float ZoomZoneCameraVirtual::OrthographicSize() const
{
    return _currentCam ? _currentCam->lens.orthographicSize : 0;
}

void ZoomZoneCameraVirtual::SetOrthographicSize(float size)
{
    if (_currentCam)
        _currentCam->lens.orthographicSize = size;
}

Ref<Transform> ZoomZoneCameraVirtual::GetTransform() const
{
    return _currentCam ? _currentCam->GetTransform() : Ref<Transform>();
}

} // namespace Kestrum
