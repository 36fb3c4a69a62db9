/*
 * Keeps one number in step between what the slider stands for and what the player sees. PreDisplay
 * reads the source through CalculateValue into `amount` and `visualAmount`; clicks, drags, keys
 * and SetValue go the other way, ending in UpdateValue, which writes the source and may start the
 * change list. Framework drawing and pointer maths work on `visualAmount` as a fraction 0..1,
 * while with a bound engine slider CalculateValue stores the value there in the slider's own
 * units. Code that touches `visualAmount` therefore has to ask first whether `uiSlider` is set.
 */
#include "framework/interface/menus/MenuSlider.h"

#include "engine/gui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/core/AdvGame.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/PlayerInput.h"
#include "framework/save/Options.h"

#include <cmath>

namespace Ovix
{

namespace
{

/// How far one press of a key moves a slider without steps, as a fraction of its range.
constexpr float keyboardStep = 0.02f;

} // namespace

void MenuSlider::Declare()
{
    // The base defaults come first, so that the values set below are the ones that stand.
    MenuElement::Declare();
    label = "Slider";
    isClickable = true;
    numSlots = 1;
    SetSize({20, 5});
    amount = 1;
    minValue = 0;
    maxValue = 1;
    sliderType = Ovix_SliderType::CustomScript;
    numberOfSteps = 0;
    sliderDisplayType = SliderDisplayType::FillBar;
    blockSize = Vector2(0.05f, 1);
}

std::shared_ptr<MenuElement> MenuSlider::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuSlider>();
}

void MenuSlider::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    uiSlider = LinkUIElement<Engine::Slider>(canvas);
    // Without a bound slider the element stays on the framework-drawn path, which the other
    // methods choose by testing `uiSlider`.
    if (!uiSlider)
        return;
    // A change by the player is a click; a value shown by PreDisplay raises none.
    ClickOnChange(uiSlider->onValueChanged, menu, false);
    // `menu` is moved only in this last use; the click binding above still needs it.
    CreateHoverSoundHandler(uiSlider, std::move(menu), 0);
}

std::string MenuSlider::GetLabel(int /*slot*/, int languageNumber)
{
    return ShownLabel(label, languageNumber);
}

// A custom slider has no source to read, so `amount` keeps the last value set. A missing or
// non-Float variable also leaves `amount` alone and logs a warning.
void MenuSlider::CalculateValue()
{
    switch (sliderType)
    {
    case Ovix_SliderType::Speech: amount = Options::GetSpeechVolume(); break;
    case Ovix_SliderType::Music: amount = Options::GetMusicVolume(); break;
    case Ovix_SliderType::SFX: amount = Options::GetSFXVolume(); break;
    case Ovix_SliderType::FloatVariable:
    {
        const std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(varID);
        if (!variable)
            OvixDebug::LogWarning("Slider " + label + " is referencing Gloval Variable " + std::to_string(varID) +
                                  ", which does not exist.");
        else if (variable->type != VariableType::Float)
            OvixDebug::LogWarning("Cannot link MenuSlider " + title + " to Variable " + std::to_string(varID) +
                                  " as it is not a Float.");
        else
        {
            // An out-of-range variable is pulled into the bounds and written back: with bounds 0
            // and 1, a variable at 2.5 becomes 1. std::clamp requires that `minValue` is not above
            // `maxValue`.
            amount = std::clamp(variable->FloatValue(), minValue, maxValue);
            if (variable->FloatValue() != amount)
                variable->SetFloatValue(amount);
        }
        break;
    }
    case Ovix_SliderType::CustomScript: break;
    }
    // The fraction is only for framework drawing: with bounds 10 and 20, an `amount` of 15 gives
    // 0.5. Equal bounds give 0 instead of a division by zero.
    if (uiSlider)
        visualAmount = amount;
    else
        visualAmount = maxValue != minValue ? (amount - minValue) / (maxValue - minValue) : 0;
}

