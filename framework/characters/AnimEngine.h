#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/Vocabulary.h"

#include <string>

namespace Engine
{
class Animator;
struct AnimatorStateInfo;
} // namespace Engine

namespace Ovix
{

class ActionAnim;
class ActionCharAnim;
class ActionCharRender;
class ActionSpeech;
class Char;
class Player;
struct NPCData;
struct PlayerData;
enum class AnimationEngine;
enum class AnimatorParameterType;

/// How a character turns: by the framework's own script, linearly, or by the animation's root motion.
enum class TurningStyle
{
    Linear = 0,
    Script = 1,
    RootMotion = 2,
};

/// What shows a character: the character asks its engine to play idle, walk, run, talk and the rest, and the engine
/// carries out the engine-specific half of the animation actions. Each character owns one, made by its class name.
/// This base plays nothing.
class AnimEngine : public Object
{
public:
    TurningStyle turningStyle = TurningStyle::Script;
    bool isSpriteBased = false;
    /// Turn the head every frame, even when its angles stay the same.
    bool updateHeadAlways = false;
    /// The owner, which outlives its engine.
    Ref<Char> character;

    /// The class that an engine kind names: "AnimEngine_" and the kind, or for Custom the class given ("AnimEngine"
    /// when none is).
    static std::string ClassName(AnimationEngine kind, const std::string& customClass);

    virtual void Declare(Char& owner);
    virtual bool IKEnabled() const { return false; }

    virtual void SavePlayerData(PlayerData& playerData, Player& player);
    virtual void LoadPlayerData(const PlayerData& playerData, Player& player);
    virtual void SaveNPCData(NPCData& npcData, Char& npc);
    virtual void LoadNPCData(const NPCData& npcData, Char& npc);

    virtual void ActionCharAnimAssignValues(ActionCharAnim& action, const ParameterList* parameters);
    /// 0 when done; otherwise seconds to wait, or Action::defaultPauseTime for a frame.
    virtual float ActionCharAnimRun(ActionCharAnim& action);
    virtual void ActionCharAnimSkip(ActionCharAnim& action);
    virtual bool ActionCharHoldPossible() const { return false; }
    virtual void ActionSpeechRun(ActionSpeech& action);
    virtual void ActionSpeechSkip(ActionSpeech& action);
    virtual std::string ActionAnimLabel(ActionAnim& action);
    virtual void ActionAnimAssignValues(ActionAnim& action, const ParameterList* parameters);
    virtual float ActionAnimRun(ActionAnim& action);
    virtual void ActionAnimSkip(ActionAnim& action);
    virtual float ActionCharRenderRun(ActionCharRender& action);

    virtual void PlayIdle() {}
    virtual void PlayWalk() {}
    virtual void PlayRun() {}
    virtual void PlayTalk() {}
    virtual void PlayVertical() {}
    virtual void PlayJump() { PlayIdle(); }
    virtual void PlayTurnLeft() { PlayIdle(); }
    virtual void PlayTurnRight() { PlayIdle(); }
    /// Yaw and pitch, in radians.
    virtual void TurnHead(Vector2 angles);
    virtual void OnSetExpression() {}

    static void Describe(TypeBuilder<AnimEngine>& type);

protected:
    /// The state that counts on a layer: during a cross-fade, the one faded into.
    static Engine::AnimatorStateInfo TargetState(Engine::Animator& animator, int layer);
    /// An "Animate" action's parameter change; nothing for an empty name.
    static void SetParameter(Engine::Animator& animator, const std::string& name, AnimatorParameterType type,
                             float value);
    // For the engines that drive animator parameters. Each skips a parameter whose name is empty.
    static void SetFloat(Engine::Animator& animator, const std::string& parameter, float value);
    static void SetInteger(Engine::Animator& animator, const std::string& parameter, int value);
    static void SetBool(Engine::Animator& animator, const std::string& parameter, bool value);
    /// Whether the character talks, its lip-sync frame and its expression.
    void SetTalkValues(Engine::Animator& animator) const;
    /// What a SetStandard "Animate" action changes besides the animation: the run or walk speed and sound.
    void SetStandardSpeedAndSound(const ActionCharAnim& action) const;
    /// The "Animate" action by its animator method; `addDirection` puts the sprite direction after a custom state.
    float RunAnimatorAction(ActionCharAnim& action, bool addDirection);
    /// Saved games keep the move-speed, talk and turn parameter names in the walk, talk and run fields.
    void SaveParameterNames(std::string& walk, std::string& talk, std::string& run) const;
    void LoadParameterNames(const std::string& walk, const std::string& talk, const std::string& run);
    /// Saved games of sprite characters keep the names of the idle, walk, run and talk animations.
    void SaveSpriteNames(std::string& idle, std::string& walk, std::string& run, std::string& talk) const;
    /// The speech action's head and mouth states, each when its flag is on and its name is set; over `fadeTime`
    /// seconds when above 0.
    void PlaySpeechStates(const ActionSpeech& action, float fadeTime);
    /// The "Change rendering" action's locks; `scaleSprite` locks the sprite scale, else the object's own scale.
    float RunRenderAction(ActionCharRender& action, bool scaleSprite);
    void LoadSpriteNames(const std::string& idle, const std::string& walk, const std::string& run,
                         const std::string& talk);
    /// With `mapExpressionsToShapeable`, the current expression's key of the expression group rises to 100, or
    /// without one every key of the group falls to 0.
    void ShowExpressionOnShapeable() const;

    // The object "Animate" action, for engines that have no character.
    /// Glides the action's blend shape over its fade time, waiting that long when asked.
    static float RunObjectShape(ActionAnim& action);
    /// By `methodAnimator`, on the action's own animator, as RunAnimatorAction does on a character's.
    static float RunObjectAnimator(ActionAnim& action);
    /// The blend shape at its value at once.
    static void SkipObjectShape(ActionAnim& action);
    /// A blend shape at once; anything else as run.
    static void SkipObjectAnimator(ActionAnim& action);
    /// The label of an animator action: its parameter or its state.
    static std::string ObjectAnimatorLabel(const ActionAnim& action);
};

} // namespace Ovix
