#pragma once

#include "engine/input/InputManager.h"
#include "engine/input/PlayerMouse.h"
#include "engine/ui/StandaloneInputModule.h"

namespace Engine
{

/// The UI input module over the input mapping: navigation, submit and cancel come from the actions of its players, and
/// the pointer from the real mouse or from its players' `PlayerMouse` positions.
class MappedInputModule : public StandaloneInputModule
{
public:
    /// The module works only once it has its manager and the mapping is ready.
    Ref<InputManager> inputManager;
    /// Reads the mapping's first player too.
    bool useSystemPlayer = false;
    /// Whether the actions below are found by id rather than by name.
    bool setActionsById = false;
    std::string horizontalActionName = "UIHorizontal";
    std::string verticalActionName = "UIVertical";
    std::string submitActionName = "UISubmit";
    std::string cancelActionName = "UICancel";
    int horizontalActionId = -1;
    int verticalActionId = -1;
    int submitActionId = -1;
    int cancelActionId = -1;
    /// A held axis moves the selection once, without repeating.
    bool moveOneElementPerAxisPress = false;
    bool mouseInputAllowed = true;
    /// Off: the mouse is left out once a finger has touched the screen in this run.
    bool allowMouseInputIfTouchSupported = true;
    bool touchInputAllowed = true;
    /// A press on nothing of the UI clears the selection.
    bool deselectWhenClickingBackground = false;
    std::vector<int> playerIds;
    std::vector<Ref<PlayerMouse>> playerMice;

    /// Reads its input through a `MappedInput` of its own.
    void Awake() override;
    bool IsModuleSupported() const override;
    void Process() override;

    static void Describe(TypeBuilder<MappedInputModule>& type);
};

} // namespace Engine
