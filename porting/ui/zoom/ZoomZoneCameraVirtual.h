#pragma once

#include "porting/ui/zoom/IZoomZoneCamera.h"

#include <memory>

namespace Engine
{
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Kestrum
{

/// Zooms through virtual cameras. With the scene's pair of zoom cameras it cuts to the closed one, which stands where
/// the view stood, and lets the brain blend to the opened one, which the manager animates; closing blends back. With
/// no closed camera it is foreign: it animates the scene's own live virtual camera and leaves it enabled.
class ZoomZoneCameraVirtual final : public IZoomZoneCamera, public std::enable_shared_from_this<ZoomZoneCameraVirtual>
{
public:
    ZoomZoneCameraVirtual(Ref<Engine::VirtualCamera> openedCam, Ref<Engine::VirtualCamera> closedCam,
                          Ref<Engine::CameraBrain> brain);

    bool IsForeign() const { return !_closedCam; }
    Ref<Engine::VirtualCamera> CurrentCamera() const { return _currentCam; }

    void SetTransition(ZoomZoneState state) override;
    void SetOperateInstantly(bool instantly) override;
    void SetEnabled(bool enabled) override;
    float Aspect() const override;
    float OrthographicSize() const override;
    void SetOrthographicSize(float size) override;
    Ref<Transform> GetTransform() const override;

private:
    static Task SwitchToOpenedCameraFrameLater(std::shared_ptr<ZoomZoneCameraVirtual> self);
    static void Switch(const Ref<Engine::VirtualCamera>& camera, bool on);
    void SwitchToOpenedCamera();

    Ref<Engine::VirtualCamera> _openedCam;
    Ref<Engine::VirtualCamera> _closedCam;
    Ref<Engine::VirtualCamera> _currentCam;
    Ref<Engine::CameraBrain> _brain;
    bool _operateInstantly = false;
    TaskHandle switchLater;
};

} // namespace Kestrum
