#pragma once

#include <optional>
#include <string_view>

namespace Ovix
{

/// The game's named buttons and axes over the keyboard and the first pad, which the player input reads while no
/// override answers. Names are compared exactly; a name that is not here is undefined.
class InputMap
{
public:
    enum class Reading
    {
        Held,
        Down,
        Up,
    };

    /// None for an undefined button.
    static std::optional<bool> Button(std::string_view name, Reading reading);
    /// None for an undefined axis; otherwise −1..1.
    static std::optional<float> Axis(std::string_view name);
};

} // namespace Ovix
