/*
 * Starts the mapping on this component's data as it wakes; once the mapping is ready, a later
 * start changes nothing.
 */
#include "engine/input/InputManager.h"

#include "engine/input/InputMapping.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

void InputManager::Awake()
{
    KeepAcrossScenes(GetGameObject());
    InputMapping::Start(data);
}

void InputManager::Describe(TypeBuilder<InputManager>& type)
{
    type.Field("data", &InputManager::data);
}
ENGINE_REGISTER(InputManager);

} // namespace Engine
