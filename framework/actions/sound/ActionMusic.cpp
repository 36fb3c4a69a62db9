/*
 * Binds the shared soundtrack action to the music tracks. The base class reaches the music object
 * through Channel, after FindChannel has fetched it, and the CreateNew methods leave building the
 * action to the base class's templates.
 */
#include "framework/actions/sound/ActionMusic.h"

#include "framework/audio/Music.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionMusic::ActionMusic()
    : ActionSoundtrack(ActionCategory::Sound, "Play music", "Plays, crossfades, stops or resumes music tracks.")
{}

Ref<Soundtrack> ActionMusic::Channel() const
{
    // Converting to the base Soundtrack reference needs the full Music type, hence the include of
    // Music.h.
    return music;
}

void ActionMusic::FindChannel()
{
    // Until this has run, Channel returns whatever was set in the field, or an empty reference.
    music = VaraZirizev::GetMusic();
}

std::shared_ptr<ActionMusic> ActionMusic::CreateNew_Play(int trackID, bool loop, bool addToQueue, float transitionTime,
                                                         bool doCrossfade, bool waitUntilFinish)
{
    return MakePlay<ActionMusic>(trackID, loop, addToQueue, transitionTime, doCrossfade, waitUntilFinish);
}

std::shared_ptr<ActionMusic> ActionMusic::CreateNew_Stop(float transitionTime, bool waitUntilFinish)
{
    // Takes no track, since stopping is not tied to a track ID.
    return MakeStop<ActionMusic>(transitionTime, waitUntilFinish);
}

std::shared_ptr<ActionMusic> ActionMusic::CreateNew_ResumeLastTrack(float transitionTime, bool doRestart,
                                                                    bool waitUntilFinish)
{
    return MakeResume<ActionMusic>(transitionTime, doRestart, waitUntilFinish);
}

void ActionMusic::Describe(TypeBuilder<ActionMusic>& type)
{
    type.Base<ActionSoundtrack>().Field("music", &ActionMusic::music);
}
ENGINE_REGISTER(ActionMusic);

} // namespace Ovix
