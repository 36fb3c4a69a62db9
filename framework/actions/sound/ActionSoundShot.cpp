/*
 * Plays a clip once at a point in space and, when asked, holds the action list for the clip's
 * length. AssignValues settles the origin and the clip from the parameters, and Run and Skip then
 * work from those results. After a wait Run is called a second time, and isRunning tells the two
 * calls apart.
 */
#include "framework/actions/sound/ActionSoundShot.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"

namespace Ovix
{

ActionSoundShot::ActionSoundShot()
    : Action(ActionCategory::Sound, "Play one-shot", "Plays a sound clip once, at a point or at the camera.")
{}

void ActionSoundShot::AssignValues(const ParameterList* parameters)
{
    runtimeOrigin = AssignFile(parameters, parameterID, constantID, origin);
    audioClip = AssignObject<Engine::AudioClip>(parameters, audioClipParameterID, audioClip);
}

float ActionSoundShot::Run()
{
    // A set isRunning means the clip's length has been waited out, so the action ends without
    // playing the clip again.
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    if (!audioClip)
        return 0;
    // Falls back from the origin to the main camera, and to the zero point when there is neither.
    Vector3 position{};
    if (runtimeOrigin)
        position = runtimeOrigin->Position();
    else if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        position = mainCamera->GetTransform()->Position();
    Engine::AudioSource::PlayClipAtPoint(audioClip, position, Options::GetSFXVolume());
    if (!willWait)
        return 0;
    isRunning = true;
    return audioClip->Length();
}

void ActionSoundShot::Skip()
{
    if (!audioClip)
        return;
    // Run keeps no handle to the source it started, so the source is looked up by its clip. The
    // search ends at the first match, so one call stops at most one source.
    for (const Ref<Engine::AudioSource>& source : Engine::FindObjectsOfType<Engine::AudioSource>())
        if (source->IsClipAtPoint() && source->Clip() == audioClip && source->IsPlaying())
        {
            source->Stop();
            return;
        }
}

std::shared_ptr<ActionSoundShot> ActionSoundShot::CreateNew(Ref<Engine::AudioClip> clipToPlay, Ref<Transform> origin,
                                                            bool waitUntilFinish)
{
    auto action = std::make_shared<ActionSoundShot>();
    action->audioClip = clipToPlay;
    action->origin = origin;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionSoundShot::Describe(TypeBuilder<ActionSoundShot>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionSoundShot::constantID)
        .Field("parameterID", &ActionSoundShot::parameterID)
        .Field("origin", &ActionSoundShot::origin)
        .Field("audioClip", &ActionSoundShot::audioClip)
        .Field("audioClipParameterID", &ActionSoundShot::audioClipParameterID)
        .Field("runtimeOrigin", &ActionSoundShot::runtimeOrigin);
}
ENGINE_REGISTER(ActionSoundShot);

} // namespace Ovix
