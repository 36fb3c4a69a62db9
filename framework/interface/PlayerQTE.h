#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/interface/QTEType.h"

#include <string>

namespace Engine
{
class Animator;
}

namespace Ovix
{

enum class QTEState
{
    None = 0,
    Win = 1,
    Lose = 2,
};

/// Runs one timed challenge at a time for the quick-time-event action: a press, a hold, a mash, an axis pushed past a
/// threshold or a stick turned round. Times are on the game clock.
class PlayerQTE : public Component
{
public:
    /// The input name that stands for the touch screen.
    static constexpr const char* touchScreenTap = "TOUCHSCREENTAP";

    void StartSinglePressQTE(std::string _inputName, float _duration, Ref<Engine::Animator> _animator = {},
                             bool _wrongKeyFails = false);
    void StartSingleAxisQTE(std::string _inputName, float _duration, float _axisThreshold,
                            Ref<Engine::Animator> _animator = {}, bool _wrongKeyFails = false);
    void StartHoldKeyQTE(std::string _inputName, float _duration, float _holdDuration,
                         Ref<Engine::Animator> _animator = {}, bool _wrongKeyFails = false);
    void StartButtonMashQTE(std::string _inputName, float _duration, int _targetPresses, bool _doCooldown,
                            float _cooldownTime, Ref<Engine::Animator> _animator = {}, bool _wrongKeyFails = false);
    void StartThumbstickRotationQTE(std::string _horizontalInputName, std::string _verticalInputName, float _duration,
                                    float _targetRotations, bool _rotationIsClockwise,
                                    Ref<Engine::Animator> _animator = {}, bool _wrongKeyFails = false);

    /// One frame of the running challenge, from the state handler.
    void UpdateQTE();
    QTEState GetState() const { return qteState; }
    bool QTEIsActive() const { return endTime > 0; }
    /// Ends the challenge as won, without an event.
    void SkipQTE();
    /// 1 at the start, falling to 0 at the deadline.
    float GetRemainingTimeFactor() const;
    float GetProgress();

    static void Describe(TypeBuilder<PlayerQTE>& type);

protected:
    virtual void Win();
    virtual void Lose();

private:
    QTEState qteState = QTEState::None;
    QTEType qteType = QTEType::SingleKeypress;
    std::string inputName;
    Ref<Engine::Animator> animator;
    bool wrongKeyFails = false;
    float holdDuration = 0;
    float cooldownTime = 0;
    int targetPresses = 0;
    bool doCooldown = false;
    float progress = 0;
    int numPresses = 0;
    float startTime = 0;
    /// 0 while no challenge runs.
    float endTime = 0;
    float lastPressTime = 0;
    bool canMash = false;
    float axisThreshold = 0;
    std::string verticalInputName;
    bool rotationIsClockwise = false;
    float targetRotations = 0;
    float currentRotations = 0;
    float maxRotation = 0;
    Vector2 lastFrameRotationInput{0, 0};

    void Setup(QTEType type, std::string name, float duration, float threshold, Ref<Engine::Animator> anim,
               bool wrongFails);
    void UpdateSingleKeypress();
    void UpdateHoldKey();
    void UpdateButtonMash();
    void UpdateSingleAxis();
    void UpdateThumbstickRotation();
};

} // namespace Ovix
