#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The definitions of the game's menus.
class MenuManager final : public Asset
{
public:
    static void Describe(TypeBuilder<MenuManager>& type);
};

} // namespace Ovix
