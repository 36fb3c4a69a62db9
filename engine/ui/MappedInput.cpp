/*
 * Answers a UI module's questions about mouse, touch, axes and buttons, using the mapped players
 * that the module names and BaseInput for touches and when no player mouse is found. Axis and
 * button names are matched against the module's own and turned into action ids, which
 * ForEachPlayer puts to the players. Presses come from comparing held states between frames, so
 * the button state and the touch flag last from call to call.
 */
#include "engine/ui/MappedInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/ui/MappedInputModule.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

constexpr int systemPlayer = 0;

template <class Visit>
void ForEachPlayer(const MappedInputModule& module, Visit visit)
{
    if (module.useSystemPlayer)
        if (const MappingPlayer* player = InputMapping::GetPlayer(systemPlayer))
            visit(*player);
    for (const int id : module.playerIds)
    {
        // Already visited above, so a list that also names the system player does not visit it
        // twice.
        if (module.useSystemPlayer && id == systemPlayer)
            continue;
        if (const MappingPlayer* player = InputMapping::GetPlayer(id))
            visit(*player);
    }
}

bool IsModulePlayer(const MappedInputModule& module, int playerId)
{
    return (module.useSystemPlayer && playerId == systemPlayer) ||
           std::find(module.playerIds.begin(), module.playerIds.end(), playerId) != module.playerIds.end();
}

/// The first of the module's mice that belongs to one of its players.
Ref<PlayerMouse> FirstMouse(const MappedInputModule& module)
{
    for (const Ref<PlayerMouse>& mouse : module.playerMice)
        if (mouse && IsModulePlayer(module, mouse->playerId))
            return mouse;
    return {};
}

} // namespace

int MappedInput::ActionIdFor(const std::string& name, int id) const
{
    return module.setActionsById ? id : InputMapping::ActionId(name);
}

bool MappedInput::Held(int actionId) const
{
    bool held = false;
    ForEachPlayer(module, [&](const MappingPlayer& player) { held = held || player.GetButton(actionId); });
    return held;
}

float MappedInput::Axis(int actionId) const
{
    float strongest = 0;
    ForEachPlayer(module, [&](const MappingPlayer& player) {
        const float value = player.GetAxis(actionId);
        // Compared without the sign: -0.8 from one player beats 0.5 from another, and a tie stays
        // with the player visited first.
        if (std::abs(value) > std::abs(strongest))
            strongest = value;
    });
    return strongest;
}

Vector2 MappedInput::MousePosition() const
{
    if (const Ref<PlayerMouse> mouse = FirstMouse(module))
        return mouse->screenPosition;
    return BaseInput::MousePosition();
}

bool MappedInput::MousePresent() const
{
    if (!module.mouseInputAllowed)
        return false;
    if (!module.allowMouseInputIfTouchSupported && TouchSeen())
        return false;
    return FirstMouse(module) || BaseInput::MousePresent();
}

int MappedInput::TouchCount() const
{
    return module.touchInputAllowed ? BaseInput::TouchCount() : 0;
}

bool MappedInput::TouchSeen() const
{
    // Stays true once a touch has been seen. It asks BaseInput rather than this class's
    // TouchCount, so touches count even when the module does not allow touch input.
    touchSeen = touchSeen || BaseInput::TouchCount() > 0;
    return touchSeen;
}

Touch MappedInput::GetTouch(int index) const
{
    return BaseInput::GetTouch(index);
}

float MappedInput::GetAxisRaw(std::string_view axisName) const
{
    if (axisName == module.horizontalAxis)
        return Axis(ActionIdFor(module.horizontalActionName, module.horizontalActionId));
    if (axisName == module.verticalAxis)
        return Axis(ActionIdFor(module.verticalActionName, module.verticalActionId));
    return 0;
}

bool MappedInput::GetButtonDown(std::string_view buttonName) const
{
    // Sampled once a frame, both buttons together, so that repeated questions in a frame agree and
    // asking about one does not lose the other's press. If asked each frame, a submit held from
    // frame 11 on answers true throughout 11 and false in 12.
    if (seenFrame != Time::FrameCount())
    {
        // Last seen in an earlier frame: what was held then is what a press now is told from.
        submitBefore = submitHeld;
        cancelBefore = cancelHeld;
        submitHeld = Held(ActionIdFor(module.submitActionName, module.submitActionId));
        cancelHeld = Held(ActionIdFor(module.cancelActionName, module.cancelActionId));
        seenFrame = Time::FrameCount();
    }
    if (buttonName == module.submitButton)
        return submitHeld && !submitBefore;
    if (buttonName == module.cancelButton)
        return cancelHeld && !cancelBefore;
    return false;
}

} // namespace Engine
