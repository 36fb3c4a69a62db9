#include "framework/camera/MainCamera.h"

#include "engine/core/Random.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

/// A running shake never fades to nothing before its time is up.
constexpr float leastRunningIntensity = 0.001f;
/// Tilt per unit of intensity, in degrees.
constexpr float tiltFactor = 0.2f;
/// Displacement per unit of intensity, in world units.
constexpr float displacementFactor = 0.5f;

void AnnounceShake(float intensity, float duration)
{
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnShakeCamera(intensity, duration);
}

} // namespace

void MainCamera::Shake(float intensity, float duration, CameraShakeEffect effect, const AnimationCurve* curve)
{
    shakeCurve = curve ? *curve : AnimationCurve();
    shakePosition = {};
    shakeRotation = {};
    shakeEffect = effect;
    shakeDuration = duration;
    shakeStartTime = Time::Elapsed();
    shakeIntensity = shakeStartIntensity = intensity;
    AnnounceShake(intensity, duration);
}

void MainCamera::StopShaking()
{
    shakeIntensity = 0;
    shakePosition = {};
    shakeRotation = {};
    AnnounceShake(0, 0);
}

void MainCamera::UpdateShake()
{
    if (shakeIntensity < 0)
    {
        StopShaking();
        return;
    }
    if (shakeIntensity == 0)
        return;

    const float i = shakeIntensity;
    if (shakeEffect != CameraShakeEffect::Rotate)
        shakePosition = Engine::Random::InsideUnitSphere() * i * displacementFactor;
    if (shakeEffect != CameraShakeEffect::Translate)
        shakeRotation =
            Vector3(Engine::Random::Range(-i, i), Engine::Random::Range(-i, i), Engine::Random::Range(-i, i)) *
            tiltFactor;

    // A shake of no duration lasts one frame.
    const float t = shakeDuration > 0 ? (Time::Elapsed() - shakeStartTime) / shakeDuration : 1;
    if (t >= 1)
        shakeIntensity = 0;
    else
    {
        const float faded = !shakeCurve.keys.empty() ? shakeStartIntensity * shakeCurve.Evaluate(t)
                                                     : AdvGame::Lerp(shakeStartIntensity, 0, t);
        shakeIntensity = std::max(faded, leastRunningIntensity);
    }

    // Only what the effect shakes is touched: a trip through Euler angles would nudge an unshaken rotation.
    if (shakeEffect != CameraShakeEffect::Rotate)
        Transform()->SetPosition(Transform()->Position() + shakePosition);
    if (shakeEffect != CameraShakeEffect::Translate)
        Transform()->SetLocalEulerAngles(Transform()->LocalEulerAngles() + shakeRotation);
}

} // namespace Ovix
