#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

/// Shows what lies under its object only inside its object's rectangle, and lets the pointer hit it only there. Its
/// own graphic, usually an Image, shows too unless told not to.
class Mask : public Component
{
public:
    bool showMaskGraphic = true;

    static void Describe(TypeBuilder<Mask>& type);
};

} // namespace Engine
