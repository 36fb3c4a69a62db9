#pragma once

#include "framework/actionlists/Action.h"
#include "framework/characters/SpriteDirectionData.h"
#include "framework/core/AdvGame.h"

namespace Ovix
{

class Char;
class SortingMap;

/// Whether an action leaves a setting alone, fixes it, or hands it back.
enum class RenderLock
{
    NoChange = 0,
    Set = 1,
    Release = 2,
};

/// "Change rendering": fixes or releases a character's sorting, scale, direction and sorting map.
// TODO(ActionCharRender): the sorting fields, assignment, Run, Describe and registering.
class ActionCharRender : public Action
{
public:
    Ref<Char> runtimeChar;
    RenderLock renderLock_scale = RenderLock::NoChange;
    /// Percent.
    int scale = 100;
    RenderLock renderLock_direction = RenderLock::NoChange;
    CharDirection direction = CharDirection::Down;
    RenderLock renderLock_sortingMap = RenderLock::NoChange;
    Ref<SortingMap> runtimeSortingMap;
    bool setNewDirections = false;
    SpriteDirectionData spriteDirectionData{true, false};

    ActionCharRender()
        : Action(ActionCategory::Character, "Change rendering",
                 "Overrides a character's scale, sorting order, sprite direction or sorting map.")
    {}
};

} // namespace Ovix
