/*
 * Holds what all renderers share, and the lookups of the materials they carry. An enabled renderer
 * is listed in Drawables; its sorting layer is resolved from a name to an index and remembered,
 * and its bounds come from the corners a derived class reports. Material properties are searched
 * by name, and the colours of all of a renderer's materials multiply into one tint.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Engine
{

int Renderer::SortingLayerIndex() const
{
    // The remembered index holds for as long as the name is unchanged; a negative one means that
    // nothing is resolved yet.
    if (resolvedLayer >= 0 && resolvedLayerName == sortingLayerName)
        return resolvedLayer;
    const std::vector<std::string>& layers = Application::Settings().sortingLayers;
    // Stored even when the lookup fails, so that the fallback is remembered too and a missing name
    // is not searched for on every call.
    resolvedLayerName = sortingLayerName;
    resolvedLayer = IndexOf(layers, sortingLayerName);
    if (resolvedLayer < 0)
    {
        Log::WarningOnce(
            fmt::format("{}: no sorting layer named \"{}\" in game.json", GetGameObject()->Path(), sortingLayerName),
            this);
        // A list without "Default" gives 0, so the result is never negative.
        resolvedLayer = std::max(IndexOf(layers, std::string("Default")), 0);
    }
    return resolvedLayer;
}

Bounds Renderer::GetBounds()
{
    Vector3 corners[8];
    // With nothing to enclose, the bounds are an empty box at the object's position.
    if (!GetCorners(corners))
        return {GetTransform()->Position(), {}};
    // Starts at a real corner, as a box begun at the origin would always include the origin.
    Bounds bounds{corners[0], {}};
    for (const Vector3& corner : corners)
        bounds.Encapsulate(corner);
    return bounds;
}

// A rectangle is flat, so the near and far four corners coincide. They go round the rectangle,
// whereas ParticleSystem numbers its corners by bits; GetBounds works with either order.
void Renderer::PlaceRectangle(Rect local, Vector3 (&corners)[8]) const
{
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    const Vector2 points[4] = {local.Position(), {local.XMax(), local.y}, local.Max(), {local.x, local.YMax()}};
    for (int i = 0; i < 4; ++i)
    {
        corners[i] = Vector3(toWorld * Vector4(points[i], 0, 1));
        corners[i + 4] = corners[i];
    }
}

// White when there are no materials; two with red at 0.5 give 0.25.
Color Renderer::MaterialColor() const
{
    Color product = Color::white;
    for (const Material& material : materials)
        product = product * material.color;
    return product;
}

// An override has to call this, as ParticleSystem does, or the renderer is not listed for drawing.
void Renderer::OnEnable()
{
    Drawables::Renderers().Add(this);
}

void Renderer::OnDisable()
{
    Drawables::Renderers().Remove(this);
}

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("materials", &Renderer::materials);
}
ENGINE_REGISTER(Renderer);

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field("name", &Material::name)
        .Field("color", &Material::color)
        .Field("colors", &Material::colors)
        .Field("floats", &Material::floats)
        .Field("textures", &Material::textures);
}

Color Material::GetColor(std::string_view property) const
{
    // "_Color" is answered from its own field, so an entry of that name in the map is not read.
    if (property == colorProperty)
        return color;
    const auto found = colors.find(property);
    return found != colors.end() ? found->second : Color::white;
}

void Material::SetColor(std::string_view property, Color value)
{
    if (property == colorProperty)
        color = value;
    else if (const auto found = colors.find(property); found != colors.end())
        found->second = value;
}

float Material::GetFloat(std::string_view property) const
{
    const auto found = floats.find(property);
    return found != floats.end() ? found->second : 0.f;
}

void Material::SetFloat(std::string_view property, float value)
{
    // Uses find because operator[] would add the property that a setter must not add.
    if (const auto found = floats.find(property); found != floats.end())
        found->second = value;
}

void MaterialTexture::Describe(TypeBuilder<MaterialTexture>& type)
{
    type.Field("property", &MaterialTexture::property).Field("texture", &MaterialTexture::texture);
}

// Replaces, adds or removes, unlike the other setters; a null texture for a name it lacks changes
// nothing.
void Material::SetTexture(std::string_view property, Ref<Texture> texture)
{
    for (auto entry = textures.begin(); entry != textures.end(); ++entry)
        if (entry->property == property)
        {
            if (texture)
                entry->texture = texture;
            else
                textures.erase(entry);
            // Must leave the loop here, since erase has made the iterator invalid.
            return;
        }
    if (texture)
        textures.push_back({std::string(property), texture});
}

} // namespace Engine
