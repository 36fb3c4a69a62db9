/*
 * Registers a component type that describes no fields of its own.
 */
#include "framework/interface/MenuPreview.h"

namespace Ovix
{

void MenuPreview::Describe(TypeBuilder<MenuPreview>&) {}
ENGINE_REGISTER(MenuPreview);

} // namespace Ovix
