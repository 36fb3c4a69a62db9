/*
 * Drives a real camera from the live virtual camera. Once a frame the phase hook walks the enabled
 * brains; each picks the live camera, starts or advances a blend, works out the pose and lens to
 * show and writes them to its object's transform and camera. The blend's state stays in the brain
 * between frames, and disabling the brain ends the blend.
 */
#include "engine/virtualcamera/CameraBrain.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Transform.h"
#include "engine/virtualcamera/BlenderSettings.h"
#include "engine/virtualcamera/VirtualCamera.h"

namespace Engine
{

namespace
{

RunLocal<Registry<CameraBrain>> brains;

void UpdateBrains()
{
    for (Ref<CameraBrain> brain : *brains)
        brain->ManualUpdate();
}

const PhaseHook brainHook(Phase::VirtualCameras, &UpdateBrains);

} // namespace

bool CameraBrain::IsBlending() const
{
    return blending;
}

Ref<Camera> CameraBrain::OutputCamera() const
{
    return GetComponent<Camera>();
}

const Registry<CameraBrain>& CameraBrain::All()
{
    return *brains;
}

void CameraBrain::ManualUpdate()
{
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    if (!live)
        return;
    if (live != active)
    {
        // Taken before the fields below change, because CurrentState reads them.
        const State shown = active || blending ? CurrentState() : StateOf(*live);
        const VirtualCamera* previous = active.Get();
        // With no previous camera there is nothing to blend from, so the first view is a cut.
        blend = previous ? BlendFor(previous, *live) : BlendDefinition{BlendDefinition::Style::Cut, 0};
        // A blend interrupted midway starts from the mixed pose frozen in fromState, as no single
        // camera holds that pose.
        blendFrom = blending ? Ref<VirtualCamera>() : active;
        fromState = shown;
        // A blend still shows the old view in this frame, as its weight at 0 seconds is 0.
        blendElapsed = 0;
        blending = !blend.IsCut();
        active = live;
    }
    else if (blending)
    {
        blendElapsed += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // At the full time blending ends before the pose is worked out, so this frame shows the
        // target exactly.
        if (blendElapsed >= blend.time)
            blending = false;
    }
    Apply(CurrentState());
}

CameraBrain::State CameraBrain::CurrentState()
{
    State target = StateOf(*active);
    if (!blending)
        return target;
    // A camera blended from keeps moving while it exists; once it is gone its last pose stands in.
    if (blendFrom)
        fromState = StateOf(*blendFrom);
    const float w = blend.Weight(blendElapsed);
    return {Math::Lerp(fromState.position, target.position, w), Math::Slerp(fromState.rotation, target.rotation, w),
            Lens::Lerp(fromState.lens, target.lens, w)};
}

CameraBrain::State CameraBrain::StateOf(const VirtualCamera& camera)
{
    const Ref<Transform> transform = camera.GetTransform();
    return {transform->Position(), transform->Rotation(), camera.lens};
}

BlendDefinition CameraBrain::BlendFor(const VirtualCamera* from, const VirtualCamera& to) const
{
    if (customBlends)
        if (auto found = customBlends->Find(from ? std::string_view(from->Name()) : "", to.Name()))
            return *found;
    return defaultBlend;
}

void CameraBrain::Apply(const State& state) const
{
    // Without a camera on the object its transform is left alone too.
    const Ref<Camera> camera = OutputCamera();
    if (!camera)
        return;
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition(state.position);
    transform->SetRotation(state.rotation);
    state.lens.ApplyTo(*camera);
}

void CameraBrain::OnEnable()
{
    brains->Add(this);
}

void CameraBrain::OnDisable()
{
    brains->Remove(this);
    // Coming back, the brain cuts to whatever is live then rather than blending from a view long gone.
    active = {};
    blendFrom = {};
    blending = false;
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type)
{
    type.Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("customBlends", &CameraBrain::customBlends)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}
ENGINE_REGISTER(CameraBrain);

} // namespace Engine
