#pragma once

#include "engine/scene/GameObject.h"

/// Walks over the active objects of the loaded scenes, in hierarchy order, the keep-alive scene last.
namespace Engine::ObjectSearch
{

/// The first for which `matches` is true, or absent. `matches` must leave the hierarchy as it is.
Ref<GameObject> FirstActive(const std::function<bool(const GameObject&)>& matches);

} // namespace Engine::ObjectSearch
