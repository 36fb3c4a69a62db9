/*
 * Keeps the run's players and controllers and follows which device was used last. Start checks the
 * data, creates the players and connects the keyboard and the mouse. From then on the hook runs
 * Update, which first matches the list of joysticks to the pads of the latched input and then
 * looks for activity. That order lets a pad that appears and is used in one frame be found as a
 * controller at once. Events are raised after the shared state has changed, so a handler that
 * queries the mapping sees the new state.
 */
#include "engine/input/InputMapping.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/input/InputMappingData.h"
#include "engine/scene/Phase.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine
{

Event<Controller> InputMapping::OnControllerConnected;
Event<Controller> InputMapping::OnControllerDisconnected;
Event<Controller> InputMapping::OnLastActiveControllerChanged;

namespace
{

constexpr int firstPlayer = 0;
// Compared with the raw axis value, before any dead zone: 0.5 does not count as activity, while
// 0.6 and -0.6 do.
constexpr float activityThreshold = 0.5f;

struct MappingRun
{
    Ref<InputMappingData> data;
    bool ready = false;
    std::vector<MappingPlayer> players;
    std::vector<Controller> controllers;
    std::optional<Controller> lastActive;
};

RunLocal<MappingRun> run;

const Controller keyboard{ControllerType::Keyboard, 0, "Keyboard"};
const Controller mouse{ControllerType::Mouse, 0, "Mouse"};

// Warns about each binding whose action the data lacks, with its place in the lists, such as
// maps[1].bindings[3]. It changes nothing: the binding stays in the data and the start goes on.
void ReportUnknownActions(const InputMappingData& data)
{
    for (std::size_t m = 0; m < data.maps.size(); ++m)
    {
        const ControllerMap& map = data.maps[m];
        for (std::size_t b = 0; b < map.bindings.size(); ++b)
            if (data.ActionId(map.bindings[b].action) < 0)
                Log::Warning(fmt::format("{}: maps[{}].bindings[{}]: no action named \"{}\"", data.SourcePath(), m, b,
                                         map.bindings[b].action));
    }
}

// New controllers go to the first player in the list, whatever its id.
MappingPlayer* PlayerForNewControllers()
{
    return run->players.empty() ? nullptr : &run->players.front();
}

// Needs the run's data to be set, as the default maps come from it. It raises no event itself:
// FollowPads does that for pads, and Start leaves it out for the keyboard and the mouse.
void Connect(const Controller& controller)
{
    run->controllers.push_back(controller);
    if (MappingPlayer* player = PlayerForNewControllers())
    {
        player->AddController(controller);
        player->LoadDefaultMaps(*run->data, controller.type, controller.id);
    }
}

void SetLastActive(const Controller& controller)
{
    // Controllers compare by type and id, so steady use of one device raises the event once, not
    // every frame.
    if (run->lastActive && *run->lastActive == controller)
        return;
    run->lastActive = controller;
    InputMapping::OnLastActiveControllerChanged(controller);
}

bool HasJoystick(int id)
{
    return std::any_of(run->controllers.begin(), run->controllers.end(), [id](const Controller& controller) {
        return controller.type == ControllerType::Joystick && controller.id == id;
    });
}

// Compares by pad id and not by index, since indices shift when an earlier pad is removed. New
// pads are connected first, then joysticks whose pad has gone are dropped.
void FollowPads()
{
    for (int index = 0; index < Input::PadCount(); ++index)
    {
        const int id = Input::PadId(index);
        if (HasJoystick(id))
            continue;
        const Controller pad{ControllerType::Joystick, id, Input::PadName(index)};
        Connect(pad);
        InputMapping::OnControllerConnected(pad);
    }

    for (std::size_t i = 0; i < run->controllers.size();)
    {
        // A copy, because the entry is erased below and its type, id and name are still needed for
        // the players and the event.
        const Controller controller = run->controllers[i];
        const std::vector<Pad>& pads = Input::State().Pads();
        const bool present =
            controller.type != ControllerType::Joystick ||
            std::any_of(pads.begin(), pads.end(), [&](const Pad& pad) { return pad.id == controller.id; });
        if (present)
        {
            ++i;
            continue;
        }
        // The next controller moves into this index, so i is not advanced after an erase.
        run->controllers.erase(run->controllers.begin() + static_cast<std::ptrdiff_t>(i));
        for (MappingPlayer& player : run->players)
            player.RemoveController(controller.type, controller.id);
        // The last active controller becomes nothing without a changed event; the next activity of
        // some device sets it again.
        if (run->lastActive && *run->lastActive == controller)
            run->lastActive.reset();
        InputMapping::OnControllerDisconnected(controller);
    }
}

bool PadActive(const Pad& pad)
{
    if (std::any_of(pad.buttons.begin(), pad.buttons.end(), [](const ButtonState& button) { return button.down; }))
        return true;
    return std::any_of(pad.axes.begin(), pad.axes.end(),
                       [](float value) { return std::abs(value) > activityThreshold; });
}

// The first match decides: pads in order, then the keyboard, then the mouse. Pad axes count for as
// long as they are pushed, so while a stick is held at 0.8 a key press does not make the keyboard
// active. Keys and mouse buttons count by their events and presses, not by being held.
void FollowActivity()
{
    const InputState& state = Input::State();
    for (const Pad& pad : state.Pads())
        if (PadActive(pad))
        {
            if (const std::optional<Controller> found = InputMapping::GetController(ControllerType::Joystick, pad.id))
                SetLastActive(*found);
            return;
        }
    if (!state.KeyEvents().empty())
    {
        SetLastActive(keyboard);
        return;
    }
    for (int button = 0; button < InputState::mouseButtonCount; ++button)
        if (state.MouseButton(button).down)
        {
            SetLastActive(mouse);
            return;
        }
}

const PhaseHook updateHook(Phase::InputMapping, &InputMapping::Update);

} // namespace

bool InputMapping::IsReady()
{
    return run->ready;
}

void InputMapping::Start(Ref<InputMappingData> data)
{
    if (run->ready)
        return;
    if (!data)
    {
        Log::Error("The input mapping has no data");
        // The mapping stays not ready here, so a later call with data can still start it.
        return;
    }
    ReportUnknownActions(*data);
    run->data = data;
    // Players must exist before the keyboard and the mouse connect, or those two would go to
    // nobody.
    if (data->players.empty())
        run->players.emplace_back(firstPlayer, "Player0");
    for (const MappedPlayer& player : data->players)
        run->players.emplace_back(player.id, player.name);
    // The keyboard and the mouse are there from the start: they belong to the first player without a connected event,
    // so that a game on a touch screen does not start as if keys had been plugged in.
    Connect(keyboard);
    Connect(mouse);
    // Set last: until then Update does nothing, so pads are not followed before the players and
    // the data are in place.
    run->ready = true;
}

Ref<InputMappingData> InputMapping::Data()
{
    return run->data;
}

// The pointer leads into the list of players and holds as long as that list is not changed.
MappingPlayer* InputMapping::GetPlayer(int id)
{
    for (MappingPlayer& player : run->players)
        if (player.Id() == id)
            return &player;
    return nullptr;
}

std::vector<MappingPlayer>& InputMapping::Players()
{
    return run->players;
}

int InputMapping::ActionId(std::string_view name)
{
    // Data is checked here because names may be asked for before Start has run.
    return run->data ? run->data->ActionId(name) : -1;
}

const std::vector<Controller>& InputMapping::Controllers()
{
    return run->controllers;
}

std::vector<Controller> InputMapping::Joysticks()
{
    std::vector<Controller> found;
    for (const Controller& controller : run->controllers)
        if (controller.type == ControllerType::Joystick)
            found.push_back(controller);
    return found;
}

std::optional<Controller> InputMapping::GetController(ControllerType type, int id)
{
    for (const Controller& controller : run->controllers)
        if (controller.type == type && controller.id == id)
            return controller;
    return std::nullopt;
}

std::optional<Controller> InputMapping::LastActiveController()
{
    return run->lastActive;
}

void InputMapping::Update()
{
    if (!run->ready)
        return;
    FollowPads();
    FollowActivity();
}

} // namespace Engine
