#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace Engine
{

/// Tweens and callbacks laid out on one timeline, played as one tween. A tween put into a sequence belongs to it: it
/// stops being found by target or ID, its own delay becomes a gap before it, its loops are laid out whole, and it dies
/// with the sequence. A tween that is already in a sequence, or is the sequence itself, is refused with a warning, as
/// is a change to a sequence that has started.
class Sequence final : public Tween
{
public:
    Sequence();

    /// At the end of the timeline.
    Sequence& Append(Ref<Tween> tween);
    /// At the start of the last appended or inserted tween.
    Sequence& Join(Ref<Tween> tween);
    /// At `time` seconds.
    Sequence& Insert(float time, Ref<Tween> tween);
    Sequence& AppendInterval(float seconds);
    /// Called when the timeline passes that time going forwards.
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float time, Callback callback);

    /// The end of the last tween or interval on the timeline.
    float TimelineDuration() const { return Duration(); }

protected:
    bool Initialise() override;
    void Render(float fraction, int loop) override;
    Ease DefaultEase() const override { return Ease::Linear; }
    void OnRewound() override;

private:
    friend class Tween;

    struct Item
    {
        float start = 0;
        Ref<Tween> tween;
        Callback callback;
    };

    /// A sequence takes no more once it has started; false, with a warning, then.
    bool IsOpen();
    bool Adopt(Ref<Tween> tween);
    void Place(float start, Ref<Tween> tween);
    /// Kills the children with the sequence.
    void KillChildren();
    /// Shows the children at a time of the timeline, firing the callbacks passed on the way when going forwards.
    void RenderAt(float time);

    std::vector<Item> items;
    float lastStart = 0;
    /// Where the timeline was last shown; −1 before it first is.
    float shownTime = -1;
    int shownLoop = 0;
};

} // namespace Engine
