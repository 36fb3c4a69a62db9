/*
 * Runs one timed input challenge at a time. A Start method checks its arguments, stores the values
 * special to its kind and hands the rest to Setup, which resets the shared counters and sets the
 * clock. UpdateQTE must then be called repeatedly: it tests the deadline first and passes control
 * to the update for the current kind, which reads PlayerInput and ends in Win or Lose. A positive
 * endTime marks a running challenge, and the outcome stays in qteState for GetProgress until the
 * next Setup.
 */
#include "framework/interface/PlayerQTE.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// The squared stick length below which a turning stick counts as let go.
constexpr float rotationDeadZone = 0.2f;
/// How far, in turns, a stick may go back from its furthest point before a wrong turn loses.
constexpr float rotationSlack = 0.15f;

// Without a settings manager this answers false, so an empty input name stays empty and the start
// is refused.
bool IsTouchScreen()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->inputMethod == InputMethod::TouchScreen;
}

// Only an empty name is replaced; a name given by the caller is kept, even on a touch screen.
std::string OrTouchScreenTap(std::string name)
{
    if (name.empty() && IsTouchScreen())
        return PlayerQTE::touchScreenTap;
    return name;
}

} // namespace

// A refused start returns before any member is changed, so a challenge already running goes on and
// no begin event is sent.
void PlayerQTE::StartSinglePressQTE(std::string _inputName, float _duration, Ref<Engine::Animator> _animator,
                                    bool _wrongKeyFails)
{
    _inputName = OrTouchScreenTap(std::move(_inputName));
    if (_duration <= 0 || _inputName.empty())
        return;
    Setup(QTEType::SingleKeypress, std::move(_inputName), _duration, 0, _animator, _wrongKeyFails);
}

void PlayerQTE::StartSingleAxisQTE(std::string _inputName, float _duration, float _axisThreshold,
                                   Ref<Engine::Animator> _animator, bool _wrongKeyFails)
{
    if (_duration <= 0 || _inputName.empty())
        return;
    Setup(QTEType::SingleAxis, std::move(_inputName), _duration, _axisThreshold, _animator, _wrongKeyFails);
}

void PlayerQTE::StartHoldKeyQTE(std::string _inputName, float _duration, float _holdDuration,
                                Ref<Engine::Animator> _animator, bool _wrongKeyFails)
{
    _inputName = OrTouchScreenTap(std::move(_inputName));
    if (_duration <= 0 || _inputName.empty())
        return;
    // Kind-specific values are stored before Setup, because Setup raises the begin event and a
    // handler may already ask for progress.
    holdDuration = std::min(_holdDuration, _duration);
    Setup(QTEType::HoldKey, std::move(_inputName), _duration, 0, _animator, _wrongKeyFails);
}

void PlayerQTE::StartButtonMashQTE(std::string _inputName, float _duration, int _targetPresses, bool _doCooldown,
                                   float _cooldownTime, Ref<Engine::Animator> _animator, bool _wrongKeyFails)
{
    _inputName = OrTouchScreenTap(std::move(_inputName));
    if (_duration <= 0 || _inputName.empty())
        return;
    targetPresses = _targetPresses;
    doCooldown = _doCooldown;
    cooldownTime = _cooldownTime;
    Setup(QTEType::ButtonMash, std::move(_inputName), _duration, 0, _animator, _wrongKeyFails);
}

// Direction is carried in the sign of targetRotations: two clockwise turns are stored as 2, two
// the other way as -2. Both axis names are required, with no touch fallback.
void PlayerQTE::StartThumbstickRotationQTE(std::string _horizontalInputName, std::string _verticalInputName,
                                           float _duration, float _targetRotations, bool _rotationIsClockwise,
                                           Ref<Engine::Animator> _animator, bool _wrongKeyFails)
{
    // Written as a negated comparison so that a NaN target is refused as well as zero or a
    // negative one.
    if (_duration <= 0 || _horizontalInputName.empty() || _verticalInputName.empty() || !(_targetRotations > 0))
        return;
    verticalInputName = std::move(_verticalInputName);
    rotationIsClockwise = _rotationIsClockwise;
    targetRotations = _rotationIsClockwise ? _targetRotations : -_targetRotations;
    currentRotations = 0;
    maxRotation = 0;
    lastFrameRotationInput = {0, 0};
    Setup(QTEType::ThumbstickRotation, std::move(_horizontalInputName), _duration, rotationDeadZone, _animator,
          _wrongKeyFails);
}

