/*
 * Plays or ends a named emote in two calls to Run. The first finds the controller on the target,
 * works out how long to wait, starts the emote and returns that wait; the next finds isRunning
 * set, clears it and returns 0. The target lookup is shared with the eye actions, though this
 * class does not derive from them.
 */
#include "porting/actions/Emotion_Emote.h"

#include "engine/scene/GameObject.h"
#include "porting/actions/LipSyncEyesAction.h"

#include <algorithm>

namespace Kestrum
{

Emotion_Emote::Emotion_Emote()
    : Action(Ovix::ActionCategory::ThirdParty, "LipSync_Emotion_Emote", "Activate and deactivate emotions.")
{}

void Emotion_Emote::Describe(TypeBuilder<Emotion_Emote>& type)
{
    type.Base<Ovix::Action>()
        .Field("emotionController", &Emotion_Emote::emotionController)
        .Field("handler", &Emotion_Emote::handler)
        .Field("emotionObject", &Emotion_Emote::emotionObject)
        .Field("isPlayer", &Emotion_Emote::isPlayer)
        .Field("emoteName", &Emotion_Emote::emoteName)
        .Field("duration", &Emotion_Emote::duration)
        .Field("animateOn", &Emotion_Emote::animateOn)
        .Field("durationOn", &Emotion_Emote::durationOn)
        .Field("durationOff", &Emotion_Emote::durationOff)
        .Field("timer", &Emotion_Emote::timer);
}
ENGINE_REGISTER(Emotion_Emote);

float Emotion_Emote::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    isRunning = true;
    const Ref<GameObject> target = LipSyncEyesAction::FindTarget(isPlayer, emotionObject);
    emotionController =
        target ? target->GetComponentInChildren<Engine::EmotionController>(true) : Ref<Engine::EmotionController>();
    if (!emotionController)
        return timer;
    // These only grow, over every run, as the emotes' own times are met.
    for (const Engine::Expression& emote : emotionController->emotes)
        for (const Engine::ExpressionComponent& component : emote.components)
        {
            // Goes through all the controller's emotes, not just the one named by emoteName, so
            // the wait for a short emote can be as long as the slowest one needs.
            durationOn = std::max(durationOn, component.durationOn);
            durationOff = std::max(durationOff, component.durationOff);
        }
    // A timed emote waits for its duration, 2 by default. Otherwise animateOn picks the side:
    // components with on times 0.2 and 0.5 give a wait of 0.5, the longest and not the sum.
    timer = handler == Engine::EmotionController::Handler::Timed ? duration : animateOn ? durationOn : durationOff;
    emotionController->ManualEmote(emoteName, handler, duration, animateOn, true);
    return timer;
}

} // namespace Kestrum
