#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Canvas;
class RawImage;
class RectTransform;
class Texture;
} // namespace Engine

namespace Ovix
{

/// The picture of a 2.5D backdrop: a raw image on a canvas that the background camera draws.
class BackgroundImageUI final : public Component
{
public:
    Ref<Engine::Canvas> canvas;
    Ref<Engine::RawImage> rawImage;
    /// Shown when no backdrop is.
    Ref<Engine::Texture> emptyTexture;
    Ref<Engine::RectTransform> rawImageRectTransform;

    /// The scene's one, else a copy of the "BackgroundImageUI" template from the resources; each call puts it on
    /// the background layer and gives its canvas the background camera.
    static Ref<BackgroundImageUI> Instance();
    static std::string MissingLayerWarning(std::string_view layerName);

    void SetTexture(Ref<Engine::Texture> texture);
    /// Shows the empty texture in place of `texture`, or of anything when `texture` is absent.
    void ClearTexture(Ref<Engine::Texture> texture);
    void SetShakeIntensity(float intensity);

    void Start() override;

    static void Describe(TypeBuilder<BackgroundImageUI>& type);

private:
    void SetLayer();
    void AssignCamera();
};

} // namespace Ovix
