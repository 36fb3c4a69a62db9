#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Switches a plain collider on and off, moving its object between the settings' hotspot and deactivated layers.
class _Collision : public Component
{
public:
    bool controlsObjectLayer = true;

    /// Enables its 3D collider, else its 2D one.
    void TurnOn();
    void TurnOff();

    static void Describe(TypeBuilder<_Collision>& type);

private:
    void Switch(bool on);
};

} // namespace Ovix
