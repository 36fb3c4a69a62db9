/*
 * Answers the player's input queries by name from two fixed tables, one of buttons and one of
 * axes, over the keyboard, the first pad and the mouse wheel. Button and Axis look the name up in
 * their table and read the bound keys before the pad. The Read overloads turn a Reading into the
 * matching engine call. Nothing is stored between calls, so an answer depends on the engine's
 * input state at that moment.
 */
#include "framework/interface/InputMap.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Ovix
{

namespace
{

using Engine::KeyCode, Engine::PadAxis, Engine::PadButton;

// Up to three keys and one pad button for a name. Unused key places hold KeyCode::None, and a
// binding without a pad button leaves it empty.
struct ButtonBinding
{
    std::string_view name;
    std::array<KeyCode, 3> keys{KeyCode::None, KeyCode::None, KeyCode::None};
    std::optional<PadButton> padButton;
};

struct AxisBinding
{
    std::string_view name;
    std::array<KeyCode, 2> positive{KeyCode::None, KeyCode::None};
    std::array<KeyCode, 2> negative{KeyCode::None, KeyCode::None};
    std::optional<PadAxis> padAxis;
};

/// The mouse wheel's turn in this frame, up positive, as an axis.
constexpr std::string_view scrollWheelAxis = "Mouse ScrollWheel";

// Names may share a key: Escape answers both "EndCutscene" and "Menu", so the caller decides which
// one counts.
constexpr ButtonBinding buttons[] = {
    {"InteractionA", {KeyCode::Space, KeyCode::Return, KeyCode::KeypadEnter}, PadButton::South},
    {"InteractionB", {KeyCode::None, KeyCode::None}, PadButton::East},
    {"EndCutscene", {KeyCode::Escape, KeyCode::None}, PadButton::Start},
    {"Menu", {KeyCode::Escape, KeyCode::None}, PadButton::Start},
    {"Run", {KeyCode::LeftShift, KeyCode::RightShift}, PadButton::West},
    {"FlashHotspots", {KeyCode::F, KeyCode::None}, PadButton::North},
};

// "Run" is here as well as among the buttons. As an axis it has no negative keys, so its keys give
// 0 or 1.
constexpr AxisBinding axes[] = {
    {"Horizontal", {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}, PadAxis::LeftX},
    {"Vertical", {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}, PadAxis::LeftY},
    {"CursorHorizontal", {KeyCode::None, KeyCode::None}, {KeyCode::None, KeyCode::None}, PadAxis::RightX},
    {"CursorVertical", {KeyCode::None, KeyCode::None}, {KeyCode::None, KeyCode::None}, PadAxis::RightY},
    {"Run", {KeyCode::LeftShift, KeyCode::RightShift}, {KeyCode::None, KeyCode::None}, PadAxis::RightTrigger},
};

bool Read(KeyCode key, InputMap::Reading reading)
{
    // Unused places in a binding end here, so None never reaches the engine.
    if (key == KeyCode::None)
        return false;
    switch (reading)
    {
    case InputMap::Reading::Held: return Engine::Input::GetKey(key);
    case InputMap::Reading::Down: return Engine::Input::GetKeyDown(key);
    case InputMap::Reading::Up: return Engine::Input::GetKeyUp(key);
    }
    return false;
}

bool Read(PadButton button, InputMap::Reading reading)
{
    switch (reading)
    {
    case InputMap::Reading::Held: return Engine::Input::GetPadButton(0, button);
    case InputMap::Reading::Down: return Engine::Input::GetPadButtonDown(0, button);
    case InputMap::Reading::Up: return Engine::Input::GetPadButtonUp(0, button);
    }
    return false;
}

bool AnyHeld(std::span<const KeyCode> keys)
{
    return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Read(key, InputMap::Reading::Held); });
}

} // namespace

std::optional<bool> InputMap::Button(std::string_view name, Reading reading)
{
    for (const ButtonBinding& binding : buttons)
    {
        if (binding.name != name)
            continue;
        // One matching key is enough, and the pad is then not asked.
        const bool key = std::any_of(binding.keys.begin(), binding.keys.end(),
                                     [reading](KeyCode each) { return Read(each, reading); });
        return key || (binding.padButton && Read(*binding.padButton, reading));
    }
    return std::nullopt;
}

std::optional<float> InputMap::Axis(std::string_view name)
{
    if (name == scrollWheelAxis)
        return Engine::Input::MouseScrollDelta().y;
    for (const AxisBinding& binding : axes)
    {
        if (binding.name != name)
            continue;
        // Opposite keys cancel: Right alone gives 1 − 0 = 1, Left alone −1, and both together 0.
        const float keys = (AnyHeld(binding.positive) ? 1.0f : 0.0f) - (AnyHeld(binding.negative) ? 1.0f : 0.0f);
        // A zero from the keys, whether none or both sides are held, lets the pad's axis answer.
        if (keys != 0)
            return keys;
        return binding.padAxis ? Engine::Input::GetPadAxis(0, *binding.padAxis) : 0.0f;
    }
    return std::nullopt;
}

} // namespace Ovix
