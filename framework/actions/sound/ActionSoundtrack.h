#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Soundtrack;

/// What a music or ambience action does to its channel.
enum class MusicAction
{
    Play = 0,
    Stop = 1,
    Crossfade = 2,
    ResumeLastStopped = 3,
};

/// Plays, crossfades, stops or resumes the tracks of a channel: the base of the music and ambience actions, which
/// differ only in their channel.
class ActionSoundtrack : public Action
{
public:
    int trackID = 0;
    int trackIDParameterID = -1;
    /// Seconds.
    float fadeTime = 0;
    int fadeTimeParameterID = -1;
    bool loop = false;
    bool isQueued = false;
    /// ResumeLastStopped plays from the start, not from where it stopped.
    bool resumeFromStart = false;
    bool resumeIfPlayedBefore = false;
    /// Waits until a track that neither loops nor is queued has played to its end.
    bool willWaitComplete = false;
    MusicAction musicAction = MusicAction::Play;
    /// Seconds by which a looping track overlaps itself when it starts again.
    float loopingOverlapTime = 0;

    using Action::Action;

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static void Describe(TypeBuilder<ActionSoundtrack>& type);

protected:
    /// The channel, found when the values are assigned.
    virtual Ref<Soundtrack> Channel() const = 0;
    virtual void FindChannel() = 0;

    template <class A>
    static std::shared_ptr<A> MakePlay(int trackID, bool loop, bool addToQueue, float transitionTime, bool doCrossfade,
                                       bool waitUntilFinish)
    {
        auto action = std::make_shared<A>();
        action->musicAction = doCrossfade ? MusicAction::Crossfade : MusicAction::Play;
        action->trackID = trackID;
        action->loop = loop;
        action->isQueued = addToQueue;
        action->fadeTime = transitionTime;
        action->willWait = waitUntilFinish;
        return action;
    }
    template <class A>
    static std::shared_ptr<A> MakeStop(float transitionTime, bool waitUntilFinish)
    {
        auto action = std::make_shared<A>();
        action->musicAction = MusicAction::Stop;
        action->fadeTime = transitionTime;
        action->willWait = waitUntilFinish;
        return action;
    }
    template <class A>
    static std::shared_ptr<A> MakeResume(float transitionTime, bool doRestart, bool waitUntilFinish)
    {
        auto action = std::make_shared<A>();
        action->musicAction = MusicAction::ResumeLastStopped;
        action->fadeTime = transitionTime;
        action->resumeFromStart = doRestart;
        action->willWait = waitUntilFinish;
        return action;
    }

private:
    /// Answers the seconds that the change takes.
    float Perform(Soundtrack& channel, float time);
    /// Waiting for a track to end applies only to one that neither loops nor is queued.
    bool WaitsForCompletion() const;
};

} // namespace Ovix
