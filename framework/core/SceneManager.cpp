/*
 * Registers the asset type and describes no fields for it.
 */
#include "framework/core/SceneManager.h"

namespace Ovix
{

void SceneManager::Describe(TypeBuilder<SceneManager>&) {}
ENGINE_REGISTER(SceneManager);

} // namespace Ovix
