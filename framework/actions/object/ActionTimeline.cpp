/*
 * Drives a timeline director: it can swap the timeline, bind scene objects to tracks by name, and
 * then play or stop. AssignValues must find the director first, since Run and Skip do nothing
 * without one. A waiting play takes two calls of Run, with isRunning marking the time between them
 * and the main camera off if so asked. Skip can stand in for either call, so it has to leave the
 * camera and isRunning as a finished run would.
 */
#include "framework/actions/object/ActionTimeline.h"

#include "framework/camera/MainCamera.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"

#include "engine/timeline/Director.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackAsset.h"

namespace Ovix
{

void ActionTimeline::BindingData::Describe(TypeBuilder<BindingData>& type)
{
    type.Field("track", &BindingData::track)
        .Field("sceneObject", &BindingData::sceneObject)
        .Field("constantID", &BindingData::constantID);
}

ActionTimeline::ActionTimeline()
    : Action(ActionCategory::Engine, "Control Timeline", "Plays or stops a cutscene timeline, and may wait for it.")
{}

void ActionTimeline::AssignValues(const ParameterList* parameters)
{
    runtimeDirector = AssignFile<Engine::Director>(parameters, directorParameterID, 0, director);
}

float ActionTimeline::Run()
{
    // This is the call after the wait. It undoes what the first call set up and starts nothing,
    // and clearing isRunning lets the action play again later.
    if (isRunning)
    {
        SetCameraEnabled(true);
        isRunning = false;
        return 0;
    }
    if (!runtimeDirector)
        return 0;
    // Preparing may stop the director or change its timeline, so it must come before the time is
    // set and the duration is read. It happens for Stop as well as for Play.
    PrepareDirector();

    if (method == ActionDirectorMethod::Stop)
    {
        StopDirector();
        return 0;
    }
    // Without a restart the director plays on from its present time.
    if (restart)
        runtimeDirector->SetTime(0);
    runtimeDirector->Play();
    // Leaving here means that a play which is not waited for never switches the camera off.
    if (!willWait)
        return 0;
    // A timeline of 10 seconds that goes on from 4 gives a wait of 6.
    const float remaining = static_cast<float>(runtimeDirector->Duration() - runtimeDirector->Time());
    // Nothing left to wait for would leave the camera off, with no second call to switch it back on.
    if (remaining <= 0)
        return 0;
    if (disableCamera)
        SetCameraEnabled(false);
    // Set only when a wait is really returned, because the next Run takes it as the sign that the
    // wait is over.
    isRunning = true;
    return remaining;
}

void ActionTimeline::Skip()
{
    if (!runtimeDirector)
        return;
    // During a wait Run has already done this. Doing it again could bind the tracks anew and stop
    // the director in the middle of its play.
    if (!isRunning)
        PrepareDirector();
    isRunning = false;
    if (method == ActionDirectorMethod::Stop)
    {
        StopDirector();
        return;
    }
    runtimeDirector->JumpToEnd();
    // A skip during the wait comes instead of the second call, which would have switched the camera back on.
    if (disableCamera)
        SetCameraEnabled(true);
}

void ActionTimeline::StopDirector()
{
    // For the Stop method, disableCamera means that the camera is to be switched back on.
    if (disableCamera)
        SetCameraEnabled(true);
    // A pause leaves the time where it is, so a later play without restart can go on from there. A
    // full stop first moves the time to the end.
    if (pause)
        runtimeDirector->Pause();
    else
    {
        runtimeDirector->SetTime(runtimeDirector->Duration());
        runtimeDirector->Stop();
    }
}

void ActionTimeline::PrepareDirector()
{
    // A director that already holds this timeline is not stopped, and an empty newTimeline leaves
    // the director's own in place.
    if (newTimeline && newTimeline != runtimeDirector->playableAsset)
    {
        runtimeDirector->Stop();
        runtimeDirector->playableAsset = newTimeline;
    }
    if (!updateBindings || !runtimeDirector->playableAsset)
        return;
    const Engine::TimelineAsset& timeline = *runtimeDirector->playableAsset;
    bool changed = false;
    for (const BindingData& binding : newBindings)
    {
        int index = -1;
        // The search does not end at the first match, so the last track of that name is bound:
        // with tracks "A", "B", "A", the name "A" gives 2. Empty track slots are passed over.
        for (int track = 0; track < timeline.TrackCount(); ++track)
            if (timeline.tracks[track] && timeline.tracks[track]->name == binding.track)
                index = track;
        if (index < 0)
        {
            OvixDebug::LogWarning("Control Timeline: " + timeline.Name() + " has no track named \"" + binding.track +
                                  "\" to bind");
            continue;
        }
        runtimeDirector->SetGenericBinding(index, AssignFile(binding.constantID, binding.sceneObject));
        changed = true;
    }
    // The tracks take their objects when the graph is built.
    if (changed)
        runtimeDirector->Stop();
}

void ActionTimeline::SetCameraEnabled(bool enabled) const
{
    // An action without this option never touches the main camera, so callers need not test the
    // flag themselves.
    if (!disableCamera)
        return;
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return;
    if (enabled)
        mainCamera->Enable();
    else
        mainCamera->Disable();
}

std::shared_ptr<ActionTimeline> ActionTimeline::CreateNew_Play(Ref<Engine::Director> director,
                                                               Ref<Engine::TimelineAsset> timelineAsset,
                                                               bool playFromBeginning, bool disableOvixCamera,
                                                               bool waitUntilFinish)
{
    auto action = std::make_shared<ActionTimeline>();
    action->director = director;
    action->newTimeline = timelineAsset;
    action->method = ActionDirectorMethod::Play;
    action->restart = playFromBeginning;
    action->disableCamera = disableOvixCamera;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionTimeline> ActionTimeline::CreateNew_Stop(Ref<Engine::Director> director, bool pauseTimeline,
                                                               bool enableOvixCamera)
{
    auto action = std::make_shared<ActionTimeline>();
    action->director = director;
    action->method = ActionDirectorMethod::Stop;
    action->pause = pauseTimeline;
    // One flag serves both methods: Play turns the camera off for the wait, and Stop turns it on.
    action->disableCamera = enableOvixCamera;
    return action;
}

void ActionTimeline::Describe(TypeBuilder<ActionTimeline>& type)
{
    type.Base<Action>()
        .Field("disableCamera", &ActionTimeline::disableCamera)
        .Field("director", &ActionTimeline::director)
        .Field("newTimeline", &ActionTimeline::newTimeline)
        .Field("directorParameterID", &ActionTimeline::directorParameterID)
        .Field("method", &ActionTimeline::method)
        .Field("restart", &ActionTimeline::restart)
        .Field("pause", &ActionTimeline::pause)
        .Field("updateBindings", &ActionTimeline::updateBindings)
        .Field("newBindings", &ActionTimeline::newBindings);
}
ENGINE_REGISTER(ActionTimeline);

} // namespace Ovix
