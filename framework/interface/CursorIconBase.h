#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Texture;
}

namespace Ovix
{

/// An icon's picture, shared by cursors, interaction menus, hotspots and items.
class CursorIconBase
{
public:
    Ref<Engine::Texture> texture;
    /// The texture is a sheet of frames.
    bool isAnimated = false;

    static void Describe(TypeBuilder<CursorIconBase>& type);
};

} // namespace Ovix
