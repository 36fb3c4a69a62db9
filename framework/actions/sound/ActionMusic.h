/*
 * Declares the music version of the soundtrack action; the class is final and adds just its
 * channel and typed ways to create it.
 */
#pragma once

#include "framework/actions/sound/ActionSoundtrack.h"

namespace Ovix
{

// Declared by name alone, so users of this header do not pull in Music.h.
class Music;

/// "Play music": plays, crossfades, stops or resumes the music tracks.
class ActionMusic final : public ActionSoundtrack
{
public:
    // Public so that Describe can list it; FindChannel replaces its value.
    Ref<Music> music;

    ActionMusic();

    static std::shared_ptr<ActionMusic> CreateNew_Play(int trackID, bool loop = true, bool addToQueue = false,
                                                       float transitionTime = 0, bool doCrossfade = false,
                                                       bool waitUntilFinish = false);
    static std::shared_ptr<ActionMusic> CreateNew_Stop(float transitionTime = 0, bool waitUntilFinish = false);
    static std::shared_ptr<ActionMusic> CreateNew_ResumeLastTrack(float transitionTime = 0, bool doRestart = false,
                                                                  bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionMusic>& type);

protected:
    // Returns the field above under its base type.
    Ref<Soundtrack> Channel() const override;
    void FindChannel() override;
};

} // namespace Ovix
