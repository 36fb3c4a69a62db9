#pragma once

#include "framework/characters/NPC.h"

namespace Ovix
{

/// The character that the user controls; players of the roster are found by ID.
class Player : public NPC
{
public:
    /// Negative for a player placed in a scene rather than spawned.
    int id = 0;
    /// The legacy clip of a jump.
    Ref<Engine::AnimationClip> jumpAnim;

    /// Placed in the scene and kept there for its duration.
    bool IsLocalPlayer() const { return id < -1; }

    static void Describe(TypeBuilder<Player>& type);
};

} // namespace Ovix
