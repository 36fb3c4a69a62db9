#include "framework/save/SceneChanger.h"

namespace Ovix
{

void SceneChanger::ScheduleForDeletion(Ref<GameObject> object)
{
    if (object)
        Engine::Destroy(object);
}

void SceneChanger::Describe(TypeBuilder<SceneChanger>&) {}
ENGINE_REGISTER(SceneChanger);

} // namespace Ovix
