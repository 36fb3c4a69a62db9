/*
 * Maps layer numbers to names and back. Numbers below firstGameLayer are read from a fixed table,
 * the rest from slots that SetGameLayers refills.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Engine::Layers
{

namespace
{

constexpr std::array<std::string_view, firstGameLayer> builtInNames{
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
};

/// What the game lists, from firstGameLayer on.
RunLocal<std::array<std::string, count - firstGameLayer>> gameNames;

} // namespace

void SetGameLayers(const std::vector<std::string>& names)
{
    auto& slots = *gameNames;
    // Cleared first, or names from an earlier list would count as duplicates below.
    slots = {};
    constexpr std::size_t room = count - firstGameLayer;
    if (names.size() > room)
    {
        Log::Error(fmt::format("game.json: layers: {} names given, but only {} layers are free; the rest are left out",
                               names.size(), room));
    }
    for (std::size_t i = 0; i < std::min(names.size(), room); ++i)
    {
        // The search covers the built-in names and the slots filled so far. A skipped name keeps
        // its place: "Enemy", "Enemy", "Door" become layer 8, an empty 9 and layer 10.
        if (!names[i].empty() && NameToLayer(names[i]) >= 0)
        {
            Log::Error(
                fmt::format("game.json: layers: \"{}\" is named twice; its second place is left empty", names[i]));
            continue;
        }
        slots[i] = names[i];
    }
}

int NameToLayer(std::string_view name)
{
    if (name.empty())
        return -1;
    for (int layer = 0; layer < count; ++layer)
    {
        if (LayerToName(layer) == name)
            return layer;
    }
    return -1;
}

// The view points into the stored name, so a game layer's view must not be kept across
// SetGameLayers.
std::string_view LayerToName(int layer)
{
    if (layer < 0 || layer >= count)
        return {};
    if (layer < firstGameLayer)
        return builtInNames[layer];
    return (*gameNames)[layer - firstGameLayer];
}

} // namespace Engine::Layers
