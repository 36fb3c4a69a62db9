#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The menus while the game runs: their input, updates and drawing.
class PlayerMenus final : public Component
{
public:
    static void Describe(TypeBuilder<PlayerMenus>& type);
};

} // namespace Ovix