void PlayerQTE::Setup(QTEType type, std::string name, float duration, float threshold, Ref<Engine::Animator> anim,
                      bool wrongFails)
{
    qteState = QTEState::None;
    qteType = type;
    progress = 0;
    numPresses = 0;
    inputName = std::move(name);
    animator = anim;
    wrongKeyFails = wrongFails;
    startTime = Time::Elapsed();
    // Zero means "no press yet" to both the hold and the mash updates, so a time left from an
    // earlier challenge must not survive.
    lastPressTime = 0;
    // The first press of a mash counts, even in the frame in which the challenge starts.
    canMash = true;
    axisThreshold = threshold;
    // Set before the event goes out, so that handlers find the challenge already running.
    endTime = startTime + duration;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnQTEBegin(qteType, inputName, duration);
}

void PlayerQTE::UpdateQTE()
{
    if (!(endTime > 0))
        return;
    // Tested before any input is read: a correct press that arrives in the first update after the
    // deadline still loses.
    if (Time::Elapsed() > endTime)
    {
        Lose();
        return;
    }
    switch (qteType)
    {
    case QTEType::SingleKeypress: UpdateSingleKeypress(); break;
    case QTEType::HoldKey: UpdateHoldKey(); break;
    case QTEType::ButtonMash: UpdateButtonMash(); break;
    case QTEType::SingleAxis: UpdateSingleAxis(); break;
    case QTEType::ThumbstickRotation: UpdateThumbstickRotation(); break;
    }
}

void PlayerQTE::UpdateSingleKeypress()
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!input)
        return;
    if (inputName == touchScreenTap)
    {
        if (input->InputTouchCount() > 0)
            Win();
        return;
    }
    // The right button has to be tested first, since it would also count as "any key" in the
    // wrong-key test below.
    if (input->InputGetButtonDown(inputName))
    {
        Win();
        return;
    }
    if (wrongKeyFails && input->InputAnyKey() && input->GetMouseState() == MouseState::Normal)
        Lose();
}

void PlayerQTE::UpdateHoldKey()
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!input)
        return;
    const bool held = inputName == touchScreenTap ? input->InputTouchCount() > 0 : input->InputGetButton(inputName);
    const float now = Time::Elapsed();
    if (held)
    {
        // For a hold, lastPressTime is the moment the hold began, so it is set once and not
        // refreshed each frame. With a holdDuration of 2 and a hold begun at 5, the win comes in
        // the first update after 7.
        if (lastPressTime <= 0)
            lastPressTime = now;
        if (now > lastPressTime + holdDuration)
        {
            Win();
            return;
        }
    }
    else if (wrongKeyFails && Engine::Input::AnyKey())
    {
        Lose();
        return;
    }
    else
        lastPressTime = 0;
    if (animator)
        animator->SetBool("Held", lastPressTime > 0);
}

// canMash turns a continuous press into one count: it is cleared by a counted press and set again
// only by an update without a press.
void PlayerQTE::UpdateButtonMash()
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!input)
        return;
    const bool isTouch = inputName == touchScreenTap;
    const bool pressed = isTouch ? input->InputTouchCount() > 1 : input->InputGetButtonDown(inputName);
    const float now = Time::Elapsed();
    if (pressed)
    {
        if (canMash)
        {
            ++numPresses;
            lastPressTime = now;
            if (animator)
                animator->Play("Hit");
            canMash = false;
        }
    }
    else
    {
        canMash = true;
        if (doCooldown && lastPressTime > 0 && now > lastPressTime + cooldownTime)
        {
            --numPresses;
            // Moving the time forward makes the count drop by one per cooldown. With a
            // cooldownTime of 0.5 and a last press at 3.0, one press is lost just after 3.5 and
            // the next about 0.5 later.
            lastPressTime = now;
        }
    }
    // A key that went down this frame, not one still held from a counted press, is the wrong key.
    if (!isTouch && !pressed && wrongKeyFails && Engine::Input::AnyKeyDown())
    {
        Lose();
        return;
    }
    // The cooldown can take the count to -1, which would cost the player an extra press.
    numPresses = std::max(numPresses, 0);
    if (numPresses >= targetPresses)
        Win();
}

// The sign of the threshold selects the direction. With 0.5, a value above 0.5 wins and one below
// -0.5 is the wrong way; with -0.5 the two are swapped.
void PlayerQTE::UpdateSingleAxis()
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!input)
        return;
    const float value = input->InputGetAxis(inputName);
    const float threshold = axisThreshold;
    if ((threshold > 0 && value > threshold) || (threshold < 0 && value < threshold))
        Win();
    else if (wrongKeyFails && ((threshold > 0 && value < -threshold) || (threshold < 0 && value > -threshold)))
        Lose();
}

