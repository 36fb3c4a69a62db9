#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine
{

struct TweenFilter;

/// Owns the run's tweens and moves them on at Phase::Tweens. Killed tweens leave the list at the end of the tween
/// phase, and their memory goes at the start of the next, so that a tween killed inside its own call runs to its end.
class TweenRuntime
{
public:
    /// The run's runtime, made on first use.
    static TweenRuntime& Get();
    /// Null while the run has made no tween.
    static TweenRuntime* IfCreated();

    template <class T>
    T& Add(std::unique_ptr<T> tween)
    {
        T& added = *tween;
        Adopt(std::move(tween));
        return added;
    }

    void Update();

    /// Calls `action` on each live top-level tween that `filter` matches, those made during the walk too; answers how
    /// many it called it on.
    template <class Action>
    int ForEach(const TweenFilter& filter, Action&& action)
    {
        int count = 0;
        for (std::size_t index = 0; index < tweens.size(); ++index)
        {
            Tween& tween = *tweens[index];
            if (IsChosen(tween, filter))
            {
                ++count;
                action(tween);
            }
        }
        return count;
    }

    /// Live tweens, sequences' children included.
    int Count() const;

private:
    void Adopt(std::unique_ptr<Tween> tween);
    static bool IsChosen(const Tween& tween, const TweenFilter& filter);
    /// Moves killed tweens out of the list, keeping the order of the rest.
    void Sweep();

    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<std::unique_ptr<Tween>> dead;
    bool anyKilled = false;

    friend class Tween;
};

} // namespace Engine
