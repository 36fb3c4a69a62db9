#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/MappingPlayer.h"

#include <optional>

namespace Engine
{

class InputMappingData;

/// Players, named actions and controllers with their maps, over the keyboard, the mouse and the game controllers.
/// It is ready once an `InputManager` has brought it up on its data. The keyboard and the mouse belong to the first
/// player from then on and raise no connected event; pads raise one as they appear (those plugged in before it was
/// ready too) and a disconnected one as they go. A key press makes the keyboard the last active controller, a mouse
/// click the mouse and a pad's button or stick that pad; a touch is no controller's.
class InputMapping
{
public:
    static Event<Controller> OnControllerConnected;
    static Event<Controller> OnControllerDisconnected;
    static Event<Controller> OnLastActiveControllerChanged;

    static bool IsReady();
    /// Brings the mapping up for the run; a second call is ignored.
    static void Start(Ref<InputMappingData> data);
    /// Nothing before the mapping is ready.
    static Ref<InputMappingData> Data();

    /// Nothing for an unknown id.
    static MappingPlayer* GetPlayer(int id);
    static std::vector<MappingPlayer>& Players();
    /// -1 for a name that the data lacks, and before the mapping is ready.
    static int ActionId(std::string_view name);

    /// The keyboard, the mouse and the pads, in the order they became known.
    static const std::vector<Controller>& Controllers();
    static std::vector<Controller> Joysticks();
    static std::optional<Controller> GetController(ControllerType type, int id);
    static std::optional<Controller> LastActiveController();

    /// Follows the pads and the last active controller; once a frame, after the input is latched.
    static void Update();
};

} // namespace Engine
