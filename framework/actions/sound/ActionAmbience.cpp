/*
 * Binds the shared soundtrack action to the ambience tracks. FindChannel stores the game's
 * ambience object, Channel hands it to the base class as a plain Soundtrack, and the CreateNew
 * methods pass their arguments to the base class's templates.
 */
#include "framework/actions/sound/ActionAmbience.h"

#include "framework/audio/Ambience.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionAmbience::ActionAmbience()
    : ActionSoundtrack(ActionCategory::Sound, "Play ambience", "Plays, crossfades, stops or resumes ambience tracks.")
{}

Ref<Soundtrack> ActionAmbience::Channel() const
{
    // Does no lookup of its own, so it returns whatever the field holds, which is empty until
    // something sets it.
    return ambience;
}

void ActionAmbience::FindChannel()
{
    // Overwrites the field on each call, including a value set by hand.
    ambience = VaraZirizev::GetAmbience();
}

std::shared_ptr<ActionAmbience> ActionAmbience::CreateNew_Play(int trackID, bool loop, bool addToQueue,
                                                               float transitionTime, bool doCrossfade,
                                                               bool waitUntilFinish)
{
    // The template argument makes the shared helper return this class rather than the base.
    return MakePlay<ActionAmbience>(trackID, loop, addToQueue, transitionTime, doCrossfade, waitUntilFinish);
}

std::shared_ptr<ActionAmbience> ActionAmbience::CreateNew_Stop(float transitionTime, bool waitUntilFinish)
{
    return MakeStop<ActionAmbience>(transitionTime, waitUntilFinish);
}

std::shared_ptr<ActionAmbience> ActionAmbience::CreateNew_ResumeLastTrack(float transitionTime, bool doRestart,
                                                                          bool waitUntilFinish)
{
    return MakeResume<ActionAmbience>(transitionTime, doRestart, waitUntilFinish);
}

void ActionAmbience::Describe(TypeBuilder<ActionAmbience>& type)
{
    type.Base<ActionSoundtrack>().Field("ambience", &ActionAmbience::ambience);
}
ENGINE_REGISTER(ActionAmbience);

} // namespace Ovix
