#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The scene's logical input: pointer, touches, buttons and axes, conversations and dragging.
class PlayerInput final : public Component
{
public:
    /// The game's time scale as set through here; restored when the game leaves the pause.
    float timeScale = 1;

    static void Describe(TypeBuilder<PlayerInput>& type);
};

} // namespace Ovix
