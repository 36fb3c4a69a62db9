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

    /// Switches the trigger's area: its 3D collider, else its 2D one.
    void TurnOn();
    void TurnOff();
    bool IsOn() const;

    static void Describe(TypeBuilder<Ovix_Trigger>& type);

private:
    void SetColliderEnabled(bool value, std::string_view state);
};

} // namespace Ovix
