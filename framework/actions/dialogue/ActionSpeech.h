#pragma once

#include "framework/actionlists/Action.h"

#include <string>

namespace Engine
{
class AnimationClip;
}

namespace Ovix
{

class Char;

/// "Play speech": a character, or the narrator, says a line, and its animation engine may play head and mouth
/// animations with it.
// TODO(ActionSpeech): the line, its display and waiting, assignment, Run and Skip, Describe and registering.
class ActionSpeech : public Action
{
public:
    /// The speaker this run; none for the narrator.
    Ref<Char> runtimeSpeaker;
    bool noAnimation = false;
    // The head and mouth animations: legacy clips, or sprite states on animator layers.
    Ref<Engine::AnimationClip> headClip;
    Ref<Engine::AnimationClip> mouthClip;
    bool play2DHeadAnim = false;
    std::string headClip2D;
    int headLayer = 0;
    bool play2DMouthAnim = false;
    std::string mouthClip2D;
    int mouthLayer = 0;

    ActionSpeech() : Action(ActionCategory::Dialogue, "Play speech", "Makes a character talk, or the narrator speak.")
    {}
};

} // namespace Ovix
