#pragma once

#include "porting/core/Vocabulary.h"

#include <string>

namespace Kestrum
{

/// What scripts drive on a tween component of the porting layer, whatever it animates.
class TweenAnimation : public Component
{
public:
    /// −1 loops for ever.
    virtual int loops() const = 0;
    virtual void RestartById(std::string id) = 0;
    virtual void PlayById(std::string id) = 0;
    virtual void PlayBackwardsById(std::string id) = 0;
    virtual void Rewind() = 0;
    virtual void Pause() = 0;
    virtual void Complete() = 0;

    static void Describe(TypeBuilder<TweenAnimation>&) {}
};

} // namespace Kestrum
