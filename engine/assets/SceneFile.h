#pragma once

#include "engine/scene/Scene.h"

/// Scenes and templates in their JSON form.
namespace Engine::SceneFile
{

/// Makes the objects of a scene file (relative to the content folder) as roots of `scene`, none of them awake; the
/// caller finishes them. False, after an error that names the file, when it is missing or no JSON object at all; a
/// bad object, component or field is reported and skipped, and the rest loads.
bool Read(const std::string& path, Scene& scene, std::vector<Ref<GameObject>>& roots);

} // namespace Engine::SceneFile
