#include "framework/audio/timeline/HeadTurnMixer.h"

#include "framework/audio/timeline/HeadTurnPlayableBehaviour.h"
#include "framework/audio/timeline/TimelineClips.h"
#include "framework/characters/Char.h"

namespace Ovix
{

namespace
{

HeadTurnMixer::ClipInfo Info(const TimelineClips::Active<HeadTurnPlayableBehaviour>& clip)
{
    return {clip.behaviour->headTurnTarget, clip.behaviour->headTurnOffset, clip.input->weight, clip.input->localTime,
            clip.input->duration};
}

} // namespace

void HeadTurnMixer::ProcessFrame(const Engine::FrameData& frame)
{
    if (!_character)
    {
        if (const Ref<GameObject> bound = frame.binding.As<GameObject>())
            _character = bound->GetComponent<Char>();
        else
            _character = frame.binding.As<Char>();
    }
    if (!_character)
        return;

    std::array<TimelineClips::Active<HeadTurnPlayableBehaviour>, 2> active;
    const int count = TimelineClips::FirstTwoActive(frame, active);
    ClipInfo shown;
    if (count == 2)
    {
        const ClipInfo a = Info(active[0]);
        const ClipInfo b = Info(active[1]);
        shown = b;
        shown.headTurnOffset = a.headTurnOffset * a.weight + b.headTurnOffset * b.weight;
    }
    else if (count == 1)
        // A single clip keeps its full offset while it eases.
        shown = Info(active[0]);
    // A character that cannot turn its head warns of it on the first frame with a target, and is then left alone.
    if (!_character->ikHeadTurning && shown.headTurnTarget)
    {
        if (warnedNoHeadTurning)
            return;
        warnedNoHeadTurning = true;
    }
    _character->SetTimelineHeadTurnOverride(shown.headTurnTarget, shown.headTurnOffset, shown.weight);
}

void HeadTurnMixer::OnGraphStop(const Engine::FrameData&)
{
    if (_character)
        _character->ReleaseTimelineHeadTurnOverride();
}

} // namespace Ovix
