/*
 * Each frame picks up to two active clips, orders them into a `from` and a `to` camera with one
 * weight, and hands that blend to the main camera as a timeline override. The same result then
 * drives the switch events and the optional lasting camera change. The flags for both come from
 * the clip behaviours, and lastFrameCamera carries the last report between frames. Stopping the
 * graph releases the override.
 */
#include "framework/audio/timeline/MainCameraMixer.h"

#include "framework/audio/timeline/MainCameraPlayableBehaviour.h"
#include "framework/audio/timeline/TimelineClips.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

MainCameraMixer::ClipInfo Info(const TimelineClips::Active<MainCameraPlayableBehaviour>& clip)
{
    return {clip.behaviour->gameCamera, clip.input->weight, clip.behaviour->shakeIntensity, clip.input->localTime,
            clip.input->duration};
}

void ReportSwitch(Ref<_Camera> from, Ref<_Camera> to)
{
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnSwitchCamera(from, to, 0);
}

} // namespace

Ref<Ovix::MainCamera> MainCameraMixer::MainCamera() const
{
    return VaraZirizev::GetMainCamera();
}

void MainCameraMixer::ProcessFrame(const Engine::FrameData& frame)
{
    const Ref<Ovix::MainCamera> mainCamera = MainCamera();
    if (!mainCamera)
        return;
    // The flags are read from every clip, active or not, and the last one wins; the track gives
    // all its shots the same values.
    for (const Engine::PlayableInput& input : frame.inputs)
        if (const auto* clip = dynamic_cast<const MainCameraPlayableBehaviour*>(input.behaviour))
        {
            callCustomEvents = clip->callCustomEvents;
            setsCameraAfterRunning = clip->setsCameraAfterRunning;
        }

    std::array<TimelineClips::Active<MainCameraPlayableBehaviour>, 2> active;
    const int count = TimelineClips::FirstTwoActive(frame, active);
    ClipInfo from;
    ClipInfo to;
    float weight = 0;
    bool reachesTo = false;
    Ref<_Camera> target;
    if (count == 2)
    {
        const ClipInfo a = Info(active[0]);
        const ClipInfo b = Info(active[1]);
        // The clip with the greater local time becomes `to`, a tie going to the longer one. Either
        // way b's share is b.weight: at 0.3 the other branch makes a the `to` camera with weight
        // 0.7.
        if (b.localTime > a.localTime || (b.localTime == a.localTime && b.duration >= a.duration))
        {
            from = a;
            to = b;
            weight = b.weight;
            reachesTo = true;
        }
        else
        {
            from = b;
            to = a;
            weight = 1 - b.weight;
        }
        target = b.camera;
    }
    else if (count == 1)
    {
        to = Info(active[0]);
        weight = to.weight;
        // A lone clip easing out in its second half no longer counts as reached: at local time 3.5
        // of 4 with weight 0.5 the target stays empty, so the attached camera is reported instead.
        reachesTo = to.weight >= 1 || to.localTime < to.duration / 2;
        if (reachesTo)
            target = to.camera;
    }

    const float shake = to.shakeIntensity * weight + from.shakeIntensity * (1 - weight);
    mainCamera->SetTimelineOverride(from.camera, to.camera, weight, shake);

    if (callCustomEvents)
    {
        const Ref<_Camera> switchedTo = target ? target : mainCamera->attachedCamera();
        if (switchedTo != lastFrameCamera)
        {
            ReportSwitch(lastFrameCamera, switchedTo);
            lastFrameCamera = switchedTo;
        }
    }
    if (setsCameraAfterRunning && weight >= 1 && reachesTo && to.camera && to.camera != mainCamera->attachedCamera())
        mainCamera->SetGameCamera(to.camera, 0, MoveMethod::Linear, nullptr, false, true);
}

void MainCameraMixer::OnGraphStop(const Engine::FrameData&)
{
    const Ref<Ovix::MainCamera> mainCamera = MainCamera();
    if (!mainCamera)
        return;
    // Cleared so that frames after a restart report their first camera again.
    lastFrameCamera = {};
    mainCamera->ReleaseTimelineOverride();
    if (callCustomEvents && mainCamera->attachedCamera())
        ReportSwitch({}, mainCamera->attachedCamera());
}

} // namespace Ovix
