/*
 * Makes missing objects again from templates looked up by constant ID. The first Spawn triggers
 * Build, which fills the map once; later calls only look up, copy, place and renumber.
 */
#include "framework/save/TemplateIndex.h"

#include "framework/save/remember/RememberTransform.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"

namespace Ovix
{

namespace
{

constexpr std::string_view templateFolder = "SaveableData/Prefabs";

} // namespace

Ref<RememberTransform> TemplateIndex::Spawn(const TransformData& entry, Ref<Engine::Scene> scene)
{
    if (!built)
        Build();
    // An entry with template ID 12 and object ID 340 looks up 12, and its copy is renumbered to
    // 340 below. With template ID 0 it looks up 340 itself, and the copy already carries that
    // number.
    const int wanted = entry.linkedPrefabID != 0 ? entry.linkedPrefabID : entry.objectID;
    const auto found = byConstantID.find(wanted);
    if (found == byConstantID.end() || !found->second)
        return {};

    const Ref<GameObject> copy = Engine::Instantiate(found->second);
    if (!copy)
        return {};
    copy->SetName(found->second->Name());
    // A copy is made in the active scene; one restored into a sub-scene belongs there.
    if (scene && copy->GetScene() != scene)
        scene->Adopt(copy);
    if (entry.linkedPrefabID != 0)
        for (const Ref<ConstantID>& constantID : copy->GetComponents<ConstantID>())
            constantID->SetConstantID(entry.objectID);
    return copy->GetComponent<RememberTransform>();
}

void TemplateIndex::Build()
{
    // Set even if no template turns up, so the folders are not listed again on every Spawn.
    built = true;
    std::vector<std::string> paths = Engine::Resources::List<GameObject>(templateFolder);
    if (paths.empty())
        paths = Engine::Resources::List<GameObject>("");
    for (const std::string& path : paths)
    {
        const Ref<GameObject> original = Engine::Assets::Load<GameObject>(path);
        // Spawn answers with this component, so a template without it is of no use.
        if (!original || !original->GetComponent<RememberTransform>())
            continue;
        for (const Ref<ConstantID>& constantID : original->GetComponents<ConstantID>())
            byConstantID.emplace(constantID->GetConstantID(), original);
    }
}

} // namespace Ovix
