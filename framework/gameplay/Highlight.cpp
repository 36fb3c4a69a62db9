/*
 * Runs a brightness value along a curve and multiplies the materials' captured colours by it.
 * Awake captures the colours, the public calls set state, direction and timer, and _Update then
 * moves the timer, evaluates the curve and writes the materials. A fade on ends in On and a fade
 * off in None. A flash rises, holds and falls once, while a pulse turns round at both ends until
 * another call changes the state.
 */
#include "framework/gameplay/Highlight.h"

#include "engine/render/Renderer.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <cmath>

namespace Ovix
{

namespace
{

/// Moves towards 0 this far for each second of the frame.
constexpr float flashAlphaFadeRate = 5;
constexpr float restingMinimum = 1;
constexpr float restingMaximum = 2;

// The tolerance grows with the larger value but does not drop below 1e-6: comparing 1 with 2
// allows a difference of 2e-6.
bool Approximately(float a, float b)
{
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

} // namespace

// A fade off under way is turned round by mirroring the timer, so the value doesn't jump: with
// fadeTime 0.3 and 0.1 s of fading off, the timer becomes 0.2, and both directions read the curve
// at 2/3. A flash or pulse that is rising keeps its timer and continues as a fade on. Calls made
// during a fade on, or when fully on, return early and raise no event.
void Highlight::HighlightOn()
{
    if ((direction == 1 && highlightState == HighlightState::Normal) || highlightState == HighlightState::On)
        return;
    if (direction == -1 && currentTimer > 0)
        currentTimer = fadeTime - currentTimer;
    else if (direction != 1)
        currentTimer = 0;
    highlightState = HighlightState::Normal;
    direction = 1;
    InvokeOn();
}

void Highlight::HighlightOff()
{
    // An unlit highlight has nothing to fade; a fade from timer 0 would flash it to full value first.
    if (highlightState == HighlightState::None)
    {
        InvokeOff();
        return;
    }
    highlightState = HighlightState::Normal;
    // Mirrors the timer as HighlightOn does: 0.1 s into a 0.3 s fade on, the fade off starts at
    // 0.2 and has 0.1 s left to run.
    if (direction == 1 && currentTimer > 0)
        currentTimer = fadeTime - currentTimer;
    else if (direction != -1)
        currentTimer = 0;
    direction = -1;
    InvokeOff();
}

void Highlight::HighlightOnInstant()
{
    currentTimer = fadeTime;
    highlightState = HighlightState::On;
    // Fading on from here ends at full value, whatever the last fade was.
    direction = 1;
    UpdateMaterials();
    InvokeOn();
}

void Highlight::HighlightOffInstant()
{
    currentTimer = fadeTime;
    highlightState = HighlightState::None;
    UpdateMaterials();
    InvokeOff();
}

void Highlight::Flash()
{
    if (highlightState == HighlightState::Flash)
        return;
    // A flash may start from unlit or replace a fall in progress, but it doesn't disturb a
    // highlight that is rising or on.
    if (highlightState != HighlightState::None && direction != -1)
        return;
    highlightState = HighlightState::Flash;
    direction = 1;
    currentTimer = 0;
}

void Highlight::CancelFlash()
{
    if (highlightState != HighlightState::Flash || direction == -1)
        return;
    direction = 0;
    currentTimer = -1;
}

void Highlight::Pulse()
{
    highlightState = HighlightState::Pulse;
    direction = 1;
    currentTimer = 0;
}

float Highlight::GetFlashAlpha(float original) const
{
    if (highlightState == HighlightState::Flash)
        return highlight - 1;
    // In a frame of 0.02 s the share is 0.1, so an alpha of 0.5 becomes 0.45.
    return Math::Lerp(original, 0.f, flashAlphaFadeRate * Time::DeltaTime());
}

void Highlight::SetMinHighlight(float minHighlight)
{
    SetMinHighlightValue(std::max(minHighlight, 0.f) + 1);
}

float Highlight::MinHighlight() const
{
    return highlightCurve.keys.empty() ? restingMinimum : highlightCurve.keys.front().value;
}

void Highlight::SetMinHighlightValue(float value)
{
    if (!highlightCurve.keys.empty())
        highlightCurve.keys.front().value = value;
}

float Highlight::MaxHighlight() const
{
    return highlightCurve.keys.empty() ? restingMaximum : highlightCurve.keys.back().value;
}

float Highlight::FadeRatio() const
{
    // The test also avoids a division by zero: a fadeTime of 0 completes a fade in one step.
    return fadeTime > 0 ? currentTimer / fadeTime : 1;
}

void Highlight::AdvanceTimer()
{
    if (currentTimer < fadeTime)
        currentTimer += Time::DeltaTime();
    else
        currentTimer = fadeTime;
}

void Highlight::_Update()
{
    if (highlightState == HighlightState::None)
    {
        // Materials are written only when the resting value has changed, so an unlit highlight
        // costs no colour writes in most frames.
        if (Approximately(highlight, MinHighlight()))
            return;
        highlight = MinHighlight();
        UpdateMaterials();
        return;
    }

    if (direction == 1)
    {
        AdvanceTimer();
        const float ratio = std::min(FadeRatio(), 1.f);
        highlight = highlightCurve.Evaluate(ratio);
        if (ratio >= 1)
        {
            if (highlightState == HighlightState::Pulse)
            {
                direction = -1;
                currentTimer = 0;
            }
            else if (highlightState == HighlightState::Flash)
            {
                direction = 0;
                currentTimer = 0;
            }
            else
                highlightState = HighlightState::On;
        }
    }
    else if (direction == 0)
    {
        // The value stays where it was during the hold; after a rise, a flashHoldTime of 0 makes
        // the hold last a single step.
        currentTimer += Time::DeltaTime();
        if (currentTimer >= flashHoldTime)
        {
            direction = -1;
            currentTimer = 0;
        }
    }
    else if (direction == -1)
    {
        AdvanceTimer();
        // Fading off reads the curve backwards: a third of the way through, it is evaluated at
        // 2/3.
        const float remaining = 1 - std::min(FadeRatio(), 1.f);
        highlight = highlightCurve.Evaluate(remaining);
        if (!(remaining > 0))
        {
            highlight = 1;
            if (highlightState == HighlightState::Pulse)
            {
                direction = 1;
                currentTimer = 0;
            }
            else
                highlightState = HighlightState::None;
        }
    }
    UpdateMaterials();
}

void Highlight::UpdateMaterials()
{
    if (!brightenMaterials)
        return;
    // Renderers must be visited in the order in which Awake captured them, since this index runs
    // on through one flat list of colours.
    std::size_t next = 0;
    const auto brighten = [&](Engine::Renderer& renderer) {
        for (Engine::Material& material : renderer.materials)
        {
            if (!material.HasProperty(Engine::Material::colorProperty))
                continue;
            if (next >= originalColors.size())
                return false;
            // Multiplies the captured colour rather than the current one, so that repeated frames
            // don't compound: 0.4 at a value of 1.5 gives 0.6 each time.
            material.SetColor(Engine::Material::colorProperty, originalColors[next++] * highlight);
        }
        return true;
    };
    if (_renderer && !brighten(*_renderer))
        return;
    if (!affectChildren)
        return;
    for (const Ref<Engine::Renderer>& renderer : childRenderers)
        if (renderer && !brighten(*renderer))
            return;
}

void Highlight::Awake()
{
    _renderer = GetComponent<Engine::Renderer>();
    childRenderers = GetComponentsInChildren<Engine::Renderer>(true);
    originalColors.clear();
    const auto capture = [this](const Engine::Renderer& renderer) {
        for (const Engine::Material& material : renderer.materials)
            if (material.HasProperty(Engine::Material::colorProperty))
                originalColors.push_back(material.GetColor(Engine::Material::colorProperty));
    };
    if (_renderer)
        capture(*_renderer);
    for (const Ref<Engine::Renderer>& renderer : childRenderers)
        capture(*renderer);
}

void Highlight::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Highlight>(this));
}

