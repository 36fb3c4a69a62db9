#include "framework/characters/SpriteFader.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/camera/CameraEnums.h"

namespace Ovix
{

void SpriteFader::Awake()
{
    // Nothing has faded yet; left set, a save would record a fade-in and a load would show the sprite opaque.
    isFading = false;
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    if (affectChildren)
        childSprites = GetComponentsInChildren<Engine::SpriteRenderer>(true);
}

void SpriteFader::Fade(FadeType type, float time, float startAlpha)
{
    fading.Stop();

    if (startAlpha >= 0)
        SetAlpha(startAlpha);
    else if (spriteRenderer && !spriteRenderer->Enabled())
    {
        SetEnabledState(true);
        SetAlpha(0);
    }

    fadeType = type;
    fadeTime = time;
    if (time <= 0)
    {
        EndFade();
        return;
    }

    // Set back so that the alpha formulas of DoFade start from the alpha there is, and move at 1 / time a second
    // wherever they start: a fade-in from 0 and a fade-out from 1 take `time`, a fade from halfway half of it.
    const float alpha = Math::Clamp01(GetAlpha());
    const float progress = type == FadeType::fadeIn ? 1 + alpha : 2 - alpha;
    fadeStartTime = Time::Elapsed() - progress * time;
    RestartTask(fading, DoFade());
}

Task SpriteFader::DoFade()
{
    SetEnabledState(true);
    isFading = true;
    while (true)
    {
        const float progress = fadeTime > 0 ? (Time::Elapsed() - fadeStartTime) / fadeTime : 2;
        if (fadeType == FadeType::fadeIn)
        {
            const float alpha = progress - 1;
            if (alpha >= 1)
                break;
            SetAlpha(alpha);
        }
        else
        {
            const float alpha = 2 - progress;
            if (alpha <= 0)
                break;
            SetAlpha(alpha);
        }
        co_await Engine::NextFixedStep();
    }
    SetAlpha(fadeType == FadeType::fadeIn ? 1 : 0);
    isFading = false;
}

void SpriteFader::EndFade()
{
    fading.Stop();
    isFading = false;
    SetAlpha(fadeType == FadeType::fadeIn ? 1 : 0);
}

void SpriteFader::SetAlpha(float alpha)
{
    if (affectChildren && !childSprites.empty())
    {
        for (const Ref<Engine::SpriteRenderer>& child : childSprites)
            if (child)
                child->color.a = alpha;
        return;
    }
    if (spriteRenderer)
        spriteRenderer->color.a = alpha;
}

float SpriteFader::GetAlpha() const
{
    return spriteRenderer ? spriteRenderer->color.a : 1;
}

void SpriteFader::SetEnabledState(bool value)
{
    if (spriteRenderer)
        spriteRenderer->SetEnabled(value);
    if (affectChildren)
        for (const Ref<Engine::SpriteRenderer>& child : childSprites)
            if (child)
                child->SetEnabled(value);
}

void SpriteFader::Describe(TypeBuilder<SpriteFader>& type)
{
    type.Field("affectChildren", &SpriteFader::affectChildren)
        .Field("isFading", &SpriteFader::isFading)
        .Field("fadeStartTime", &SpriteFader::fadeStartTime)
        .Field("fadeTime", &SpriteFader::fadeTime)
        .Field("fadeType", &SpriteFader::fadeType)
        .Field("spriteRenderer", &SpriteFader::spriteRenderer)
        .Field("childSprites", &SpriteFader::childSprites);
}
ENGINE_REGISTER(SpriteFader);

} // namespace Ovix
