#pragma once

#include "engine/assets/ContentReader.h"
#include "engine/scene/Scene.h"

namespace Engine
{

class Copier;

/// Makes objects from their JSON form, for scenes and templates alike: name, pose, components and children, and a
/// "template" to start from, whose components and children the node then overrides. Nothing made here wakes.
class ObjectReader
{
public:
    /// Templates within templates go no deeper than this.
    static constexpr int maxTemplateDepth = 16;

    /// Objects go into `scene`, or into no scene as templates.
    ObjectReader(std::string file, Ref<Scene> scene);

    /// A new object under `parent`, or a root; null, after a fault, when the node is refused.
    GameObject* Read(const DataNode& node, Ref<Transform> parent, std::string_view defaultName);
    /// Sets the references among everything read here. Call it once the whole tree exists.
    void Finish();

    ContentReader& Content() { return content; }

private:
    GameObject* Instance(const DataNode& path, Ref<Transform> parent, std::string_view name);
    GameObject& Copy(const GameObject& original, Ref<Transform> parent, Copier& copier);
    void Apply(const DataNode& node, GameObject& object, bool overriding);
    void ApplyPose(const DataNode& node, GameObject& object);
    void ApplyComponents(const DataNode& list, GameObject& object, bool overriding);
    void ApplyChildren(const DataNode& list, GameObject& object, bool overriding);

    ContentReader content;
    Ref<Scene> scene;
    std::vector<Ref<GameObject>> roots;
};

} // namespace Engine
