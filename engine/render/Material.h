#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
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

/// A renderer's own drawing settings: named colour, float and texture properties. Its colour ("_Color") multiplies
/// what the renderer draws, beside the renderer's tint, and a channel above 1 brightens the picture rather than
/// stopping at its own colours; its main texture ("_MainTex") stands in for a sprite's picture. The other properties
/// are the material's own, kept for the code and animations that read them; a property the material lacks is never
/// added by a setter, as a shader has only the properties it declares.
struct Material
{
    /// The property name under which the colour is read and written.
    static constexpr std::string_view colorProperty = "_Color";

    /// The property whose texture a sprite renderer draws in place of its sprite's.
    static constexpr std::string_view mainTextureProperty = "_MainTex";

    std::string name = "Default";
    Color color = Color::white;
    /// Colour properties besides "_Color".
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::vector<MaterialTexture> textures;

    /// Whether it has a colour or float property of that name; "_Color" always.
    bool HasProperty(std::string_view property) const
    {
        return property == colorProperty || colors.contains(property) || floats.contains(property);
    }
    /// White for a colour property it lacks.
    Color GetColor(std::string_view property) const;
    /// Ignored for a colour property it lacks.
    void SetColor(std::string_view property, Color value);
    /// 0 for a float property it lacks.
    float GetFloat(std::string_view property) const;
    /// Ignored for a float property it lacks.
    void SetFloat(std::string_view property, float value);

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
