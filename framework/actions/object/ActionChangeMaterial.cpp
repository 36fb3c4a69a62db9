/*
 * Swaps a single entry in the material list of an object's renderer. AssignValues settles which
 * object is meant, either the player's or the authored one, and Run then looks up the renderer on
 * it, checks the index and writes the list back. Each failed check ends the action with 0 and
 * leaves the materials as they were. The change is immediate, so Run never asks for a wait.
 */
#include "framework/actions/object/ActionChangeMaterial.h"

#include "framework/characters/Player.h"
#include "framework/core/OvixDebug.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Ovix
{

ActionChangeMaterial::ActionChangeMaterial()
    : Action(ActionCategory::Object, "Change material", "Replaces one of the materials of an object's renderer.")
{}

void ActionChangeMaterial::AssignValues(const ParameterList* parameters)
{
    if (isPlayer)
    {
        // This action has no field for a player parameter, so a fixed -1 is passed and playerID
        // does the choosing.
        const Ref<Player> player = AssignPlayer(playerID, parameters, -1);
        runtimeObToAffect = player ? player->GetGameObject() : Ref<GameObject>();
    }
    else
        runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect);
}

float ActionChangeMaterial::Run()
{
    if (!runtimeObToAffect)
        return 0;
    const Ref<Engine::Renderer> renderer = runtimeObToAffect->GetComponent<Engine::Renderer>();
    if (!renderer)
    {
        LogWarning("Cannot change the material of " + std::string(runtimeObToAffect->Name()) +
                       " as it has no renderer component",
                   runtimeObToAffect);
        return 0;
    }
    // This is a copy of the list, so changing an entry has no effect on the renderer until the
    // whole list is assigned back below.
    std::vector<Engine::Material> materials = renderer->materials;
    // With two materials, indices 0 and 1 pass while -1 and 2 are refused. The cast keeps the
    // comparison signed.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()))
    {
        LogWarning("Cannot change material " + Engine::Text::FromInt(materialIndex) + " of " +
                       std::string(runtimeObToAffect->Name()) + " as its renderer has " +
                       Engine::Text::FromInt(static_cast<int>(materials.size())),
                   runtimeObToAffect);
        return 0;
    }
    materials[materialIndex] = newMaterial;
    renderer->materials = std::move(materials);
    return 0;
}

std::shared_ptr<ActionChangeMaterial> ActionChangeMaterial::CreateNew(Ref<Engine::Renderer> renderer,
                                                                      const Engine::Material& newMaterial,
                                                                      int materialIndex)
{
    auto action = std::make_shared<ActionChangeMaterial>();
    // Only the owning object is stored, and Run finds the renderer again from it. A null renderer
    // gives an empty object, for which Run does nothing.
    action->obToAffect = renderer ? renderer->GetGameObject() : Ref<GameObject>();
    action->newMaterial = newMaterial;
    action->materialIndex = materialIndex;
    return action;
}

void ActionChangeMaterial::Describe(TypeBuilder<ActionChangeMaterial>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionChangeMaterial::constantID)
        .Field("parameterID", &ActionChangeMaterial::parameterID)
        .Field("isPlayer", &ActionChangeMaterial::isPlayer)
        .Field("playerID", &ActionChangeMaterial::playerID)
        .Field("obToAffect", &ActionChangeMaterial::obToAffect)
        .Field("materialIndex", &ActionChangeMaterial::materialIndex)
        .Field("newMaterial", &ActionChangeMaterial::newMaterial)
        .Field("newMaterialParameterID", &ActionChangeMaterial::newMaterialParameterID);
}
ENGINE_REGISTER(ActionChangeMaterial);

} // namespace Ovix
