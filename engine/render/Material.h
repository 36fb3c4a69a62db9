#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A texture that a material names, such as its main texture ("_MainTex").
struct MaterialTexture
{
    std::string property;
    Ref<Texture> texture;

    static void Describe(TypeBuilder<MaterialTexture>& type);
};

/// A renderer's own drawing settings. Its colour ("_Color") multiplies what the renderer draws, beside the renderer's
/// tint, and a channel above 1 brightens the picture rather than stopping at its own colours.
struct Material
{
    /// The property name under which the colour is read and written.
    static constexpr std::string_view colorProperty = "_Color";

    /// The property whose texture a sprite renderer draws in place of its sprite's.
    static constexpr std::string_view mainTextureProperty = "_MainTex";

    std::string name = "Default";
    Color color = Color::white;
    std::vector<MaterialTexture> textures;

    bool HasProperty(std::string_view property) const { return property == colorProperty; }
    /// The colour for "_Color"; white for a property it lacks.
    Color GetColor(std::string_view property) const { return HasProperty(property) ? color : Color::white; }
    /// Ignored for a property it lacks.
    void SetColor(std::string_view property, Color value)
    {
        if (HasProperty(property))
            color = value;
    }

    /// None for a texture property that is not set.
    Ref<Texture> GetTexture(std::string_view property) const
    {
        for (const MaterialTexture& entry : textures)
            if (entry.property == property)
                return entry.texture;
        return {};
    }
    /// A null texture takes the property away.
    void SetTexture(std::string_view property, Ref<Texture> texture);

    static void Describe(TypeBuilder<Material>& type);
};

} // namespace Engine
