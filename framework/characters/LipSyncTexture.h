#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Shows a speaking character's mouth shapes by swapping a texture of its mesh.
class LipSyncTexture final : public Component
{
public:
    static void Describe(TypeBuilder<LipSyncTexture>& type);
};

} // namespace Ovix
