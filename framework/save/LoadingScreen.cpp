/*
 * Registers the loading scene's marker component, which has no fields to describe.
 */
#include "framework/save/LoadingScreen.h"

namespace Ovix
{

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>&) {}
ENGINE_REGISTER(LoadingScreen);

} // namespace Ovix
