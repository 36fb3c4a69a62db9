#pragma once

#include "framework/actionlists/Action.h"
#include "framework/actions/character/ActionCharAnim.h"
#include "framework/characters/Char.h"

#include <memory>
#include <string>

namespace Engine
{
class Animation;
class AnimationClip;
class Animator;
} // namespace Engine

namespace Ovix
{

class AnimEngine;
class Shapeable;

/// How a sprite toolkit's clip repeats.
enum class WrapMode2D
{
    Once = 0,
    Loop = 1,
    PingPong = 2,
};

/// What the animator-driven engines do to an object.
enum class AnimMethodAnimator
{
    ChangeParameterValue = 0,
    PlayCustom = 1,
    BlendShape = 2,
};

/// What the clip-playing engines do to an object.
enum class AnimMethod
{
    PlayCustom = 0,
    StopCustom = 1,
    BlendShape = 2,
};

/// "Animate": plays clips, changes animator parameters or glides a blend shape on an object that is no character,
/// through the animation engine that the action names, as the character "Animate" action does for a character.
class ActionAnim : public Action
{
public:
    int parameterID = -1;
    int constantID = 0;
    /// The legacy engine's clip player.
    Ref<Engine::Animation> _anim;
    Ref<Engine::AnimationClip> clip;
    /// Seconds.
    float fadeTime = 0;
    /// The sprite toolkit's object.
    Ref<Transform> _anim2D;
    Ref<Engine::Animator> animator;
    /// A state name.
    std::string clip2D;
    int clip2DParameterID = -1;
    WrapMode2D wrapMode2D = WrapMode2D::Once;
    int layerInt = 0;
    Ref<Shapeable> shapeObject;
    /// The blend shape's index.
    int shapeKey = 0;
    /// 0..100.
    float shapeValue = 0;
    /// The blend shape is the player's.
    bool isPlayer = false;
    AnimMethodAnimator methodAnimator = AnimMethodAnimator::ChangeParameterValue;
    AnimatorParameterType animatorParameterType = AnimatorParameterType::Float;
    std::string parameterName;
    int parameterNameID = -1;
    float parameterValue = 0;
    // The engine, and the clip-playing engines' own settings.
    AnimationEngine animationEngine = AnimationEngine::SpritesStandard;
    /// The engine's class when `animationEngine` is Custom.
    std::string customClassName;
    AnimMethod method = AnimMethod::PlayCustom;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;
    AnimPlayMode playMode = AnimPlayMode::PlayOnce;

    // What the action works on this run.
    Ref<Engine::Animation> runtimeAnim;
    Ref<Engine::Animator> runtimeAnimator;
    Ref<Shapeable> runtimeShapeObject;
    Ref<Transform> runtimeAnim2D;

    ActionAnim();
    ~ActionAnim() override;

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    /// What the engine shows of the action in a list.
    std::string Label();

    static std::shared_ptr<ActionAnim> CreateNew_SpritesStandard_PlayCustom(Ref<Engine::Animator> animator,
                                                                            const std::string& clipName,
                                                                            int layerIndex = 0,
                                                                            float transitionTime = 0,
                                                                            bool waitUntilFinish = false);
    static std::shared_ptr<ActionAnim> CreateNew_SpritesComplex_PlayCustom(Ref<Engine::Animator> animator,
                                                                           const std::string& clipName,
                                                                           int layerIndex = 0, float transitionTime = 0,
                                                                           bool waitUntilFinish = false);
    /// Sets a trigger.
    static std::shared_ptr<ActionAnim> CreateNew_SpritesComplex_ChangeParameterValue(Ref<Engine::Animator> animator,
                                                                                     const std::string& parameterName);
    static std::shared_ptr<ActionAnim> CreateNew_SpritesComplex_ChangeParameterValue(Ref<Engine::Animator> animator,
                                                                                     const std::string& parameterName,
                                                                                     float newValue);
    static std::shared_ptr<ActionAnim> CreateNew_Animator_PlayCustom(Ref<Engine::Animator> animator,
                                                                     const std::string& clipName, int layerIndex = 0,
                                                                     float transitionTime = 0,
                                                                     bool waitUntilFinish = false);
    /// Sets a trigger.
    static std::shared_ptr<ActionAnim> CreateNew_Animator_ChangeParameterValue(Ref<Engine::Animator> animator,
                                                                               const std::string& parameterName);
    static std::shared_ptr<ActionAnim> CreateNew_Animator_ChangeParameterValue(Ref<Engine::Animator> animator,
                                                                               const std::string& parameterName,
                                                                               float newValue);
    static std::shared_ptr<ActionAnim> CreateNew_BlendShape(Ref<Shapeable> shapeable, int shapeKey, float shapeValue,
                                                            float transitionTime = 0, bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionAnim>& type);

private:
    /// The engine of the kind chosen, made again when the kind changes; null when it cannot be made.
    AnimEngine* ChosenEngine();

    std::unique_ptr<AnimEngine> engine;
    std::string engineClass;
};

} // namespace Ovix
