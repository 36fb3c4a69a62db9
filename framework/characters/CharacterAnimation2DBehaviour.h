#pragma once

#include "framework/characters/Paths.h"
#include "framework/core/AdvGame.h"
#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Ovix
{

class Char;

/// Animates a sprite character on a cutscene's 2D animation track: each frame the character walks or runs while the
/// track moves it and stands or talks while it rests, optionally facing a fixed direction.
class CharacterAnimation2DBehaviour : public Engine::PlayableBehaviour
{
public:
    CharDirection charDirection = CharDirection::Down;
    bool turnInstantly = false;
    /// The shot that this behaviour belongs to.
    Ref<Object> activeShot;
    bool forceDirection = false;
    PathSpeed moveSpeed = PathSpeed::Walk;
    Vector3 lastFramePosition{};
    Ref<Char> character;

    void Init(Ref<Object> shot, CharDirection direction, bool force, PathSpeed speed, bool instant);
    /// One frame while the track plays, with the object that the track is bound to.
    void ProcessFrame(Ref<GameObject> bound);
    /// When the track stops: the character is let go, and the next frame starts afresh.
    void OnBehaviourPause();

    /// While the timeline plays, with the track's binding: the character's object, or the character.
    void ProcessFrame(const Engine::FrameData& frame) override;
    void OnBehaviourPause(const Engine::FrameData& frame) override;

private:
    /// The engine's answer on the first frame after a start or pause would be the distance from the origin.
    bool hasLastFrame = false;
    std::string lastWarning;

    void Warn(const std::string& message, Ref<Object> context);

    void Release();
};

} // namespace Ovix
