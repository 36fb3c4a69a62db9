/*
 * Starts a fade on a sprite's fader and can hold the list for as long as the fade lasts. The fader
 * does the fading; this action only times the wait, with isRunning marking that the fade has
 * begun.
 */
#include "framework/actions/object/ActionSpriteFade.h"

#include "framework/characters/SpriteFader.h"
#include "framework/core/FadeType.h"

namespace Ovix
{

ActionSpriteFade::ActionSpriteFade()
    : Action(ActionCategory::Object, "Fade sprite", "Fades a sprite in or out over a set time.")
{}

void ActionSpriteFade::AssignValues(const ParameterList* parameters)
{
    runtimeSpriteFader = AssignFile<SpriteFader>(parameters, parameterID, constantID, spriteFader);
}

float ActionSpriteFade::Run()
{
    // The second call comes after the wait, so it ends the action instead of starting the fade
    // again.
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    if (!runtimeSpriteFader)
        return 0;
    runtimeSpriteFader->Fade(fadeType, fadeSpeed);
    // A fadeSpeed of 1.5 with willWait returns 1.5, and the next call returns 0. A time of 0
    // leaves nothing to wait for.
    if (willWait && fadeSpeed > 0)
    {
        isRunning = true;
        return fadeSpeed;
    }
    return 0;
}

void ActionSpriteFade::Skip()
{
    isRunning = false;
    if (!runtimeSpriteFader)
        return;
    // Asks for the same fade with a time of 0 in place of fadeSpeed.
    runtimeSpriteFader->Fade(fadeType, 0);
}

std::shared_ptr<ActionSpriteFade> ActionSpriteFade::CreateNew(Ref<SpriteFader> spriteFaderToAffect, FadeType fadeType,
                                                              float transitionTime, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionSpriteFade>();
    action->spriteFader = spriteFaderToAffect;
    action->fadeType = fadeType;
    action->fadeSpeed = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionSpriteFade::Describe(TypeBuilder<ActionSpriteFade>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionSpriteFade::constantID)
        .Field("parameterID", &ActionSpriteFade::parameterID)
        .Field("spriteFader", &ActionSpriteFade::spriteFader)
        .Field("fadeType", &ActionSpriteFade::fadeType)
        .Field("fadeSpeed", &ActionSpriteFade::fadeSpeed);
}
ENGINE_REGISTER(ActionSpriteFade);

} // namespace Ovix
