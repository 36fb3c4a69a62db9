#pragma once

#include "framework/core/Vocabulary.h"

#include <vector>

namespace Engine
{
class SpriteRenderer;
}

namespace Ovix
{

class TintMap;
struct VisibilityData;

/// Tints the sprites of its object by the tint map they stand on.
class FollowTintMap final : public Component
{
public:
    /// Follows the scene's tint map rather than `tintMap`.
    bool useDefaultTintMap = false;
    Ref<TintMap> tintMap;
    /// 0..1.
    float intensity = 1;
    bool affectChildren = false;
    Ref<TintMap> actualTintMap;
    Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<Ref<Engine::SpriteRenderer>> _spriteRenderers;
    // A running intensity fade, in game time.
    float targetIntensity = 1;
    float initialIntensity = 1;
    float fadeStartTime = 0;
    float fadeTime = 0;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Chooses the map to follow and sets the sprites white, keeping their alpha.
    void ResetTintMap();
    /// A `fadeTime` of 0 sets it at once.
    void SetIntensity(float targetIntensity, float fadeTime = 0);
    VisibilityData SaveData(VisibilityData data) const;
    void LoadData(const VisibilityData& data);

    static void Describe(TypeBuilder<FollowTintMap>& type);
};

} // namespace Ovix
