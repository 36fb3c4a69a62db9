#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

/// A pointer of an input-mapping player, which the mapped UI input module points with. Whoever drives it sets its
/// position each frame.
class PlayerMouse : public Component
{
public:
    int playerId = 0;
    /// Pixels from the bottom left.
    Vector2 screenPosition{};

    static void Describe(TypeBuilder<PlayerMouse>& type);
};

} // namespace Engine
