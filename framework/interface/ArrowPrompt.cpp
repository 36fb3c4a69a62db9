/*
 * Fades in up to four arrows, lets one be chosen, and runs its list while that arrow grows and all
 * of them fade out. TurnOn makes the prompt the active one in PlayerInput and starts FadeIn, which
 * sets isOn only at its end; until then Choose refuses. Both fades share one task handle, so only
 * one may drive alpha at a time. DrawArrows reads alpha, arrowSize and directionToAnimate on each
 * GUI pass.
 */
#include "framework/interface/ArrowPrompt.h"

#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

namespace
{

/// The size at which arrows are drawn while none is being chosen.
constexpr float restingArrowSize = 0.05f;
// Change in alpha for each fixed step, so a full fade takes about 20 steps.
constexpr float fadeStep = 0.05f;
// Added for each step of the fade-out, which takes the chosen arrow from 0.05 to roughly 0.145,
// nearly three times its size.
constexpr float growStep = 0.005f;

} // namespace

void Arrow::Run(ActionListSource source) const
{
    // Only the link that fits the source is used. If it is unset nothing runs, though the prompt
    // still fades out.
    if (source == ActionListSource::InScene)
    {
        if (linkedCutscene)
            linkedCutscene->Interact();
    }
    else if (linkedActionList)
        linkedActionList->Interact();
}

void Arrow::Draw() const
{
    // An arrow without a texture is invisible but can still be chosen, since Choose checks only
    // isPresent.
    if (texture)
        Engine::Gui::DrawTexture(rect, texture);
}

void Arrow::Describe(TypeBuilder<Arrow>& type)
{
    type.Field("isPresent", &Arrow::isPresent)
        .Field("linkedCutscene", &Arrow::linkedCutscene)
        .Field("linkedActionList", &Arrow::linkedActionList)
        .Field("texture", &Arrow::texture);
}

void ArrowPrompt::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<ArrowPrompt>(this));
}

void ArrowPrompt::Start()
{
    // Reaches a state handler that was not available in OnEnable. One that was available gets the
    // same registration a second time.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<ArrowPrompt>(this));
}

void ArrowPrompt::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<ArrowPrompt>(this));
}

void ArrowPrompt::TurnOn()
{
    // With no arrow to offer, the prompt leaves the active one in PlayerInput alone.
    if (!upArrow.isPresent && !downArrow.isPresent && !leftArrow.isPresent && !rightArrow.isPresent)
        return;
    if (const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput())
        input->activeArrows = Ref<ArrowPrompt>(this);
    // Clears the last choice; Choose refuses every arrow while a direction is set.
    directionToAnimate = Ovix_Direction::None;
    arrowSize = restingArrowSize;
    // One fade at a time: a fade-out still running would fight the fade-in and keep the prompt from taking input.
    RestartTask(fade, FadeIn());
}

void ArrowPrompt::TurnOff()
{
    Disable();
    // A FadeIn left running would go on to set isOn and bring the prompt back.
    fade.Stop();
    alpha = 0;
}

void ArrowPrompt::Disable()
{
    // Cleared only if it is this prompt, so another one that has taken over stays active. Alpha is
    // left alone, which lets a fade-out go on after the prompt stops taking input.
    if (const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput(); input && input->activeArrows == this)
        input->activeArrows = {};
    isOn = false;
}

void ArrowPrompt::DoUp()
{
    Choose(upArrow, Ovix_Direction::Up);
}

void ArrowPrompt::DoDown()
{
    Choose(downArrow, Ovix_Direction::Down);
}

void ArrowPrompt::DoLeft()
{
    Choose(leftArrow, Ovix_Direction::Left);
}

void ArrowPrompt::DoRight()
{
    Choose(rightArrow, Ovix_Direction::Right);
}

void ArrowPrompt::Choose(const Arrow& arrow, Ovix_Direction direction)
{
    if (!arrow.isPresent || !isOn || directionToAnimate != Ovix_Direction::None)
        return;
    RestartTask(fade, FadeOut(direction));
    Disable();
    // Runs last, because the list may turn this prompt on again; stopping input or starting the
    // fade-out afterwards would undo that.
    arrow.Run(source);
}

Task ArrowPrompt::FadeIn()
{
    alpha = 0;
    while (alpha < 0.95f)
    {
        alpha += fadeStep;
        co_await Engine::NextFixedStep();
    }
    // Set outright, so that rounding in the repeated additions does not leave it just off 1.
    alpha = 1;
    isOn = true;
}

