#pragma once

#include "porting/actions/LipSyncEyesAction.h"

namespace Kestrum
{

/// Sets or clears what a character's eyes look at.
class Eyes_Look : public LipSyncEyesAction
{
public:
    /// None clears the target.
    Ref<Transform> lookTarget;

    Eyes_Look();

    static void Describe(TypeBuilder<Eyes_Look>& type);

protected:
    void Apply(Engine::EyesController& controller) override;
};

} // namespace Kestrum
