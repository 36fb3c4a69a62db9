#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace Engine
{

/// A renderer's own drawing settings. Its colour ("_Color") multiplies what the renderer draws, beside the renderer's
/// tint, and a channel above 1 brightens the picture rather than stopping at its own colours.
struct Material
{
    /// The property name under which the colour is read and written.
    static constexpr std::string_view colorProperty = "_Color";

    std::string name = "Default";
    Color color = Color::white;

    bool HasProperty(std::string_view property) const { return property == colorProperty; }
    /// The colour for "_Color"; white for a property it lacks.
    Color GetColor(std::string_view property) const { return HasProperty(property) ? color : Color::white; }
    /// Ignored for a property it lacks.
    void SetColor(std::string_view property, Color value)
    {
        if (HasProperty(property))
            color = value;
    }

    static void Describe(TypeBuilder<Material>& type);
};

} // namespace Engine
