#pragma once

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/scene/Component.h"
#include "engine/virtualcamera/BlendDefinition.h"
#include "engine/virtualcamera/Lens.h"

namespace Engine
{

class BlenderSettings;
class Camera;
class VirtualCamera;

/// Sits on an object with a Camera and gives that camera the pose and lens of the live virtual camera, blending when
/// the live camera changes. Brains run after every LateUpdate, so they overwrite what a camera script set in its late
/// step. Without an enabled virtual camera the camera is left alone.
class CameraBrain : public Component
{
public:
    /// Used when the custom table has no row for a change.
    BlendDefinition defaultBlend;
    /// Consulted first for every change of camera; may be absent.
    Ref<BlenderSettings> customBlends;
    /// Blends in real time rather than scaled game time.
    bool ignoreTimeScale = false;

    /// The camera shown, or blended to; absent before the first frame with a virtual camera.
    Ref<VirtualCamera> ActiveVirtualCamera() const { return active; }
    bool IsBlending() const;
    /// The camera this brain drives: the one on its object.
    Ref<Camera> OutputCamera() const;

    /// Picks the live camera and moves the output; the engine calls it once a frame for each enabled brain.
    void ManualUpdate();

    /// The enabled brains, in the order in which they were enabled.
    static const Registry<CameraBrain>& All();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<CameraBrain>& type);

private:
    struct State
    {
        Vector3 position{0};
        Quaternion rotation = Math::identity;
        Lens lens;
    };

    static State StateOf(const VirtualCamera& camera);
    /// The pose shown this frame: the active camera's, or the blend towards it.
    State CurrentState();
    BlendDefinition BlendFor(const VirtualCamera* from, const VirtualCamera& to) const;
    void Apply(const State& state) const;

    Ref<VirtualCamera> active;
    /// The camera blended from, kept live while it exists; `fromState` is its last pose, used once it is gone.
    Ref<VirtualCamera> blendFrom;
    State fromState;
    BlendDefinition blend;
    float blendElapsed = 0;
    bool blending = false;
};

} // namespace Engine
