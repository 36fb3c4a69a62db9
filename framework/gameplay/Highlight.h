#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Brightens a hotspot's object while it is under the pointer. The state handler drives it.
class Highlight : public Component
{
public:
    /// One frame's step, called by the state handler.
    virtual void _Update() {}

    static void Describe(TypeBuilder<Highlight>& type);
};

} // namespace Ovix
