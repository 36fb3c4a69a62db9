#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Engine
{
class VirtualCamera;
}

namespace Kestrum
{

/// Gives a virtual camera a new priority, enabling it and putting it first among its equals, so that the camera brain
/// blends to it when it is the highest.
class OvixVirtualCamera : public Ovix::Action
{
public:
    Ref<Engine::VirtualCamera> virtualCamera;
    int Priority = 0;

    OvixVirtualCamera();

    float Run() override;

    static void Describe(TypeBuilder<OvixVirtualCamera>& type);
};

} // namespace Kestrum
