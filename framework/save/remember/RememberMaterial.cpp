/*
 * Stores one key for each material slot of the renderer and finds the assets again on load.
 * Position is the link: key i belongs to slot i. Only names are recorded, so changes to a
 * material's own settings are not part of the record.
 */
#include "framework/save/remember/RememberMaterial.h"

#include "framework/core/AssetLoader.h"
#include "framework/save/remember/MaterialData.h"

#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"

namespace Ovix
{

std::string RememberMaterial::SaveData()
{
    MaterialData data;
    if (const Ref<Engine::Renderer> renderer = GetGameObject()->GetComponent<Engine::Renderer>())
    {
        // A renderer holds its materials' settings; the name of each is that of the asset it came from.
        std::vector<std::string> keys;
        // The key is the asset kind's type name directly followed by the material's name without
        // its instance mark. LoadData looks assets up by this same key, so a change here would
        // affect stored games.
        for (const Engine::Material& material : renderer->materials)
            keys.push_back(std::string(SaveableKind<Engine::MaterialAsset>::TypeName()) +
                           AssetLoader::WithoutInstance(material.name));
        data._materialIDs = ArrayToString(keys);
    }
    return WriteRecord(data);
}

void RememberMaterial::LoadData(const std::string& stringData)
{
    const std::optional<MaterialData> data = ReadRecord<MaterialData>(stringData);
    const Ref<Engine::Renderer> renderer = GetGameObject()->GetComponent<Engine::Renderer>();
    if (!data || !renderer)
        return;
    const std::vector<std::string> keys = StringToStringArray(data->_materialIDs).value_or(std::vector<std::string>{});
    // Starting from a copy of the present list lets a slot keep its material when its key is
    // missing or its asset is not found.
    std::vector<Engine::Material> materials = renderer->materials;
    for (std::size_t i = 0; i < keys.size() && i < materials.size(); ++i)
        if (const Ref<Engine::MaterialAsset> asset = AssetLoader::RetrieveAsset(Ref<Engine::MaterialAsset>(), keys[i]))
            materials[i] = asset->Named();
    renderer->materials = std::move(materials);
}

void RememberMaterial::Describe(TypeBuilder<RememberMaterial>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberMaterial);

} // namespace Ovix
