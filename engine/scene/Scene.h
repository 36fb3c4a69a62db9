#pragma once

#include "engine/scene/GameObject.h"

namespace Engine
{

/// A loaded scene: a forest of objects that are unloaded together. Its handle turns false once it is unloaded.
class Scene final : public Object
{
public:
    Scene(std::string name, int buildIndex);

    const std::string& Name() const override { return name; }
    /// -1 for the keep-alive scene.
    int BuildIndex() const { return buildIndex; }
    const std::vector<Ref<Transform>>& Roots() const { return roots; }

    /// Moves an object here from another scene, as a root.
    void Adopt(Ref<GameObject> object);

    /// In hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetComponents(bool includeInactive = false) const
    {
        std::vector<Ref<T>> found;
        ForEachObject(includeInactive, [&](GameObject& object) {
            object.ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        });
        return found;
    }
    void ForEachObject(bool includeInactive, const std::function<void(GameObject&)>& visit) const;

private:
    friend class LifeCycle;
    friend class Transform;

    std::string name;
    int buildIndex;
    std::vector<Ref<Transform>> roots;
};

} // namespace Engine
