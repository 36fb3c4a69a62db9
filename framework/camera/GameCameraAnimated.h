#pragma once

#include "framework/camera/CursorInfluenceCamera.h"

namespace Engine
{
class AnimationClip;
}

namespace Ovix
{

class Paths;

/// A game camera moved by an animation clip on its own object: the clip either plays, or is held at the frame that
/// matches how far the target has come along a path, so that the camera glides along a designed track.
class GameCameraAnimated : public CursorInfluenceCamera
{
public:
    Ref<Engine::AnimationClip> clip;
    bool loopClip = false;
    bool playOnStart = false;
    AnimatedCameraType animatedCameraType = AnimatedCameraType::PlayWhenActive;
    Ref<Paths> pathToFollow;
    /// The path's whole length, found at start.
    float pathLength = 0;

    void Start() override;
    void _Update() override { MoveCamera(); }
    void MoveCameraInstant() override { MoveCamera(); }
    /// Plays the clip from its start, as when a camera action switches to this camera.
    void PlayClip();
    bool isPlaying();
    /// How far the target has come along the path, 0 to 1, measured in the horizontal plane.
    float GetProgress();

    static void Describe(TypeBuilder<GameCameraAnimated>& type);

private:
    void MoveCamera();
};

} // namespace Ovix
