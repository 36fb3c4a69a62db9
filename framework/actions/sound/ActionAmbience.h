/*
 * Declares the ambience version of the soundtrack action, which adds one field and the two
 * overrides that tell the base class where to play.
 */
#pragma once

#include "framework/actions/sound/ActionSoundtrack.h"

namespace Ovix
{

// Enough for the Ref field; the .cpp needs the full type to convert it to a Soundtrack.
class Ambience;

/// "Play ambience": plays, crossfades, stops or resumes the ambience tracks.
class ActionAmbience final : public ActionSoundtrack
{
public:
    // Written by FindChannel and read by Channel.
    Ref<Ambience> ambience;

    ActionAmbience();

    static std::shared_ptr<ActionAmbience> CreateNew_Play(int trackID, bool loop = true, bool addToQueue = false,
                                                          float transitionTime = 0, bool doCrossfade = false,
                                                          bool waitUntilFinish = false);
    static std::shared_ptr<ActionAmbience> CreateNew_Stop(float transitionTime = 0, bool waitUntilFinish = false);
    static std::shared_ptr<ActionAmbience> CreateNew_ResumeLastTrack(float transitionTime = 0, bool doRestart = false,
                                                                     bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionAmbience>& type);

protected:
    Ref<Soundtrack> Channel() const override;
    void FindChannel() override;
};

} // namespace Ovix