// Carries the shown value to the source. A bound slider is taken at its word; the framework's
// fraction is first clamped and snapped, so callers may leave `visualAmount` outside 0..1.
void MenuSlider::UpdateValue()
{
    if (uiSlider)
        amount = uiSlider->Value();
    else
    {
        visualAmount = std::clamp(visualAmount, 0.f, 1.f);
        if (numberOfSteps > 0)
        {
            // Ties go to the even step, as the default rounding mode does.
            const float steps = static_cast<float>(numberOfSteps);
            // With 4 steps, 0.3 becomes 1.2, rounds to 1 and ends as 0.25; bounds of 10 and 20
            // then make `amount` 12.5.
            visualAmount = std::nearbyint(visualAmount * steps) / steps;
        }
        amount = minValue + visualAmount * (maxValue - minValue);
    }

    switch (sliderType)
    {
    case Ovix_SliderType::Speech: Options::SetSpeechVolume(amount); break;
    case Ovix_SliderType::Music: Options::SetMusicVolume(amount); break;
    case Ovix_SliderType::SFX: Options::SetSFXVolume(amount); break;
    case Ovix_SliderType::FloatVariable:
        if (const std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(varID))
            if (variable->type == VariableType::Float)
            {
                // The type is checked again before writing, so a variable of another type is never
                // overwritten.
                variable->SetFloatValue(amount);
                variable->Upload(VariableLocation::Global);
            }
        break;
    case Ovix_SliderType::CustomScript: break;
    }

    if (!actionListOnChange)
        return;
    const Ref<ActionListAssetManager> lists = VaraZirizev::GetActionListAssetManager();
    // A drag can come here many times in a row; while the list is still running, further changes
    // do not start it again. Without a list manager that question cannot be asked, and the list is
    // started.
    if (!lists || !lists->IsListRunning(actionListOnChange))
        AdvGame::RunActionListAsset(actionListOnChange);
}

void MenuSlider::SetValue(float value)
{
    // The engine slider is set silently, since its change event is bound to a click on this
    // element; UpdateValue then reads the value back from it.
    if (uiSlider)
        uiSlider->SetValueWithoutNotify(value);
    else
        visualAmount = value;
    UpdateValue();
}

void MenuSlider::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/)
{
    CalculateValue();
    if (!uiSlider)
        return;
    // The slider is written only when it differs, and without raising the event that would count
    // as a click by the player.
    if (uiSlider->Value() != visualAmount)
        uiSlider->SetValueWithoutNotify(visualAmount);
    UpdateUISelectable(uiSlider, uiSelectableHideStyle);
}

void MenuSlider::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    const Rect rect = SlotScreenRect(slot, zoom);
    Rect bar = rect;
    // Only a horizontal slider without full width shows its label: text in the left half, bar in
    // the right half. PointerFraction measures over the same half, so the two must change
    // together.
    if (!useFullWidth && sliderOrientation == MenuOrientation::Horizontal)
    {
        bar.x += rect.width / 2;
        bar.width /= 2;
        Engine::GuiStyle text = TextStyle(style, zoom, isActive);
        text.alignment = Engine::TextAnchor::MiddleLeft;
        Engine::Gui::Label(Rect{rect.x, rect.y, rect.width / 2, rect.height}, ShownLabel(label, 0), text);
    }
    if (!sliderTexture)
        return;
    const bool horizontal = sliderOrientation == MenuOrientation::Horizontal;
    if (sliderDisplayType == SliderDisplayType::FillBar)
    {
        if (horizontal)
            bar.width *= visualAmount;
        else
        {
            // Screen y grows downwards, so a vertical bar is pushed down by its empty part to fill
            // from the bottom: at height 100 and value 0.25 it starts 75 lower and is 25 high.
            bar.y += bar.height * (1 - visualAmount);
            bar.height *= visualAmount;
        }
        Engine::Gui::DrawTexture(bar, sliderTexture);
        return;
    }
    // `blockSize.x` is the share along the slider and `blockSize.y` the share across it, whichever
    // way the slider lies.
    const Vector2 block(bar.width * (horizontal ? blockSize.x : blockSize.y),
                        bar.height * (horizontal ? blockSize.y : blockSize.x));
    // The block travels the bar's length less its own, so it never sticks out at either end: a
    // block of 10 on a bar of 200 moves over 190 and starts at 95 for 0.5.
    const float x = horizontal ? bar.x + (bar.width - block.x) * visualAmount : bar.x + (bar.width - block.x) / 2;
    const float y =
        horizontal ? bar.y + (bar.height - block.y) / 2 : bar.y + (bar.height - block.y) * (1 - visualAmount);
    Engine::Gui::DrawTexture(Rect{x, y, block.x, block.y}, sliderTexture);
}

// Dialogue options and the paused state each have their own setting in the menu manager; other
// states count only during gameplay, by the player input's answer. A missing manager means no
// keyboard control.
bool MenuSlider::KeyboardControlsNow() const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager();
    if (!stateHandler || !menuManager)
        return false;
    switch (stateHandler->GetGameState())
    {
    case GameState::DialogOptions: return menuManager->keyboardControlWhenDialogOptions;
    case GameState::Paused: return menuManager->keyboardControlWhenPaused;
    default:
    {
        const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
        return stateHandler->IsInGameplay() && playerInput && playerInput->CanKeyboardControlMenusDuringGameplay();
    }
    }
}

