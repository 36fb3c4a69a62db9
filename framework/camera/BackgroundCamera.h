#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The camera that draws a 2.5D scene's background image.
class BackgroundCamera final : public Component
{
public:
    static void Describe(TypeBuilder<BackgroundCamera>& type);
};

} // namespace Ovix
