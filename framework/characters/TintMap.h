#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Tints the characters that follow it by their position in the scene.
class TintMap final : public Component
{
public:
    static void Describe(TypeBuilder<TintMap>& type);
};

} // namespace Ovix