// A pointer beyond the ends gives a value below 0 or above 1, which UpdateValue clamps. Without
// player input, or with a rectangle of no size, the present value comes back and the slider stays
// put.
float MenuSlider::PointerFraction(const Menu& menu) const
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput)
        return visualAmount;
    const Vector2 pointer = playerInput->GetInvertedMouse();
    const Rect rect = SlotScreenRect(0, menu.GetZoom());
    if (sliderOrientation == MenuOrientation::Vertical)
        return rect.height > 0 ? (rect.y + rect.height - pointer.y) / rect.height : visualAmount;
    if (useFullWidth)
        return rect.width > 0 ? (pointer.x - rect.x) / rect.width : visualAmount;
    const float half = rect.width / 2;
    // The bar begins at the middle of the rectangle: with x 100 and width 200, a pointer at 250
    // gives (250 - 100 - 100) / 100 = 0.5.
    return half > 0 ? (pointer.x - rect.x - half) / half : visualAmount;
}

void MenuSlider::Change(Menu& menu)
{
    // A bound slider already holds its new value, so it is only passed on. A framework-drawn one
    // follows the pointer, except while keys control the menus.
    if (uiSlider)
    {
        UpdateValue();
        return;
    }
    if (KeyboardControlsNow())
        return;
    visualAmount = PointerFraction(menu);
    UpdateValue();
}

bool MenuSlider::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (!menu || !menu->IsClickable())
        return false;
    // The new value is applied before the base class handles the click, and before `menu` is moved
    // away.
    Change(*menu);
    return MenuElement::ProcessClick(std::move(menu), slot, mouseState);
}

bool MenuSlider::ProcessContinuousClick(std::shared_ptr<Menu> menu, MouseState /*mouseState*/)
{
    if (!menu)
        return false;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (stateHandler && stateHandler->GetGameState() == GameState::Cutscene)
        return false;
    const float before = amount;
    Change(*menu);
    // `amount` is compared after snapping, so a drag within one step is silent: with 4 steps, 0.26
    // and 0.30 both end as 0.25.
    if (amount != before && clickSound)
        if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings())
            sceneSettings->PlayDefaultSound(clickSound, false);
    return true;
}

bool MenuSlider::KeyboardControl(Vector2 direction)
{
    const bool vertical = sliderOrientation == MenuOrientation::Vertical;
    const float along = vertical ? direction.y : direction.x;
    const float across = vertical ? direction.x : direction.y;
    // A mainly sideways direction is refused: (0.3, 0.8) does not move a horizontal slider. An
    // exact diagonal is taken, and only the sign of the direction counts, not its length.
    if (along == 0 || std::abs(across) > std::abs(along))
        return false;
    // A slider of few steps would snap a small move straight back: it moves by one step at least.
    const float step = numberOfSteps > 0 ? std::max(keyboardStep, 1.f / numberOfSteps) : keyboardStep;
    // The step is a fraction of the range, so the slider's normalized value replaces the one in
    // its own units.
    if (uiSlider)
        visualAmount = uiSlider->NormalizedValue();
    visualAmount += along > 0 ? step : -step;
    if (clickSound)
        if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings())
            sceneSettings->PlayDefaultSound(clickSound, false);
    // This path does not go through UpdateValue, so the fraction is clamped here.
    if (uiSlider)
        uiSlider->SetNormalizedValue(std::clamp(visualAmount, 0.f, 1.f));
    else
        UpdateValue();
    return true;
}

Component* MenuSlider::BoundComponent() const
{
    return uiSlider.Get();
}

void MenuSlider::Describe(TypeBuilder<MenuSlider>& type)
{
    // `visualAmount` and `uiSlider` are left out, as they are worked out at run time.
    type.Base<MenuElement>()
        .Field("label", &MenuSlider::label)
        .Field("amount", &MenuSlider::amount)
        .Field("minValue", &MenuSlider::minValue)
        .Field("maxValue", &MenuSlider::maxValue)
        .Field("sliderType", &MenuSlider::sliderType)
        .Field("varID", &MenuSlider::varID)
        .Field("numberOfSteps", &MenuSlider::numberOfSteps)
        .Field("sliderDisplayType", &MenuSlider::sliderDisplayType)
        .Field("sliderOrientation", &MenuSlider::sliderOrientation)
        .Field("blockSize", &MenuSlider::blockSize)
        .Field("useFullWidth", &MenuSlider::useFullWidth)
        .Field("sliderTexture", &MenuSlider::sliderTexture)
        .Field("actionListOnChange", &MenuSlider::actionListOnChange)
        .Field("uiSelectableHideStyle", &MenuSlider::uiSelectableHideStyle);
}
ENGINE_REGISTER(MenuSlider);

} // namespace Ovix
