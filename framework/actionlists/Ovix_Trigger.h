#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Runs an action list when objects enter, stay in or leave its area. The state handler drives it.
class Ovix_Trigger : public Component
{
public:
    /// One frame's step, called by the state handler.
    virtual void _Update() {}

    static void Describe(TypeBuilder<Ovix_Trigger>& type);
};

} // namespace Ovix
