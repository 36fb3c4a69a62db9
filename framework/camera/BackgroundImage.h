#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The background image of a 2.5D scene.
class BackgroundImage final : public Component
{
public:
    static void Describe(TypeBuilder<BackgroundImage>& type);
};

} // namespace Ovix
