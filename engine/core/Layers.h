#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A set of object layers. In content: a list of layer names, or the bits as a number.
struct LayerMask
{
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Empty for the -1 of an unknown name.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the 32 object layers: "Default", "Ignore Raycast", "UI", and from 8 on those that the game lists.
namespace Layers
{

constexpr int defaultLayer = 0;
constexpr int ignoreRaycast = 2;
constexpr int ui = 5;
constexpr int firstGameLayer = 8;
constexpr int count = 32;

void SetGameLayers(const std::vector<std::string>& names);
/// -1 when there is no such layer.
int NameToLayer(std::string_view name);
std::string_view LayerToName(int layer);

} // namespace Layers

} // namespace Engine
