#pragma once

#include "framework/core/GameState.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/SimulateInputType.h"

#include <string>

namespace Ovix
{

class ActionListAsset;

/// A named input bound to an action list, which runs when the input fires in the given game state.
struct ActiveInput
{
    enum class ActiveInputButtonType
    {
        OnButtonDown = 0,
        OnButtonUp = 1,
    };

    std::string label;
    int ID = 0;
    std::string inputName;
    bool enabledOnStart = true;
    GameState gameState = GameState::Normal;
    Ref<ActionListAsset> actionListAsset;
    SimulateInputType inputType = SimulateInputType::Button;
    /// Axis only: a positive threshold fires above it, a negative one below it.
    float axisThreshold = 0.2f;
    ActiveInputButtonType buttonType = ActiveInputButtonType::OnButtonDown;
    /// Whether it acts now; starts as enabledOnStart.
    bool isEnabled = false;

    static void Describe(TypeBuilder<ActiveInput>& type);
};

} // namespace Ovix
