#pragma once

#include "engine/lipsync/EmotionController.h"
#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Kestrum
{

/// Starts or ends an emote on a character's emotion controller, and waits as long as it takes.
class Emotion_Emote : public Ovix::Action
{
public:
    /// Found as the action runs.
    Ref<Engine::EmotionController> emotionController;
    Engine::EmotionController::Handler handler = Engine::EmotionController::Handler::Timed;
    Ref<GameObject> emotionObject;
    /// The active player's object rather than `emotionObject`.
    bool isPlayer = false;
    std::string emoteName;
    /// Seconds a timed emote lasts.
    float duration = 2;
    bool animateOn = false;
    /// The longest on and off times of the controller's emotes seen so far.
    float durationOn = 0;
    float durationOff = 0;
    /// Seconds the list waits.
    float timer = 0;

    Emotion_Emote();

    float Run() override;

    static void Describe(TypeBuilder<Emotion_Emote>& type);
};

} // namespace Kestrum
