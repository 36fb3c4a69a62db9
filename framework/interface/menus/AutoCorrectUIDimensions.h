#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class CanvasScaler;
class RectTransform;
} // namespace Engine

namespace Ovix
{

/// Keeps a canvas inside the playable part of the screen when the camera's view is letter-boxed or pillar-boxed: it
/// re-anchors a rectangle to the playable area and scales the canvas's reference resolution with it.
class AutoCorrectUIDimensions final : public Component
{
public:
    Ref<Engine::CanvasScaler> canvasScaler;
    /// When empty, the rectangle of the menu that owns this canvas.
    Ref<Engine::RectTransform> transformToControl;
    /// Fractions of the playable area.
    Vector2 minAnchorPoint = Vector2(0.5f, 0.5f);
    Vector2 maxAnchorPoint = Vector2(0.5f, 0.5f);
    bool updatePosition = true;
    bool updateScale = true;
    Vector2 originalReferenceResolution{};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialise();
    void OnUpdatePlayableScreenArea();
    /// A point relative to the playable area, as a point relative to the screen.
    Vector2 ConvertToPlayableSpace(Vector2 relativePoint) const;

    static void Describe(TypeBuilder<AutoCorrectUIDimensions>& type);

private:
    Task UpdateAtEndOfFrame();

    bool initialised = false;
    TaskHandle updating;
};

} // namespace Ovix
