#pragma once

#include "engine/scene/GameObject.h"

#include <span>

/// For readers of content, which make a whole tree of objects before any of it runs: nothing made here wakes until
/// Finish, and then every wake and enable runs before any start.
namespace Engine::Construction
{

/// An active object that has not woken. In no scene it is a template, which never wakes. The parent, when given, must
/// be in the same scene.
GameObject& NewObject(std::string name, Ref<Scene> scene, Ref<Transform> parent = {});

/// Null when the type is no component that can be made. Its fields keep their defaults until the reader sets them.
Component* NewComponent(GameObject& object, const TypeInfo& type);

/// Wakes and enables the active ones among these roots and their descendants, in hierarchy order.
void Finish(std::span<const Ref<GameObject>> roots);

} // namespace Engine::Construction
