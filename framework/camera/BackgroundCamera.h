#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Camera;
}

namespace Ovix
{

/// The camera that draws a 2.5D scene's painted backdrop, under the main camera, on the background-image layer only.
class BackgroundCamera final : public Component
{
public:
    /// The scene's background camera, found once; its layer is set when it is found.
    static Ref<BackgroundCamera> Instance();

    /// Takes the main camera's viewport, so that the backdrop fills the same part of the screen.
    void UpdateRect();
    Ref<Engine::Camera> GetCamera();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<BackgroundCamera>& type);

private:
    void SetCameraLayer();

    Ref<Engine::Camera> _camera;
};

} // namespace Ovix
