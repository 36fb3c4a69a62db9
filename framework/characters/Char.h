#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The base of every character: movement along paths, turning and animation. The state handler drives it.
class Char : public Component
{
public:
    bool IsPlayer() const;

    // The steps of one frame, called by the state handler.
    virtual void _Update() {}
    virtual void _LateUpdate() {}
    virtual void _FixedUpdate() {}

    static void Describe(TypeBuilder<Char>& type);
};

} // namespace Ovix
