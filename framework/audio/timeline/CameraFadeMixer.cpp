/*
 * Passes one clip's texture and weight to the main camera each time a frame is processed, and
 * releases that override when the graph stops.
 */
#include "framework/audio/timeline/CameraFadeMixer.h"

#include "framework/audio/timeline/CameraFadePlayableBehaviour.h"
#include "framework/audio/timeline/TimelineClips.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

Ref<Ovix::MainCamera> CameraFadeMixer::MainCamera() const
{
    return VaraZirizev::GetMainCamera();
}

void CameraFadeMixer::ProcessFrame(const Engine::FrameData& frame)
{
    const Ref<Ovix::MainCamera> mainCamera = MainCamera();
    if (!mainCamera)
        return;
    std::array<TimelineClips::Active<CameraFadePlayableBehaviour>, 2> active;
    const int count = TimelineClips::FirstTwoActive(frame, active);
    // Of two overlapping clips the second shows, at its own weight.
    ClipInfo shown;
    if (count > 0)
    {
        // With one active clip this reads entry 0, with two entry 1; the check on count keeps the
        // index from becoming -1.
        const TimelineClips::Active<CameraFadePlayableBehaviour>& clip = active[count - 1];
        shown = {clip.behaviour->overlayTexture, clip.input->weight, clip.input->localTime, clip.input->duration};
    }
    // Runs with no active clip too: a null texture at weight 0 then replaces what the last clip
    // set.
    mainCamera->SetTimelineFadeOverride(shown.overlayTexture, shown.weight);
}

void CameraFadeMixer::OnGraphStop(const Engine::FrameData&)
{
    if (const Ref<Ovix::MainCamera> mainCamera = MainCamera())
        mainCamera->ReleaseTimelineFadeOverride();
}

} // namespace Ovix
