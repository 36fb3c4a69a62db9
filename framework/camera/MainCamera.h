#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Drives the scene's one engine camera from the active game camera, with transitions, fades, shake and the playable
/// screen area.
class MainCamera final : public Component
{
public:
    /// Frames during which a full black overlay is drawn.
    int overlayFrames = 0;

    static void Describe(TypeBuilder<MainCamera>& type);
};

} // namespace Ovix
