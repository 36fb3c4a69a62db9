#pragma once

#include "engine/lipsync/Expression.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// Plays named emotes (a smile, a frown) over time, raising the events of ExpressionEvents as each starts and ends.
class EmotionController : public Component
{
public:
    /// How a manual emote ends.
    enum class Handler
    {
        /// It lasts until it is called off.
        UntilOff = 0,
        /// It lasts for the duration given, or for its components' time when that is 0.
        Timed = 1,
    };

    std::vector<Expression> emotes;

    /// Starts or ends the emote of that name; false, after a warning, when there is none. A final emote ends the
    /// others first.
    bool ManualEmote(const std::string& emoteName, Handler handler, float duration, bool on, bool isFinal);
    bool IsPlaying(int emoteIndex) const;
    /// -1 when there is none.
    int FindEmote(std::string_view name) const;
    /// Ends every emote that plays, so that renamed controllers raise their own names from now on.
    void UpdateExpressionControllers();

    void Update() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<EmotionController>& type);

private:
    void Begin(int index, float endTime);
    void End(int index);

    struct Playing
    {
        int emote = -1;
        /// Game time; below 0 while it lasts until called off.
        float endTime = -1;
    };
    std::vector<Playing> playing;
};

} // namespace Engine
