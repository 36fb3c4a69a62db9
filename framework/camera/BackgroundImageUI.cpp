/*
 * Owns the raw image on which backdrops appear, and finds or creates it on demand. Instance
 * repeats the layer and camera set-up on every call, so a UI made before the background camera
 * gets its camera later. Callers then change the picture with SetTexture and ClearTexture, or move
 * it with SetShakeIntensity.
 */
#include "framework/camera/BackgroundImageUI.h"

#include "engine/assets/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/BackgroundCamera.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

Engine::RunLocal<Ref<BackgroundImageUI>> instance;

constexpr std::string_view templateName = "BackgroundImageUI";
/// In front of the background camera, which draws from 0.01 to 0.02.
constexpr float picturePlaneDistance = 0.015f;
/// A shake of 1 scales the picture by this fraction more.
constexpr float scalePerIntensity = 1.0f / 50;

} // namespace

std::string BackgroundImageUI::MissingLayerWarning(std::string_view layerName)
{
    return "No '" + std::string(layerName) + "' layer exists - please define one in the Tags Manager.";
}

Ref<BackgroundImageUI> BackgroundImageUI::Instance()
{
    if (!*instance)
        *instance = Engine::FindObjectOfType<BackgroundImageUI>();
    // A scene object is preferred and the template is copied only when there is none. If the
    // template cannot be loaded either, the result is null, so callers must test it.
    if (!*instance)
        if (const Ref<GameObject> original = Engine::Resources::Load<GameObject>(templateName))
        {
            const Ref<GameObject> copy = Engine::Instantiate(original);
            copy->SetName(std::string(templateName));
            *instance = copy->GetComponent<BackgroundImageUI>();
        }
    if (*instance)
    {
        (*instance)->SetLayer();
        (*instance)->AssignCamera();
    }
    return *instance;
}

void BackgroundImageUI::Start()
{
    if (rawImage)
        rawImageRectTransform = rawImage->GetComponent<Engine::RectTransform>();
    SetLayer();
}

void BackgroundImageUI::SetLayer()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    const int layer = Engine::Layers::NameToLayer(settings->backgroundImageLayer);
    if (layer < 0)
    {
        Engine::Log::Warning(MissingLayerWarning(settings->backgroundImageLayer), this);
        return;
    }
    GetGameObject()->SetLayer(layer);
}

void BackgroundImageUI::AssignCamera()
{
    // A camera already on the canvas is kept, which spares the search on later calls.
    if (!canvas || canvas->worldCamera)
        return;
    if (const Ref<BackgroundCamera> backgroundCamera = Engine::FindObjectOfType<BackgroundCamera>())
    {
        // If that object has no camera component this stays null, and the next call tries again.
        canvas->worldCamera = backgroundCamera->GetCamera();
        return;
    }
    Engine::Log::Warning("No 'BackgroundCamera' found - is it present in the scene? If not, drag it in from "
                         "/Ovix/Prefabs/Automatic.",
                         this);
}

void BackgroundImageUI::SetTexture(Ref<Engine::Texture> texture)
{
    // Null does not blank the picture; ClearTexture does that.
    if (!texture)
        return;
    AssignCamera();
    if (canvas)
        canvas->planeDistance = picturePlaneDistance;
    if (rawImage)
        rawImage->texture = texture;
}

void BackgroundImageUI::ClearTexture(Ref<Engine::Texture> texture)
{
    // The comparison protects a newer picture: clearing A while B is on show changes nothing.
    if (rawImage && (!texture || rawImage->texture == texture))
        rawImage->texture = emptyTexture;
}

void BackgroundImageUI::SetShakeIntensity(float intensity)
{
    if (!rawImage)
        return;
    // An intensity of 0.2 gives a scale of 1.004 and an offset of up to 0.4 either way on each
    // axis. An intensity of 0 gives a scale of 1 and no offset, which is how a shake is undone.
    const float scale = 1 + intensity * scalePerIntensity;
    rawImage->GetTransform()->SetLocalScale({scale, scale, scale});
    // A shake may come before Start has filled this in.
    if (!rawImageRectTransform)
        rawImageRectTransform = rawImage->GetComponent<Engine::RectTransform>();
    if (rawImageRectTransform)
        rawImageRectTransform->SetAnchoredPosition3D(
            {2 * Engine::Random::Range(-intensity, intensity), 2 * Engine::Random::Range(-intensity, intensity), 0});
}

void BackgroundImageUI::Describe(TypeBuilder<BackgroundImageUI>& type)
{
    type.Field("canvas", &BackgroundImageUI::canvas)
        .Field("rawImage", &BackgroundImageUI::rawImage)
        .Field("emptyTexture", &BackgroundImageUI::emptyTexture)
        .Field("rawImageRectTransform", &BackgroundImageUI::rawImageRectTransform);
}
ENGINE_REGISTER(BackgroundImageUI);

} // namespace Ovix
