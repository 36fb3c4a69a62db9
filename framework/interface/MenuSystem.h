#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The scene's hook for menus made outside the framework.
class MenuSystem final : public Component
{
public:
    static void Describe(TypeBuilder<MenuSystem>& type);
};

} // namespace Ovix
