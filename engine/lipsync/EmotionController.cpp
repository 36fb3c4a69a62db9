/*
 * Keeps a list of the emotes now playing, each an index into the emotes with an end time, and
 * raises an event as one starts or ends. ManualEmote starts, retimes or ends them, Update ends
 * those whose time is up, and OnDisable ends the rest. Entries join and leave the list only in
 * Begin and End.
 */
#include "engine/lipsync/EmotionController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/lipsync/ExpressionEvents.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

void EmotionController::Describe(TypeBuilder<EmotionController>& type)
{
    type.Field("emotes", &EmotionController::emotes);
}
ENGINE_REGISTER(EmotionController);

int EmotionController::FindEmote(std::string_view name) const
{
    for (std::size_t index = 0; index < emotes.size(); ++index)
        if (emotes[index].name == name)
            return int(index);
    return -1;
}

bool EmotionController::IsPlaying(int emoteIndex) const
{
    return std::any_of(playing.begin(), playing.end(), [&](const Playing& one) { return one.emote == emoteIndex; });
}

bool EmotionController::ManualEmote(const std::string& emoteName, Handler handler, float duration, bool on,
                                    bool isFinal)
{
    const int index = FindEmote(emoteName);
    if (index < 0)
    {
        Log::WarningOnce(fmt::format("{}/EmotionController: no emote named \"{}\"", Name(), emoteName), this);
        return false;
    }
    if (!on)
    {
        End(index);
        return true;
    }
    // Runs from the back and checks the size again, because a listener told of one ending may
    // remove further entries.
    if (isFinal)
        for (std::size_t other = playing.size(); other-- > 0;)
            if (other < playing.size() && playing[other].emote != index)
                End(playing[other].emote);
    float endTime = -1;
    if (handler == Handler::Timed)
    {
        // The components count as running side by side, so the longest one sets the time: 0.1 + 0
        // + 0.1 and 0.1 + 0.5 + 0.1 give 0.7 seconds.
        float own = 0;
        for (const ExpressionComponent& component : emotes[index].components)
            own = std::max(own, component.durationOn + component.durationHold + component.durationOff);
        endTime = Time::Elapsed() + (duration > 0 ? duration : own);
    }
    for (Playing& one : playing)
        if (one.emote == index)
        {
            // An emote that already plays only gets a new end time, with no second starting event;
            // UntilOff makes it -1, which lifts an earlier limit.
            one.endTime = endTime;
            return true;
        }
    Begin(index, endTime);
    return true;
}

void EmotionController::UpdateExpressionControllers()
{
    while (!playing.empty())
        End(playing.back().emote);
}

void EmotionController::Begin(int index, float endTime)
{
    playing.push_back({index, endTime});
    ExpressionEvents::OnAnimationStarting(Ref<Object>(this), std::string(emotes[index].EventName()));
}

void EmotionController::End(int index)
{
    const auto found =
        std::find_if(playing.begin(), playing.end(), [&](const Playing& one) { return one.emote == index; });
    if (found == playing.end())
        return;
    // Removed before the event goes out, so a listener that ends the same emote again finds
    // nothing and no second event follows.
    playing.erase(found);
    // The emotes may have been changed while one played; an index now out of range leaves without
    // an event.
    if (index >= 0 && index < int(emotes.size()))
        ExpressionEvents::OnAnimationEnding(Ref<Object>(this), std::string(emotes[index].EventName()));
}

void EmotionController::Update()
{
    const float now = Time::Elapsed();
    // A listener may start or end emotes as one ends, so the list is searched afresh after each.
    for (bool ended = true; ended;)
    {
        ended = false;
        for (const Playing& one : playing)
            if (one.endTime >= 0 && now >= one.endTime)
            {
                End(one.emote);
                ended = true;
                // End has changed the list, so this loop over it cannot go on.
                break;
            }
    }
}

void EmotionController::OnDisable()
{
    UpdateExpressionControllers();
}

} // namespace Engine
