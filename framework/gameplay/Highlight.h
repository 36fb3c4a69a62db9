#pragma once

#include "engine/scene/DesignerEvent.h"
#include "framework/core/Vocabulary.h"

#include <vector>

namespace Engine
{
class Renderer;
}

namespace Ovix
{

enum class HighlightState
{
    None = 0,
    Normal = 1,
    Flash = 2,
    Pulse = 3,
    On = 4,
};

/// Brightens the materials of an object (a hotspot's or an item's) by a value that runs along a curve: it fades on and
/// off, flashes once or pulses. The state handler advances it once a frame.
class Highlight : public Component
{
public:
    /// The hotspot turns this highlight on when it is selected.
    bool highlightWhenSelected = true;
    /// The materials' colours are changed; otherwise only the value and the events run.
    bool brightenMaterials = true;
    /// The renderers below the object are changed too.
    bool affectChildren = true;
    /// Seconds of a fade on or off.
    float fadeTime = 0.3f;
    /// Seconds that a flash holds at full value.
    float flashHoldTime = 0;
    /// The value over the normalised fade time; each highlight keeps a curve of its own.
    AnimationCurve highlightCurve{{{0, 1, 1, 1}, {1, 2, 1, 1}}};
    bool callEvents = false;
    Engine::DesignerEvent onHighlightOn;
    Engine::DesignerEvent onHighlightOff;

    void HighlightOn();
    void HighlightOnInstant();
    void HighlightOff();
    void HighlightOffInstant();
    void Flash();
    void CancelFlash();
    void Pulse();
    /// While flashing, the value less 1; otherwise the given alpha moved towards 0 by this frame's share.
    float GetFlashAlpha(float original) const;
    /// The resting value becomes the given one (at least 0) plus 1.
    void SetMinHighlight(float minHighlight);
    /// The value of the curve's first key (1 without keys).
    float MinHighlight() const;
    void SetMinHighlightValue(float value);
    /// The value of the curve's last key (2 without keys).
    float MaxHighlight() const;
    float GetHighlightIntensity() const { return highlight - 1; }
    float GetHighlightAlpha() const { return highlight - 1; }
    float GetFlashTime() const { return fadeTime * 2; }
    float GetFadeTime() const { return fadeTime; }

    /// One frame's step, called by the state handler.
    virtual void _Update();
    /// Sets the captured colours times the current value on the materials.
    void UpdateMaterials();

    float Value() const { return highlight; }
    HighlightState State() const { return highlightState; }
    int Direction() const { return direction; }
    float Timer() const { return currentTimer; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Highlight>& type);

private:
    float highlight = 1;
    /// 1 fading on, 0 holding, -1 fading off.
    int direction = 1;
    float currentTimer = 0;
    HighlightState highlightState = HighlightState::None;
    std::vector<Color> originalColors;
    Ref<Engine::Renderer> _renderer;
    std::vector<Ref<Engine::Renderer>> childRenderers;

    /// The timer over the fade time, as 1 when there is no fade.
    float FadeRatio() const;
    void AdvanceTimer();
    void InvokeOn();
    void InvokeOff();
};

} // namespace Ovix
