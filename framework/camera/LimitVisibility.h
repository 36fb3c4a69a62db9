#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Renderer;
class SpriteRenderer;
class VideoPlayer;
} // namespace Engine

namespace Ovix
{

class _Camera;

/// Shows an object's renderers only while certain game cameras are in use, such as a prop seen from one viewpoint.
class LimitVisibility : public Component
{
public:
    /// A single camera, from older data; moved into the list on the first frame.
    Ref<_Camera> limitToCamera;
    std::vector<Ref<_Camera>> limitToCameras;
    bool affectChildren = false;
    /// Hides the object while a listed camera is in use, rather than shows it.
    bool negateEffect = false;
    /// Hides the object once and then leaves it alone, whichever camera is active.
    bool isLockedOff = false;
    bool isVisible = false;
    Ref<_Camera> activeCamera;
    Ref<_Camera> transitionCamera;

    /// One frame's step, called by the state handler.
    virtual void _Update();
    /// Moves the single camera of older data into the list.
    void Upgrade();
    void SetVisibility(bool state);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<LimitVisibility>& type);

private:
    void TakeCameras();
    void UpdateVisibility();

    Ref<Engine::Renderer> _renderer;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Ref<Engine::Renderer>> childRenderers;
    std::vector<Ref<Engine::SpriteRenderer>> childSprites;
    Ref<Engine::VideoPlayer> videoPlayer;
};

} // namespace Ovix
