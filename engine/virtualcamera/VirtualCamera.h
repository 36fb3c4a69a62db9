#pragma once

#include "engine/scene/Component.h"
#include "engine/virtualcamera/Lens.h"

namespace Engine
{

/// A pose and lens that a brain may give to the real camera. It draws nothing: among the enabled virtual cameras the
/// one of highest priority is live, and among equal priorities the one that was last enabled or moved to the top of its
/// priority's queue.
class VirtualCamera : public Component
{
public:
    int priority = 10;
    Lens lens;

    /// Makes this camera the first of those that share its priority.
    void MoveToTopOfPrioritySubqueue();
    /// Width over height of the view this camera is shown in: the brain's camera, else the main camera; 1 without one.
    float Aspect() const;

    /// The enabled virtual camera that a brain should show now, or absent when none is enabled.
    static Ref<VirtualCamera> Live();
    /// How many virtual cameras are enabled.
    static int Count();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<VirtualCamera>& type);

private:
    friend class CameraBrain;

    /// Rises with every enabling and every move to the top; breaks ties of priority.
    std::uint64_t activation = 0;
};

} // namespace Engine
