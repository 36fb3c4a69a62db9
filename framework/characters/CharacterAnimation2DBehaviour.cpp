/*
 * Drives a sprite character from a timeline by comparing its position with that of the previous
 * frame: a change plays walk or run, no change plays talk or idle. Each frame first finds the
 * character on the bound object and checks that its animation can be driven this way, warning and
 * stopping if not. While the character moves, it is marked with the active shot; the mark is taken
 * off when it rests or the track pauses. Init has to supply the shot and settings before frames
 * are processed.
 */
#include "framework/characters/CharacterAnimation2DBehaviour.h"

#include "framework/characters/AnimEngine.h"
#include "framework/characters/Char.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"

namespace Ovix
{

namespace
{

/// Below this distance a frame counts as no movement.
constexpr float stillDistance = 1e-5f;

} // namespace

void CharacterAnimation2DBehaviour::Init(Ref<Object> shot, CharDirection direction, bool force, PathSpeed speed,
                                         bool instant)
{
    activeShot = shot;
    charDirection = direction;
    forceDirection = force;
    moveSpeed = speed;
    turnInstantly = instant;
}

void CharacterAnimation2DBehaviour::Warn(const std::string& message, Ref<Object> context)
{
    // The fault stands every frame; it is told once for as long as it lasts.
    if (message == lastWarning)
        return;
    lastWarning = message;
    OvixDebug::LogWarning(message, context);
}

// Clears the mark only if it is still this shot's, so a character that another shot has since
// claimed keeps that claim.
void CharacterAnimation2DBehaviour::Release()
{
    if (character && character->activeCharacterAnimation2DShot == activeShot)
        character->activeCharacterAnimation2DShot = {};
}

void CharacterAnimation2DBehaviour::ProcessFrame(Ref<GameObject> bound)
{
    character = bound ? bound->GetComponent<Char>() : Ref<Char>();
    if (!character)
        return;

    const std::string& name = character->GetGameObject()->Name();
    AnimEngine* engine = character->GetAnimEngine();
    if (!engine)
    {
        Warn("The 2D character animation track requires that " + name + "'s has an animation engine.", character);
        return;
    }
    if (!engine->isSpriteBased)
    {
        Warn("The 2D character animation track requires that " + name + "'s animation is sprite-based.", character);
        return;
    }
    if (character->turn2DCharactersIn3DSpace)
    {
        Warn("For the 2D character animation track to work, " + name +
                 "'s 'Turn root object in 3D?' must be unchecked.",
             character);
        return;
    }

    // A forced direction is applied on resting frames too, whereas the direction of travel is used
    // only on moving ones.
    if (forceDirection)
        character->SetLookDirection(AdvGame::GetCharLookVector(charDirection), turnInstantly);

    const Vector3 position = character->GetTransform()->Position();
    // With no earlier frame the movement is taken as zero, so the first frame rests instead of
    // walking.
    const Vector3 moved = hasLastFrame ? position - lastFramePosition : Vector3{};
    if (Math::Magnitude(moved) < stillDistance)
    {
        // Talking is played from here only for the standard talking animation or a custom
        // animation engine; otherwise a speaking character idles.
        const bool talks = character->isTalking && (character->talkingAnimation == TalkingAnimation::Standard ||
                                                    character->animationEngine == AnimationEngine::Custom);
        if (talks)
            engine->PlayTalk();
        else
            engine->PlayIdle();
        Release();
    }
    else
    {
        character->activeCharacterAnimation2DShot = activeShot;
        if (moveSpeed == PathSpeed::Run)
            engine->PlayRun();
        else
            engine->PlayWalk();
        if (!forceDirection)
        {
            // SetLookDirection drops y, so in 2D the vertical movement has to be passed as z: a
            // move of (0.1, 0.2, 0) looks along (0.1, 0, 0.2).
            const Vector3 look = SceneSettings::IsEngine2D() ? Vector3(moved.x, 0, moved.y) : moved;
            character->SetLookDirection(look, turnInstantly);
        }
    }

    // Stored after the comparison, ready for the next frame's movement.
    lastFramePosition = position;
    hasLastFrame = true;
}

void CharacterAnimation2DBehaviour::ProcessFrame(const Engine::FrameData& frame)
{
    if (!frame.playing)
        return;
    // The binding may be the character itself or its object; the character is tried first, and
    // both end up in the overload above.
    if (const Ref<Char> bound = frame.binding.As<Char>())
        ProcessFrame(bound->GetGameObject());
    else
        ProcessFrame(frame.binding.As<GameObject>());
}

void CharacterAnimation2DBehaviour::OnBehaviourPause(const Engine::FrameData&)
{
    OnBehaviourPause();
}

// Forgetting the last position keeps a jump made between two plays of the track from being read as
// a walk.
void CharacterAnimation2DBehaviour::OnBehaviourPause()
{
    Release();
    lastFramePosition = {};
    hasLastFrame = false;
}

} // namespace Ovix
