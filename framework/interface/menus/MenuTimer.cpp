/*
 * Follows a running value and shows it as a bar. On each PreDisplay, GetProgress fetches the live
 * value, `progress` takes it over at once or chases it, and ShownValue clamps and perhaps inverts
 * it for the engine slider or the drawn texture. OnMenuTurnOn resets this state, so a newly opened
 * menu does not continue from the value of its last showing. The element only reads its sources
 * and never changes them.
 */
#include "framework/interface/menus/MenuTimer.h"

#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerQTE.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

namespace
{

// Without player input the result is an empty reference, which callers treat like having no
// conversation.
Ref<Conversation> ActiveConversation()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    return playerInput ? playerInput->activeConversation : Ref<Conversation>();
}

/// The speed of the smoothing chase at a smoothing factor of 0 and how much a factor of 1 takes off it.
constexpr float smoothingSpeed = 10;
constexpr float smoothingSlowing = 9.5f;

} // namespace

void MenuTimer::Declare()
{
    MenuElement::Declare();
    isVisible = true;
    // A timer is for display only and takes no clicks.
    isClickable = false;
    numSlots = 1;
    SetSize({20, 5});
    doInvert = false;
    smoothingFactor = 0;
}

std::shared_ptr<MenuElement> MenuTimer::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuTimer>();
}

void MenuTimer::LoadEngineUI(std::shared_ptr<Menu> /*menu*/, Ref<Engine::Canvas> canvas)
{
    uiSlider = LinkUIElement<Engine::Slider>(canvas);
    if (!uiSlider)
        return;
    uiSlider->SetInteractable(false);
    // The range matches what ShownValue returns. Whole numbers are turned off because they would
    // leave only empty and full; the bar starts full until PreDisplay sets it.
    uiSlider->SetMinValue(0);
    uiSlider->SetMaxValue(1);
    uiSlider->SetWholeNumbers(false);
    uiSlider->SetValueWithoutNotify(1);
}

Ref<Engine::RectTransform> MenuTimer::GetRectTransform(int /*slot*/)
{
    return RectTransformOf(uiSlider.Get());
}

// A source that is absent counts as 0, and so does a conversation without a time limit.
float MenuTimer::GetProgress() const
{
    switch (timerType)
    {
    case Ovix_TimerType::Conversation:
        if (const Ref<Conversation> conversation = ActiveConversation(); conversation && conversation->isTimed)
            return conversation->GetTimeRemaining();
        return 0;
    case Ovix_TimerType::QuickTimeEventProgress:
    case Ovix_TimerType::QuickTimeEventRemaining:
        if (const Ref<PlayerQTE> playerQTE = VaraZirizev::GetPlayerQTE())
            return timerType == Ovix_TimerType::QuickTimeEventProgress ? playerQTE->GetProgress()
                                                                       : playerQTE->GetRemainingTimeFactor();
        return 0;
    case Ovix_TimerType::LoadingProgress:
        if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
            return sceneChanger->GetLoadingProgress();
        return 0;
    }
    // Reached only when `timerType` holds a value outside the enumeration.
    return 0;
}

float MenuTimer::ShownValue() const
{
    // The clamp also covers the -1 that stands for no value yet: it shows as 0, or as 1 when
    // inverted. A `progress` of 0.25 shows as 0.75 when inverted.
    const float value = std::clamp(progress, 0.f, 1.f);
    return doInvert ? 1 - value : value;
}

void MenuTimer::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    MenuElement::OnMenuTurnOn(std::move(menu));
    // A negative value tells PreDisplay to take the first live value without smoothing.
    progress = -1;
    smoothing.Reset();
    if (timerType == Ovix_TimerType::Conversation && autoSetVisibility)
    {
        const Ref<Conversation> conversation = ActiveConversation();
        // Visibility is decided here, when the menu turns on; PreDisplay does not revise it if the
        // conversation changes later.
        SetVisible(conversation && conversation->isTimed);
    }
}

void MenuTimer::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/)
{
    // The plain value is kept and smoothed, and inverted only for showing, so that inversion and smoothing agree; a
    // timer shows the real value from its first frame, a loading bar among them.
    const float target = GetProgress();
    // The chase speed falls with the factor: 0.5 gives 10 - 4.75 = 5.25, and 1 gives 0.5, so even
    // the slowest bar still moves. The factor is meant to lie in 0..1.
    if (progress >= 0 && smoothingFactor > 0)
        progress = smoothing.Update(progress, target, smoothingSpeed - smoothingSlowing * smoothingFactor);
    else
        progress = target;

    if (!uiSlider)
        return;
    // The slider is written only on a difference, and silently, as the change does not come from
    // the player.
    if (uiSlider->Value() != ShownValue())
        uiSlider->SetValueWithoutNotify(ShownValue());
    UpdateUISelectable(uiSlider, uiSelectableHideStyle);
}

void MenuTimer::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    if (!timerTexture)
        return;
    Rect rect = SlotScreenRect(slot, zoom);
    // Only the width is scaled, so the left edge stays and the bar shrinks towards it.
    rect.width *= ShownValue();
    Engine::Gui::DrawTexture(rect, timerTexture);
}

void MenuTimer::Describe(TypeBuilder<MenuTimer>& type)
{
    // `progress`, the smoothing state and `uiSlider` are left out, as they belong to the running
    // menu.
    type.Base<MenuElement>()
        .Field("timerType", &MenuTimer::timerType)
        .Field("doInvert", &MenuTimer::doInvert)
        .Field("timerTexture", &MenuTimer::timerTexture)
        .Field("smoothingFactor", &MenuTimer::smoothingFactor)
        .Field("autoSetVisibility", &MenuTimer::autoSetVisibility)
        .Field("uiSelectableHideStyle", &MenuTimer::uiSelectableHideStyle);
}
ENGINE_REGISTER(MenuTimer);

} // namespace Ovix
