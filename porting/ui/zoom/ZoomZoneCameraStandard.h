#pragma once

#include "porting/ui/zoom/IZoomZoneCamera.h"

namespace Engine
{
class Camera;
}

namespace Kestrum
{

/// Zooms the main engine camera itself, for scenes without virtual cameras. Transitions mean nothing to it.
class ZoomZoneCameraStandard final : public IZoomZoneCamera
{
public:
    explicit ZoomZoneCameraStandard(Ref<Engine::Camera> camera) : _cam(camera) {}

    void SetCamera(Ref<Engine::Camera> camera) { _cam = camera; }

    void SetTransition(ZoomZoneState) override {}
    void SetOperateInstantly(bool) override {}
    void SetEnabled(bool) override {}
    float Aspect() const override;
    float OrthographicSize() const override;
    void SetOrthographicSize(float size) override;
    Ref<Transform> GetTransform() const override;

private:
    Ref<Engine::Camera> _cam;
};

} // namespace Kestrum
