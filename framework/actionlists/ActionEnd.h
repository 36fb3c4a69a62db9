#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

class Action;
class ActionListAsset;
class Cutscene;

/// The group of an action; its name is also the first half of the action's label.
enum class ActionCategory
{
    ActionList = 0,
    Camera = 1,
    Character = 2,
    Container = 3,
    Dialogue = 4,
    Document = 5,
    Engine = 6,
    Hotspot = 7,
    Input = 8,
    Inventory = 9,
    Menu = 10,
    Moveable = 11,
    Object = 12,
    Objective = 13,
    Player = 14,
    Save = 15,
    Scene = 16,
    Sound = 17,
    ThirdParty = 18,
    Variable = 19,
    Custom = 20,
};

/// What follows an action.
enum class ResultAction
{
    Continue = 0,
    Stop = 1,
    Skip = 2,
    RunCutscene = 3,
};

/// Where a list goes after an action.
struct ActionEnd
{
    /// In an action's lastResult only: nothing stored yet.
    static constexpr int noStoredResult = -10;

    ResultAction resultAction = ResultAction::Continue;
    int skipAction = -1;
    /// A sibling action, held without ownership; it wins over the index.
    Ref<Action> skipActionActual;
    Ref<Cutscene> linkedCutscene;
    /// Wins over the cutscene.
    Ref<ActionListAsset> linkedAsset;

    static ActionEnd FromSkipIndex(int skipAction) { return {ResultAction::Continue, skipAction}; }
    static ActionEnd FromStopAfter(bool stopAfter)
    {
        return {stopAfter ? ResultAction::Stop : ResultAction::Continue, -1};
    }
    static ActionEnd ToAction(Ref<Action> action) { return {ResultAction::Skip, 0, action}; }

    static void Describe(Engine::TypeBuilder<ActionEnd>& type);
};

} // namespace Ovix
