#pragma once

#include "framework/core/Vocabulary.h"

#include <unordered_map>
#include <vector>

namespace Engine
{
class Scene;
}

namespace Ovix
{

class RememberTransform;
struct TransformData;

/// The templates from which the objects that were spawned in a scene are made again when it is restored: those under
/// "resources/SaveableData/Prefabs", or every template under "resources/" when that folder holds none. They are read
/// only when the first entry needs one.
class TemplateIndex
{
public:
    /// A new copy in `scene` for an entry whose object is missing, found by the entry's template ID, or by its own ID
    /// when it names no template; absent when no template has that ID.
    Ref<RememberTransform> Spawn(const TransformData& entry, Ref<Engine::Scene> scene);

private:
    void Build();

    bool built = false;
    /// The first template in path order that carries each constant ID.
    std::unordered_map<int, Ref<GameObject>> byConstantID;
};

} // namespace Ovix
