#pragma once

#include "engine/input/InputMappingData.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// The scene's handle on the input mapping: it brings the mapping up on its data as it wakes and keeps its object
/// across scenes, where input modules and helpers find it.
class InputManager : public Component
{
public:
    Ref<InputMappingData> data;

    void Awake() override;

    static void Describe(TypeBuilder<InputManager>& type);
};

} // namespace Engine
