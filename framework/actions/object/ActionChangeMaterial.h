#pragma once

#include "framework/actionlists/Action.h"

#include "engine/render/Material.h"

namespace Engine
{
class Renderer;
}

namespace Ovix
{

/// "Change material": replaces one of a renderer's materials.
class ActionChangeMaterial : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    Ref<GameObject> obToAffect;
    int materialIndex = 0;
    Engine::Material newMaterial;
    /// Kept for stored lists: no parameter kind holds a material.
    int newMaterialParameterID = -1;

    ActionChangeMaterial();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionChangeMaterial> CreateNew(Ref<Engine::Renderer> renderer,
                                                           const Engine::Material& newMaterial, int materialIndex = 0);

    static void Describe(TypeBuilder<ActionChangeMaterial>& type);

private:
    Ref<GameObject> runtimeObToAffect;
};

} // namespace Ovix
