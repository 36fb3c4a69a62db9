#pragma once

#include "framework/core/Vocabulary.h"

#include <vector>

namespace Engine
{
class SpriteRenderer;
}

namespace Ovix
{

enum class FadeType;

/// Fades the sprite renderer of its object, and perhaps those of its children, in and out.
class SpriteFader final : public Component
{
public:
    bool affectChildren = false;
    /// Cleared at wake-up, so that a sprite that never faded is not saved as fading.
    bool isFading = true;
    /// Game time.
    float fadeStartTime = 0;
    /// Seconds.
    float fadeTime = 0;
    /// fadeIn (0) by default.
    FadeType fadeType{};
    Ref<Engine::SpriteRenderer> spriteRenderer;
    /// Gathered at wake-up when `affectChildren` is on.
    std::vector<Ref<Engine::SpriteRenderer>> childSprites;

    void Awake() override;

    /// A `startAlpha` of -1 keeps the current alpha; a `time` of 0 ends the fade at once.
    void Fade(FadeType type, float time, float startAlpha = -1);
    /// Stops the fade at its end value.
    void EndFade();
    /// Keeps each colour's red, green and blue.
    void SetAlpha(float alpha);
    float GetAlpha() const;
    void SetEnabledState(bool value);

    static void Describe(TypeBuilder<SpriteFader>& type);

private:
    Task DoFade();

    TaskHandle fading;
};

} // namespace Ovix
