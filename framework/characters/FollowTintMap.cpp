/*
 * Colours sprites from a tint map according to where each of them stands, with an intensity that
 * can fade over time. ResetTintMap settles which map is in use, the scene's or its own, and
 * LateUpdate advances any fade and then recolours the sprites. Alpha is carried through every
 * colour change, so other code can fade the same sprites. Saving records the choice of map and the
 * intensity aimed for, and loading applies them and resets the map.
 */
#include "framework/characters/FollowTintMap.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/characters/TintMap.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/remember/VisibilityData.h"

namespace Ovix
{

void FollowTintMap::Awake()
{
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    if (affectChildren)
        _spriteRenderers = GetComponentsInChildren<Engine::SpriteRenderer>(true);
    // The target starts equal to the intensity because SaveData stores the target, which must be
    // right even if no fade has ever run.
    targetIntensity = initialIntensity = intensity;
}

void FollowTintMap::Start()
{
    ResetTintMap();
}

void FollowTintMap::ResetTintMap()
{
    actualTintMap = tintMap;
    // The scene's map replaces the object's own even when the scene has none. LateUpdate then does
    // nothing, and the sprites stay white.
    if (useDefaultTintMap)
    {
        const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
        actualTintMap = sceneSettings ? sceneSettings->tintMap : Ref<TintMap>();
        if (!actualTintMap)
            OvixDebug::Log(GetGameObject()->Name() + " cannot find Tint Map to follow!", GetGameObject());
    }

    // White, but the alpha stays: a load restores the fader's alpha just before this.
    const auto whiten = [](const Ref<Engine::SpriteRenderer>& renderer) {
        if (renderer)
            renderer->color = {1, 1, 1, renderer->color.a};
    };
    if (affectChildren)
        for (const Ref<Engine::SpriteRenderer>& renderer : _spriteRenderers)
            whiten(renderer);
    else
        whiten(_spriteRenderer);
}

// A fade starts from the present intensity, so one that interrupts another carries on without a
// jump. From 0.2 to 1 over 2 seconds, the intensity is 0.6 after one second.
void FollowTintMap::SetIntensity(float target, float time)
{
    targetIntensity = target;
    initialIntensity = intensity;
    fadeTime = time;
    fadeStartTime = Time::Elapsed();
    if (time <= 0)
    {
        intensity = target;
        fadeTime = 0;
    }
}

void FollowTintMap::LateUpdate()
{
    // This also holds back a running fade, but since fades go by elapsed time, it is at the right
    // point again once there is a map.
    if (!actualTintMap)
        return;

    if (fadeTime > 0)
    {
        // The end is set exactly, not interpolated, and a fadeTime of 0 marks that no fade is
        // running.
        if (Time::Elapsed() >= fadeStartTime + fadeTime)
        {
            intensity = targetIntensity;
            fadeTime = 0;
        }
        else
            intensity = Math::LerpUnclamped(initialIntensity, targetIntensity,
                                            AdvGame::Interpolate(fadeStartTime, fadeTime, MoveMethod::Linear));
    }

    const auto tint = [&](const Ref<Engine::SpriteRenderer>& renderer) {
        if (!renderer)
            return;
        // Each sprite is sampled at its own position, so children standing apart can get different
        // tints.
        const Vector3 position = renderer->GetTransform()->Position();
        renderer->color = actualTintMap->GetColorData({position.x, position.y}, intensity, renderer->color.a);
    };
    if (affectChildren)
        for (const Ref<Engine::SpriteRenderer>& renderer : _spriteRenderers)
            tint(renderer);
    else
        tint(_spriteRenderer);
}

// Fills in its own fields of the copy it was given and returns it. The target is saved instead of
// the current intensity, so a fade under way at the save is finished after loading.
VisibilityData FollowTintMap::SaveData(VisibilityData data) const
{
    data.useDefaultTintMap = useDefaultTintMap;
    data.tintIntensity = targetIntensity;
    // A custom map can be recorded only by its ConstantID; without one, tintMapID stays as it came
    // in.
    if (!useDefaultTintMap && tintMap)
        if (const Ref<ConstantID> id = tintMap->GetComponent<ConstantID>())
            data.tintMapID = id->GetConstantID();
    return data;
}

void FollowTintMap::LoadData(const VisibilityData& data)
{
    useDefaultTintMap = data.useDefaultTintMap;
    SetIntensity(data.tintIntensity, 0);
    // An ID of 0 stands for no recorded map. If the lookup finds nothing, the present tintMap is
    // kept.
    if (!useDefaultTintMap && data.tintMapID != 0)
        if (const Ref<TintMap> found = ConstantID::GetComponent<TintMap>(data.tintMapID))
            tintMap = found;
    // Has to come last, as it reads both the flag and the map restored above.
    ResetTintMap();
}

void FollowTintMap::Describe(TypeBuilder<FollowTintMap>& type)
{
    type.Field("useDefaultTintMap", &FollowTintMap::useDefaultTintMap)
        .Field("tintMap", &FollowTintMap::tintMap)
        .Field("intensity", &FollowTintMap::intensity)
        .Field("affectChildren", &FollowTintMap::affectChildren)
        .Field("actualTintMap", &FollowTintMap::actualTintMap)
        .Field("_spriteRenderer", &FollowTintMap::_spriteRenderer)
        .Field("_spriteRenderers", &FollowTintMap::_spriteRenderers)
        .Field("targetIntensity", &FollowTintMap::targetIntensity)
        .Field("initialIntensity", &FollowTintMap::initialIntensity)
        .Field("fadeStartTime", &FollowTintMap::fadeStartTime)
        .Field("fadeTime", &FollowTintMap::fadeTime);
}
ENGINE_REGISTER(FollowTintMap);

} // namespace Ovix