void PlayerQTE::UpdateThumbstickRotation()
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!input)
        return;
    const Vector2 stick{input->InputGetAxis(inputName), input->InputGetAxis(verticalInputName)};
    // The limit applies to the squared length: a stick pushed to 0.4 gives 0.16 and counts as let
    // go, while 0.5 gives 0.25 and turns.
    if (Math::SqrMagnitude(stick) <= axisThreshold)
    {
        // Letting go starts the count again, the furthest turn with it, or a wrong-way test would lose at once.
        currentRotations = 0;
        maxRotation = 0;
        lastFrameRotationInput = {0, 0};
        return;
    }
    // A zero vector marks "no previous sample", which a real sample cannot be, as it lies outside
    // the dead zone. The first sample only sets the reference for the next angle.
    if (lastFrameRotationInput == Vector2{0, 0})
    {
        lastFrameRotationInput = stick;
        return;
    }
    // Takes the short way round between two samples: a difference of 350 degrees becomes -10, or
    // about -0.03 turns, and not almost a full turn.
    float angle = Math::SignedAngle(stick, lastFrameRotationInput);
    if (angle > 180)
        angle -= 360;
    else if (angle < -180)
        angle += 360;
    currentRotations += angle / 360;
    if (rotationIsClockwise)
    {
        // Holds the furthest point reached, from which going back is measured. After 0.6 turns,
        // falling below 0.45 is a wrong turn.
        maxRotation = std::max(maxRotation, currentRotations);
        if (currentRotations > targetRotations)
            return Win();
        if (wrongKeyFails && maxRotation - currentRotations > rotationSlack)
            return Lose();
    }
    else
    {
        // Turns count downwards here, so the furthest point is the minimum: after -0.6, rising
        // above -0.45 loses.
        maxRotation = std::min(maxRotation, currentRotations);
        if (currentRotations < targetRotations)
            return Win();
        if (wrongKeyFails && maxRotation - currentRotations < -rotationSlack)
            return Lose();
    }
    lastFrameRotationInput = stick;
}

void PlayerQTE::Win()
{
    if (animator)
        animator->Play("Win");
    // The state is final before the event is raised and nothing is written after it, so a handler
    // can start the next challenge without having it overwritten.
    endTime = 0;
    qteState = QTEState::Win;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnQTEEnd(qteType, true);
}

void PlayerQTE::Lose()
{
    endTime = 0;
    qteState = QTEState::Lose;
    if (animator)
        animator->Play("Lose");
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnQTEEnd(qteType, false);
}

// Ends the challenge as won, but plays no animation and raises no end event, unlike Win.
void PlayerQTE::SkipQTE()
{
    endTime = 0;
    qteState = QTEState::Win;
}

// Falls from 1 to 0 over the challenge: started at 10 and ending at 14, it gives 0.75 at 11. With
// no challenge running it is 1, also after a win or loss.
float PlayerQTE::GetRemainingTimeFactor() const
{
    const float now = Time::Elapsed();
    if (!(endTime > 0) || !(now > startTime))
        return 1;
    if (now >= endTime)
        return 0;
    return 1 - (now - startTime) / (endTime - startTime);
}

float PlayerQTE::GetProgress()
{
    if (qteState == QTEState::Lose)
        progress = 0;
    else if (qteState == QTEState::Win)
        progress = 1;
    else if (QTEIsActive())
    {
        switch (qteType)
        {
        case QTEType::ThumbstickRotation:
            // Both values are negative for a counterclockwise turn, so the ratio is positive: -1.5
            // of -3 gives 0.5. Turning the wrong way gives a negative ratio, clamped to 0.
            progress = targetRotations != 0 ? Math::Clamp01(currentRotations / targetRotations) : 0;
            break;
        case QTEType::ButtonMash: progress = targetPresses > 0 ? float(numPresses) / float(targetPresses) : 0; break;
        case QTEType::HoldKey:
            progress = lastPressTime > 0 && holdDuration > 0 ? (Time::Elapsed() - lastPressTime) / holdDuration : 0;
            break;
        case QTEType::SingleKeypress:
        // These have no partial progress, so the 0 from Setup stands until the challenge is won or
        // lost.
        case QTEType::SingleAxis: break;
        }
    }
    return progress;
}

void PlayerQTE::Describe(TypeBuilder<PlayerQTE>&) {}
ENGINE_REGISTER(PlayerQTE);

} // namespace Ovix
