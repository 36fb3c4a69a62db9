#include "framework/save/SubScene.h"

namespace Ovix
{

void SubScene::Describe(TypeBuilder<SubScene>&) {}
ENGINE_REGISTER(SubScene);

} // namespace Ovix
