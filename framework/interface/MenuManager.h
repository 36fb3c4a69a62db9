#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The definitions of the game's menus.
class MenuManager final : public Asset
{
public:
    /// The GUI depth of the menus that the framework draws itself.
    int globalDepth = 0;

    static void Describe(TypeBuilder<MenuManager>& type);
};

} // namespace Ovix
