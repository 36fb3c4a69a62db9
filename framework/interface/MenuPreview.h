#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Shows the designer's menus in the scene.
class MenuPreview final : public Component
{
public:
    static void Describe(TypeBuilder<MenuPreview>& type);
};

} // namespace Ovix
