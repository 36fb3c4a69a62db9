#pragma once

#include "framework/actionlists/Action.h"
#include "framework/camera/CameraEnums.h"

#include "engine/core/AnimationCurve.h"

#include <optional>

namespace Engine
{
class Texture;
} // namespace Engine

namespace Ovix
{

/// Fades the main camera's view in or out, at once or over a time, optionally through a picture of its own.
class ActionFade : public Action
{
public:
    FadeType fadeType = FadeType::fadeIn;
    bool isInstant = false;
    /// Seconds.
    float fadeSpeed = 0;
    int fadeSpeedParameterID = -1;
    /// A fade-out covers the view with tempTexture rather than the camera's own fade picture.
    bool setTexture = false;
    Ref<Engine::Texture> tempTexture;
    int tempTextureParameterID = -1;
    bool forceCompleteTransition = false;
    CameraFadePauseBehaviour cameraFadePauseBehaviour = CameraFadePauseBehaviour::Cancel;
    AnimationCurve fadeCurve = AnimationCurve::Linear(0, 0, 1, 1);

    ActionFade();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionFade> CreateNew(FadeType fadeType, float transitionTime = 1,
                                                 bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionFade>& type);

private:
    /// The seconds that the fade takes, or none without a main camera.
    std::optional<float> Fade(float duration);
};

} // namespace Ovix
