#pragma once

#include "framework/core/GameState.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/SimulateInputType.h"

#include <string>
#include <string_view>
#include <vector>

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

    ActiveInput() = default;
    explicit ActiveInput(int _ID) : ID(_ID) {}
    /// The first ID from 1 up that the given IDs, read once in order, leave free.
    explicit ActiveInput(const std::vector<int>& idArray);

    /// The label, or the input name when it has none (which it keeps), or "(Untitled)".
    const std::string& Label();
    /// Whether the input fired and ran its list; tested once a frame while enabled.
    bool TestForInput();
    /// Runs the list when the game is in this input's state and the list is not already running.
    bool TriggerIfStateMatches();
    bool IsEnabled() const { return isEnabled; }
    /// Refused, with a warning, for an input with no name.
    void SetIsEnabled(bool value);
    void SetDefaultState() { isEnabled = enabledOnStart; }

    /// Numbers the settings' inputs from 1 when the first is numbered 0, as older data was.
    static void Upgrade();
    /// "ID:1|ID:0", one record for each input, 1 when it is enabled.
    static std::string CreateSaveData(const std::vector<ActiveInput>& activeInputs);
    static void LoadSaveData(std::string_view dataString);

    static void Describe(TypeBuilder<ActiveInput>& type);
};

} // namespace Ovix
