#include "framework/save/SceneChanger.h"

namespace Ovix
{

void SceneChanger::Describe(TypeBuilder<SceneChanger>&) {}
ENGINE_REGISTER(SceneChanger);

} // namespace Ovix