// Covers a state handler that OnEnable could not find yet; if it was found there, the same
// highlight is registered a second time.
void Highlight::Start()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Highlight>(this));
}

void Highlight::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<Highlight>(this));
}

void Highlight::InvokeOn()
{
    if (callEvents)
        onHighlightOn.Invoke();
}

void Highlight::InvokeOff()
{
    if (callEvents)
        onHighlightOff.Invoke();
}

void Highlight::Describe(TypeBuilder<Highlight>& type)
{
    type.Field("highlightWhenSelected", &Highlight::highlightWhenSelected)
        .Field("brightenMaterials", &Highlight::brightenMaterials)
        .Field("affectChildren", &Highlight::affectChildren)
        .Field("fadeTime", &Highlight::fadeTime)
        .Field("flashHoldTime", &Highlight::flashHoldTime)
        .Field("highlightCurve", &Highlight::highlightCurve)
        .Field("callEvents", &Highlight::callEvents)
        .Field("onHighlightOn", &Highlight::onHighlightOn)
        .Field("onHighlightOff", &Highlight::onHighlightOff)
        .Method("HighlightOn", &Highlight::HighlightOn)
        .Method("HighlightOff", &Highlight::HighlightOff)
        .Method("HighlightOnInstant", &Highlight::HighlightOnInstant)
        .Method("HighlightOffInstant", &Highlight::HighlightOffInstant)
        .Method("Flash", &Highlight::Flash)
        .Method("Pulse", &Highlight::Pulse);
}
ENGINE_REGISTER(Highlight);

} // namespace Ovix