Task ArrowPrompt::FadeOut(Ovix_Direction direction)
{
    alpha = 1;
    arrowSize = restingArrowSize;
    // Stays set after the fade ends, until the next TurnOn clears it.
    directionToAnimate = direction;
    while (alpha > fadeStep)
    {
        arrowSize += growStep;
        alpha -= fadeStep;
        co_await Engine::NextFixedStep();
    }
    alpha = 0;
}

Rect ArrowPrompt::ScreenRect(Vector2 centre, Vector2 size) const
{
    const float width = float(OvixScreen::Width());
    const float height = float(OvixScreen::Height());
    // The centre is a fraction of each screen side, but both sizes are fractions of the width, so
    // arrows keep their shape on any screen. At 1000 by 500 the resting up arrow, with both
    // factors 1, has centre (0.5, 0.1) and size (0.1, 0.05): 100 by 50 pixels at left 450, top 25.
    Rect rect{width * centre.x - width * size.x / 2, height * centre.y - width * size.y / 2, size.x * width,
              size.y * width};
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        rect = mainCamera->LimitMenuToAspect(rect);
    return rect;
}

Rect ArrowPrompt::GetUpRect(float scale) const
{
    // A larger positionFactor moves the arrow inward: 1 puts its centre at a tenth of the height,
    // 2 at a fifth. The up and down arrows are twice as wide as tall.
    return ScreenRect({0.5f, 0.1f * positionFactor}, {2 * scale * scaleFactor, scale * scaleFactor});
}

Rect ArrowPrompt::GetDownRect(float scale) const
{
    return ScreenRect({0.5f, 1 - 0.1f * positionFactor}, {2 * scale * scaleFactor, scale * scaleFactor});
}

Rect ArrowPrompt::GetLeftRect(float scale) const
{
    // The side arrows swap the proportions and are twice as tall as wide.
    return ScreenRect({0.1f * positionFactor, 0.5f}, {scale * scaleFactor, 2 * scale * scaleFactor});
}

Rect ArrowPrompt::GetRightRect(float scale) const
{
    return ScreenRect({1 - 0.1f * positionFactor, 0.5f}, {scale * scaleFactor, 2 * scale * scaleFactor});
}

void ArrowPrompt::SetGUIAlpha(float value)
{
    // Changes the colour used for all GUI drawing, keeping its other components, so the caller has
    // to restore it.
    Engine::Gui::SetColor(Engine::Gui::GetColor().WithAlpha(value));
}

void ArrowPrompt::DrawArrows()
{
    if (alpha <= 0)
        return;
    const Color before = Engine::Gui::GetColor();
    SetGUIAlpha(alpha);
    if (directionToAnimate == Ovix_Direction::None)
    {
        if (upArrow.isPresent)
            upArrow.rect = GetUpRect(restingArrowSize);
        if (downArrow.isPresent)
            downArrow.rect = GetDownRect(restingArrowSize);
        if (leftArrow.isPresent)
            leftArrow.rect = GetLeftRect(restingArrowSize);
        if (rightArrow.isPresent)
            rightArrow.rect = GetRightRect(restingArrowSize);
    }
    else
    {
        // Only the chosen arrow gets a new rect as it grows; the others keep their last one and
        // just fade.
        switch (directionToAnimate)
        {
        case Ovix_Direction::Up: upArrow.rect = GetUpRect(arrowSize); break;
        case Ovix_Direction::Down: downArrow.rect = GetDownRect(arrowSize); break;
        case Ovix_Direction::Left: leftArrow.rect = GetLeftRect(arrowSize); break;
        case Ovix_Direction::Right: rightArrow.rect = GetRightRect(arrowSize); break;
        case Ovix_Direction::None: break;
        }
    }
    upArrow.Draw();
    downArrow.Draw();
    leftArrow.Draw();
    rightArrow.Draw();
    // Menus and the cursor are drawn after the arrows, and must not fade with them.
    Engine::Gui::SetColor(before);
}

void ArrowPrompt::Describe(TypeBuilder<ArrowPrompt>& type)
{
    type.Field("source", &ArrowPrompt::source)
        .Field("arrowPromptType", &ArrowPrompt::arrowPromptType)
        .Field("upArrow", &ArrowPrompt::upArrow)
        .Field("downArrow", &ArrowPrompt::downArrow)
        .Field("leftArrow", &ArrowPrompt::leftArrow)
        .Field("rightArrow", &ArrowPrompt::rightArrow)
        .Field("disableHotspots", &ArrowPrompt::disableHotspots)
        .Field("positionFactor", &ArrowPrompt::positionFactor)
        .Field("scaleFactor", &ArrowPrompt::scaleFactor)
        .Method("TurnOn", &ArrowPrompt::TurnOn)
        .Method("TurnOff", &ArrowPrompt::TurnOff);
}
ENGINE_REGISTER(ArrowPrompt);

} // namespace Ovix
