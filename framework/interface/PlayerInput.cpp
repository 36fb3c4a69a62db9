/*
 * Turns raw mouse, keyboard, controller and touch input into the cursor position, click state,
 * drag vector, free aim and movement keys held on PlayerInput. UpdateInput runs the frame in a
 * fixed order: time curve and click timers first, then one of three pointing methods chosen by the
 * input method, then icon and interaction inputs, and last UpdateTail, which derives the drag from
 * the final cursor position. The pointing methods share mouseState, dragState and the click
 * timers, and each reads the state left by the frame before. UpdateDirectInput, the conversation
 * methods and InputControlMenu are separate entry points that work from that same state. The rest
 * handles cursor locking, time scale, and saving and loading.
 */
#include "framework/interface/PlayerInput.h"
#include "framework/interface/ActiveInput.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerCursor.h"

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EngineVersionHandler.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/ArrowPrompt.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/moveables/DragBase.h"
#include "framework/save/MainData.h"
#include "framework/save/Serializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Ovix
{

namespace
{

using Engine::TouchPhase;

// The limit for both the named option buttons and the digit keys, so a conversation can be
// answered this way for its first nine slots.
constexpr int dialogueOptionCount = 9;

/// Built once: the option buttons are read every frame of a conversation.
const std::array<std::string, dialogueOptionCount>& DialogueOptionNames()
{
    static const std::array<std::string, dialogueOptionCount> names = [] {
        std::array<std::string, dialogueOptionCount> built;
        // Slots count from zero but the button names count from one: slot 0 is "DialogueOption1"
        // and slot 8 is "DialogueOption9".
        for (int i = 0; i < dialogueOptionCount; ++i)
            built[static_cast<std::size_t>(i)] = "DialogueOption" + std::to_string(i + 1);
        return built;
    }();
    return names;
}

/// The click and double-click timers fall at this many seconds per second of real time.
constexpr float timerSpeed = 4;
/// The cursor moves at this many pixels a second per unit of speed unless it scales with the screen.
constexpr float fixedCursorSpeed = 300;

// Began is left out on purpose of the callers' order: the frame in which a finger lands belongs to
// the press branches, and only later frames count as holding. Ended and Canceled are not held
// either, so they fall through to the release.
bool IsHeldPhase(TouchPhase phase)
{
    return phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

// Both ends are inclusive, so on a screen 1920 wide x may be 1920 itself. The on-screen test in
// UpdateTail uses the same inclusive range.
Vector2 ClampToScreen(Vector2 point, Vector2 screen)
{
    return {Math::Clamp(point.x, 0.f, screen.x), Math::Clamp(point.y, 0.f, screen.y)};
}

} // namespace

void PlayerInput::OnEnable()
{
    Listen(EventManager::OnGrabMoveable, &PlayerInput::OnGrabMoveable);
    Listen(EventManager::OnDropMoveable, &PlayerInput::OnDropMoveable);
}

void PlayerInput::OnInitGameEngine()
{
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
    {
        InitialiseCursorLock(settings->movementMethod);
        // The simulated cursor starts in the middle of the screen whether or not there are
        // settings. With a draggable cursor, touches move the position by deltas rather than
        // setting it, so it needs this defined starting point as well.
        xboxCursor = LockedCursorPosition();
        if (settings->CanDragCursor())
            mousePosition = xboxCursor;
    }
    else
        xboxCursor = LockedCursorPosition();
    mouseState = MouseState::Normal;
    // Leaves clickTime at the full delay, so a press during the first moments is ignored by
    // RegisterPress until the timer has run out.
    ResetClick();
}

// The frame's update

void PlayerInput::UpdateInput()
{
    // Without the state handler and the settings there is nothing to interpret, so only the drag
    // line is refreshed. The pointing methods called further down rely on this check and use both
    // without testing them again.
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!stateHandler || !settings)
    {
        UpdateDragLine();
        return;
    }

    UpdateTimeCurve();
    UpdateTimers();

    bool skippedMovie = false;
    // The key works once: it is cleared as soon as it is pressed. skippedMovie then keeps the same
    // press from also ending the cutscene below, which would happen if both inputs were bound to
    // one button.
    if (!skipMovieKey.empty() && InputGetButtonDown(skipMovieKey) && !IsPaused())
    {
        skipMovieKey.clear();
        skippedMovie = true;
    }

    // Must come before the pointing methods. At this point unconstrainedMousePosition still holds
    // the previous frame's value, and UpdateTail overwrites it with the new one.
    lastMousePosition = unconstrainedMousePosition;
    const bool inGameplay = stateHandler->IsInGameplay();

    if (inGameplay && InputGetButtonDown("ToggleCursor"))
        ToggleCursor();

    if (stateHandler->GetGameState() == GameState::Cutscene && !skippedMovie && InputGetButtonDown("EndCutscene"))
        if (const Ref<ActionListManager> actionListManager = VaraZirizev::GetActionListManager())
            actionListManager->EndCutscene();

    switch (settings->inputMethod)
    {
    case InputMethod::MouseAndKeyboard: UpdateMouseAndKeyboard(inGameplay); break;
    case InputMethod::KeyboardOrController: UpdateKeyboardOrController(inGameplay); break;
    case InputMethod::TouchScreen: UpdateTouchScreen(); break;
    }

    // While the player is on the way to a hotspot, free aim is dropped, overriding what the
    // pointing method has just worked out.
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
        playerInteraction && playerInteraction->GetHotspotMovingTo())
        freeAim = {};

    if (inGameplay)
        DetectCursorInputs();
    // When a default interaction has run, the frame ends here: neither the interaction cycling nor
    // UpdateTail follows.
    if (DetectDefaultInteraction())
        return;
    DetectInteractionCycling();
    UpdateTail();
}

// Plays the curve set by SetTimeCurve, measured from changeTimeStart. For a curve from 1 at 0 s to
// 0.5 at 2 s, started at time 10, time 11 evaluates it at 1 s. At time 12.1 the end has passed, so
// the scale is set to exactly 0.5 and the keys are cleared. Cleared keys mean no curve is playing,
// which lets other callers of SetTimeScale take over.
void PlayerInput::UpdateTimeCurve()
{
    if (timeCurve.keys.empty())
        return;
    const float t = Time::Elapsed() - changeTimeStart;
    if (t <= timeCurve.EndTime())
    {
        SetTimeScale(timeCurve.Evaluate(t));
        return;
    }
    // Setting the last key's value explicitly matters because a frame seldom lands on the curve's
    // end, and the last evaluated value would otherwise stay.
    SetTimeScale(timeCurve.keys.back().value);
    timeCurve.keys.clear();
}

// Uses unscaled time, so clicks behave the same in slow motion and in a pause. With timerSpeed at
// 4, a clickTime of 0.3 runs out after 0.075 real seconds. Both timers stop at zero, which
// RegisterPress reads as expired.
void PlayerInput::UpdateTimers()
{
    const float fall = timerSpeed * Time::UnscaledDeltaTime();
    if (clickTime > 0)
        clickTime = std::max(0.f, clickTime - fall);
    if (doubleClickTime > 0)
        doubleClickTime = std::max(0.f, doubleClickTime - fall);
}

void PlayerInput::UpdateTail()
{
    // The position is kept before the aspect limit is applied, so the movement between frames is
    // measured on the real cursor and not on one stuck at the edge of the playable area.
    unconstrainedMousePosition = mousePosition;
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        mousePosition = mainCamera->LimitToAspect(mousePosition);
    // A one-time request: making the last position equal to the current one gives a mouse movement
    // of zero for this frame.
    if (resetMouseDelta)
    {
        resetMouseDelta = false;
        lastMousePosition = unconstrainedMousePosition;
    }
    // The button counts as released only once the state is back to Normal, which also allows a
    // moveable to be dragged again.
    if (mouseState == MouseState::Normal)
    {
        hasUnclickedSinceClick = true;
        canDragMoveable = true;
    }

    // Runs before the vector is computed, because the test below depends on the drag state it
    // leaves behind.
    UpdateDrag();

    if (dragState == DragState::None)
    {
        dragVector = {};
        dragSpeed = 0;
    }
    else
    {
        // Start and current position are both in GUI space, where y runs down. From (100, 200) to
        // (130, 240) the vector is (30, 40) and dragSpeed is 50, so dragSpeed is the distance from
        // the start and not a rate over time.
        dragVector = GuiCursorPosition() - dragStartPosition;
        dragSpeed = Math::Magnitude(dragVector);
    }

    // The list is tested in order and stops at the first input that fires, so at most one active
    // input is accepted per frame and earlier entries win.
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        for (ActiveInput& activeInput : settings->activeInputs)
            if (activeInput.TestForInput())
                break;

    const Vector2 screen = ScreenSize();
    mouseIsOnScreen =
        mousePosition.x >= 0 && mousePosition.x <= screen.x && mousePosition.y >= 0 && mousePosition.y <= screen.y;
    UpdateDragLine();
}

// Clicks

void PlayerInput::RegisterPress()
{
    if (mouseState != MouseState::Normal)
        return;
    if (doubleClickTime > 0 && clickTime <= 0)
    {
        mouseState = MouseState::DoubleClick;
        hasUnclickedSinceClick = false;
        clickTime = clickDelay;
        return;
    }
    if (clickTime > 0)
        return;
    dragStartPosition = GuiCursorPosition();
    hasUnclickedSinceClick = false;
    mouseState = MouseState::SingleClick;
    clickTime = clickDelay;
}

// LetGo is reported only after a hold with no drag whose clickTime has run out, so neither a quick
// click nor the end of a drag produces it. It lasts a single frame: on the next call the state is
// no longer HeldDown, and the result is Normal.
void PlayerInput::SetReleasedState()
{
    const bool letGo = mouseState == MouseState::HeldDown && dragState == DragState::None && clickTime <= 0;
    mouseState = letGo ? MouseState::LetGo : MouseState::Normal;
}

// Remembers the kind of the last click for ClickedRecently, and is called at the end of each
// pointing method, once mouseState is final. A right click counts as a single one. The window
// restarts at clickDelay on a click and shrinks in the other states.
void PlayerInput::SetDoubleClickState()
{
    switch (mouseState)
    {
    case MouseState::SingleClick:
    case MouseState::RightClick:
        lastClickWasDouble = false;
        lastclickTime = clickDelay;
        return;
    case MouseState::DoubleClick:
        lastClickWasDouble = true;
        lastclickTime = clickDelay;
        return;
    case MouseState::LetGo: lastClickWasDouble = false; break;
    default: break;
    }
    // Falls by plain game time without the timerSpeed factor, unlike clickTime. With a delay of
    // 0.3 this window lasts 0.3 game seconds, while clickTime is over after 0.075 real seconds.
    if (lastclickTime > 0)
        lastclickTime = std::max(0.f, lastclickTime - Time::DeltaTime());
}

// Blocks new presses for one click delay. Callers use it after consuming a press, so that the same
// click does not act twice.
void PlayerInput::ResetClick()
{
    hasUnclickedSinceClick = false;
    clickTime = clickDelay;
}

// The kind must match exactly: after a double click, asking for a single click returns false, and
// the other way round.
bool PlayerInput::ClickedRecently(bool checkForDouble) const
{
    if (lastclickTime <= 0)
        return false;
    return checkForDouble == lastClickWasDouble;
}

// The three ways of pointing

bool PlayerInput::GameplayCursorLock(const SettingsManager& settings) const
{
    if (IsDragObjectHeld() && settings.IsInFirstPerson() && settings.disableFreeAimWhenDragging)
        return false;
    if (forceGameplayCursor != ForceGameplayCursor::None)
        return forceGameplayCursor == ForceGameplayCursor::KeepLocked;
    if (const Ref<Player> player = VaraZirizev::GetPlayer();
        player && player->freeAimLocked && settings.IsInFirstPerson())
        return false;
    return toggleCursorOn;
}

void PlayerInput::UpdateMouseAndKeyboard(bool inGameplay)
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const GameState state = stateHandler->GetGameState();

    // A pause frees the cursor, and so do dialogue options unless gameplay goes on during
    // conversations. These cases come before GameplayCursorLock, so not even a forced lock holds
    // in them.
    if (state == GameState::Paused)
        cursorIsLocked = false;
    else if (state == GameState::DialogOptions && !settings->allowGameplayDuringConversations)
        cursorIsLocked = false;
    else
        cursorIsLocked = GameplayCursorLock(*settings);
    EngineVersionHandler::SetCursorLock(cursorIsLocked);

    mousePosition = InputMousePosition(cursorIsLocked);
    freeAim = GetSmoothFreeAim(InputGetFreeAim(cursorIsLocked, 1));

    // mouseState is still last frame's here. A drag therefore survives the frame in which the
    // button is released, and is cleared on the following one.
    if (mouseState == MouseState::Normal)
        dragState = DragState::None;

    // The order of this chain matters: on the frame a button goes down it also reads as held, so
    // the presses must be tested before the hold, or a click would turn straight into HeldDown.
    // With dragOverrideInput set, the main button only clicks, and holding the override is what
    // drags. Pressing the override records the drag start but leaves mouseState alone.
    if (InputGetMouseButtonDown(0) || InputGetButtonDown("InteractionA"))
        RegisterPress();
    else if (!dragOverrideInput.empty() && InputGetButtonDown(dragOverrideInput))
    {
        if (inGameplay && mouseState == MouseState::Normal && clickTime <= 0 && doubleClickTime <= 0)
            dragStartPosition = GuiCursorPosition();
    }
    else if (InputGetMouseButtonDown(1) || InputGetButtonDown("InteractionB"))
        mouseState = MouseState::RightClick;
    else if (dragOverrideInput.empty() ? (InputGetMouseButton(0) || InputGetButton("InteractionA"))
                                       : InputGetButton(dragOverrideInput))
    {
        mouseState = MouseState::HeldDown;
        SetDragState();
    }
    else
        SetReleasedState();

    SetDoubleClickState();
}

// Follows the same chain as the mouse version, with two differences: the cursor locks only during
// gameplay, and a release goes straight to Normal, so LetGo is not reported here.
void PlayerInput::UpdateKeyboardOrController(bool inGameplay)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();

    cursorIsLocked = inGameplay && GameplayCursorLock(*settings);

    if (cursorIsLocked)
        mousePosition = LockedCursorPosition();
    else
    {
        const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
        const float scale = settings->scaleCursorSpeedWithScreen && mainCamera
                                ? mainCamera->PlayableScreenDiagonalLength() * 0.5f
                                : fixedCursorSpeed;
        // Unscaled time keeps the cursor moving during a pause. With a speed of 4, a frame of 0.02
        // s and the fixed 300, a full push moves it 24 pixels. When it scales with a playable
        // diagonal of 2000 pixels, the factor is 1000 and the same push moves it 80.
        const float step = cursorMoveSpeed * Time::UnscaledDeltaTime() * scale;
        xboxCursor += step * Vector2(InputGetAxis("CursorHorizontal"), InputGetAxis("CursorVertical"));
        xboxCursor = ClampToScreen(xboxCursor, ScreenSize());
        // xboxCursor is kept apart from mousePosition, so after a locked spell the free cursor
        // resumes where it was and not at the screen centre.
        mousePosition = xboxCursor;
    }

    freeAim = GetSmoothFreeAim(InputGetFreeAim(cursorIsLocked, 50));
    if (mouseState == MouseState::Normal)
        dragState = DragState::None;

    if (InputGetButtonDown("InteractionA"))
        RegisterPress();
    else if (!dragOverrideInput.empty() && InputGetButtonDown(dragOverrideInput))
    {
        if (inGameplay && mouseState == MouseState::Normal && clickTime <= 0 && doubleClickTime <= 0)
            dragStartPosition = GuiCursorPosition();
    }
    else if (InputGetButtonDown("InteractionB"))
        mouseState = MouseState::RightClick;
    else if (InputGetButton(dragOverrideInput.empty() ? std::string_view("InteractionA") : dragOverrideInput))
    {
        mouseState = MouseState::HeldDown;
        SetDragState();
    }
    else
        mouseState = MouseState::Normal;

    SetDoubleClickState();
}

// Works in two modes. Without a draggable cursor, the cursor jumps to the finger and a touch
// clicks as it lands. With one, the finger pushes the cursor by its own movement, and a click is a
// short tap recognised after the finger lifts, through touchTime.
void PlayerInput::UpdateTouchScreen()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool cursorDrag = settings->CanDragCursor();
    const int touches = InputTouchCount();

    if (forceGameplayCursor == ForceGameplayCursor::KeepUnlocked)
        cursorIsLocked = false;
    else if (forceGameplayCursor == ForceGameplayCursor::KeepLocked)
        cursorIsLocked = true;
    else
        cursorIsLocked = toggleCursorOn;

    if (cursorIsLocked)
        mousePosition = LockedCursorPosition();
    else if (touches > 0)
    {
        // With a draggable cursor, movement counts only after touchThreshold and with one finger
        // down, so the small slips of a tap do not shift the cursor.
        if (!cursorDrag)
            mousePosition = InputTouchPosition(0);
        else if (touchTime > touchThreshold && touches == 1 && InputTouchPhase(0) == TouchPhase::Moved)
            mousePosition = ClampToScreen(mousePosition + InputTouchDeltaPosition(0), ScreenSize());
    }
    else if (!cursorDrag && Engine::Input::MouseDelta() != Vector2{0, 0})
        // A mouse that moves with no finger down points, as a hovering finger cannot: the desktop player sees the
        // cursor and the labels under it.
        mousePosition = Engine::Input::MousePosition();

    if (mouseState == MouseState::Normal)
        dragState = DragState::None;
    // While a touch is still short enough to be a tap, the drag start follows the cursor. A drag
    // is thus measured from the end of the threshold and not from the first contact.
    if (touchTime > 0 && touchTime < touchThreshold)
        dragStartPosition = GuiCursorPosition();

    // Phase queries need a finger, so Canceled stands in when there is none. It matches neither
    // Began nor a held phase.
    const TouchPhase first = touches >= 1 ? InputTouchPhase(0) : TouchPhase::Canceled;
    if (touches == 1 && first == TouchPhase::Began &&
        (stateHandler->GetGameState() == GameState::Cutscene || !cursorDrag))
        RegisterPress();
    else if (Math::Approximately(touchTime, -1))
        RegisterPress();
    else if (touches == 2 && InputTouchPhase(1) == TouchPhase::Began)
    {
        // A second finger landing acts as the right button. In the complex first-person drag it
        // also starts a two-finger drag, so the start is recorded here for the held branch below.
        mouseState = MouseState::RightClick;
        if (settings->IsFirstPersonDragComplex())
            dragStartPosition = GuiCursorPosition();
    }
    else if (touches == 1 && IsHeldPhase(first))
    {
        mouseState = MouseState::HeldDown;
        SetDragState();
    }
    else if (touches == 2 && IsHeldPhase(first) && settings->IsFirstPersonDragComplex())
    {
        mouseState = MouseState::HeldDown;
        SetDragStateTouchScreen();
    }
    else
        SetReleasedState();

    SetDoubleClickState();

    // Counts how long the screen has been touched. With a threshold of 0.2, lifting after 0.1 s
    // sets -1, which the next frame reads as a click and then resets to 0. Lifting after 0.5 s
    // goes straight to 0 and clicks nothing. It must run after the chain above, which reads the
    // value of the previous frame.
    if (cursorDrag)
    {
        if (touches >= 1)
            touchTime += Time::UnscaledDeltaTime();
        else
            touchTime = (touchTime > 0 && touchTime < touchThreshold) ? -1.f : 0.f;
    }

    // A subscribed delegate replaces the drag-based aim altogether.
    if (InputGetFreeAimDelegate.HasSubscribers())
        freeAim = GetSmoothFreeAim(InputGetFreeAim(dragState == DragState::Player, 1));
    else if (dragState == DragState::Player)
    {
        const float speed = settings->freeAimTouchSpeed;
        // GUI y runs down, so it is negated to make an upward drag aim up: a vector of (30, -40)
        // at speed 0.1 gives (3, 4). In the drag-movement mode the vertical part is left out.
        const float y = settings->IsFirstPersonDragMovement() ? 0.f : -dragVector.y * speed;
        freeAim = GetSmoothFreeAim({dragVector.x * speed, y});
    }
    else
        freeAim = GetSmoothFreeAim({});
}

// Cursor icons, default interactions and cycling

void PlayerInput::DetectCursorInputs()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    if (settings->interactionMethod != Ovix_InteractionMethod::ChooseInteractionThenHotspot || !cursorManager ||
        !cursorManager->allowIconInput)
        return;
    const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
    if (!cursor)
        return;
    if (cursorManager->allowWalkCursor && InputGetButtonDown("Icon_Walk"))
    {
        if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
            inventory->SetNull();
        cursor->ResetSelectedCursor();
        return;
    }
    for (const CursorIcon& icon : cursorManager->cursorIcons)
        if (InputGetButtonDown(icon.GetButtonName()))
        {
            cursor->SetCursor(&icon);
            return;
        }
}

// Returns true only when an interaction has actually run, which tells UpdateInput to end the
// frame. It needs a hovered inventory item and no active hotspot.
bool PlayerInput::DetectDefaultInteraction()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings->interactionMethod != Ovix_InteractionMethod::ChooseInteractionThenHotspot ||
        settings->GetInventoryInteractions() != InventoryInteractions::Multiple || !settings->CanSelectItems(false))
        return false;
    if (!InputGetButtonDown("DefaultInteraction"))
        return false;
    if (!settings->allowDefaultInventoryInteractions)
        return false;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // Holding a shared pointer keeps the item alive through RunDefaultInteraction, even if that
    // changes what is hovered.
    const std::shared_ptr<InvItem> hovered = inventory ? inventory->hoverItem() : nullptr;
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    if (!hovered || (playerInteraction && playerInteraction->GetActiveHotspot()))
        return false;
    hovered->RunDefaultInteraction();
    // Consumes the press: the state goes back to Normal and the click timer restarts, so this
    // input does not also count as a click.
    mouseState = MouseState::Normal;
    ResetClick();
    return true;
}

void PlayerInput::DetectInteractionCycling()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    if (!settings || !playerMenus || !playerInteraction ||
        settings->SelectInteractionMethod() != SelectInteractions::CyclingMenuAndClickingHotspot ||
        !playerMenus->IsInteractionMenuOn())
        return;

    if (InputGetButtonDown("CycleInteractionsRight"))
    {
        playerInteraction->SetNextInteraction();
        return;
    }
    if (InputGetButtonDown("CycleInteractionsLeft"))
    {
        playerInteraction->SetPreviousInteraction();
        return;
    }
    // The axis cycles once for each push past its dead zone.
    const float cycle = InputGetAxis("CycleInteractions");
    if (cycle > 0.1f || cycle < -0.1f)
    {
        // With axis readings of 0.05, 0.8, 0.9 and 0.05 the selection moves once, at 0.8. The last
        // reading is back within 0.1 and arms the axis again.
        if (canCycleInteractionInput)
        {
            canCycleInteractionInput = false;
            if (cycle > 0)
                playerInteraction->SetNextInteraction();
            else
                playerInteraction->SetPreviousInteraction();
        }
    }
    else
        canCycleInteractionInput = true;
}

// Direct movement

void PlayerInput::UpdateDirectInput(bool isInGameplay)
{
    if (!isInGameplay)
    {
        moveKeys = {};
        return;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;

    if (activeArrows)
        UpdateArrowPrompt();
    else if (settings->movementMethod != MovementMethod::PointAndClick)
    {
        const bool touch = settings->IsTouchScreen();
        const bool customTouch = (settings->movementMethod == MovementMethod::FirstPerson &&
                                  settings->firstPersonTouchScreen == FirstPersonTouchScreen::CustomInput) ||
                                 (settings->movementMethod == MovementMethod::Direct && touch &&
                                  settings->directTouchScreen == DirectTouchScreen::CustomInput);
        float h = 0;
        float v = 0;
        if ((touch || settings->movementMethod == MovementMethod::Drag) && !customTouch)
        {
            if (dragState != DragState::None)
            {
                // A drag stands in for the stick. Its y is negated because GUI y runs down while a
                // positive vertical axis means up.
                h = dragVector.x;
                v = -dragVector.y;
            }
        }
        else
        {
            h = InputGetAxisRaw("Horizontal");
            v = InputGetAxisRaw("Vertical");
        }
        // Has to come before CreateMoveKeys, since it takes both axes by reference and zeroes the
        // locked directions.
        UpdateRunning(h, v);
        moveKeys = CreateMoveKeys(h, v);
    }

    if (InputGetButtonDown("FlashHotspots"))
        FlashHotspots();
}

// Removes locked directions from the axes and decides whether the player runs. A lock other than
// Free settles running at once, without reading any input. Without a player, the axes and the
// running flag are left as they are.
void PlayerInput::UpdateRunning(float& h, float& v)
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player)
        return;
    if ((player->upMovementLocked && v > 0) || (player->downMovementLocked && v < 0))
        v = 0;
    if ((player->leftMovementLocked && h < 0) || (player->rightMovementLocked && h > 0))
        h = 0;
    if (player->runningLocked == PlayerMoveLock::AlwaysWalk)
    {
        playerIsControlledRunning = false;
        return;
    }
    if (player->runningLocked != PlayerMoveLock::Free)
    {
        playerIsControlledRunning = true;
        return;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool touch = settings->IsTouchScreen();
    // A drag runs once it is longer than ten times the threshold: with a threshold of 5, more than
    // 50 pixels. A start position of exactly (0, 0) is taken to mean that there is no drag.
    if (touch || settings->movementMethod == MovementMethod::Drag)
        playerIsControlledRunning = dragStartPosition != Vector2{} && dragSpeed > settings->dragRunThreshold * 10;
    else
    {
        playerIsControlledRunning = InputGetAxis("Run") > 0.1f || InputGetButton("Run");
        if (InputGetButtonDown("ToggleRun"))
            player->toggleRun = !player->toggleRun;
        // The toggle inverts the run input instead of replacing it: with it on, the player runs by
        // default and holding the run button makes them walk.
        if (player->toggleRun && (settings->movementMethod == MovementMethod::FirstPerson ||
                                  settings->movementMethod == MovementMethod::Direct))
            playerIsControlledRunning = !playerIsControlledRunning;
    }
}

Vector2 PlayerInput::CreateMoveKeys(float h, float v)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings->movementMethod == MovementMethod::Direct && !settings->IsTouchScreen() &&
        settings->directMovementType == DirectMovementType::RelativeToCamera)
    {
        const float absH = std::fabs(h);
        const float absV = std::fabs(v);
        // With four directions the stronger axis wins and a tie keeps the vertical one: (0.5, 0.8)
        // becomes (0, 0.8). With eight, a diagonal survives only when both axes are equally strong
        // and above 0.4: (1, 1) stays, (0.3, 0.3) becomes zero and (0.9, 0.6) becomes (0.9, 0).
        if (settings->limitDirectMovement == LimitDirectMovement::FourDirections)
        {
            if (absH > absV)
                v = 0;
            else
                h = 0;
        }
        else if (settings->limitDirectMovement == LimitDirectMovement::EightDirections)
        {
            if (absH > absV)
                v = 0;
            else if (absH < absV)
                h = 0;
            else if (absH <= 0.4f)
                h = v = 0;
        }
    }

    const Vector2 input(h, v);
    // While the snap is on, the previous keys are kept as long as the input has a length of at
    // least 0.1 and stays within 5 of their direction by Math::Angle. Releasing or turning the
    // stick ends the snap, and the new input applies from that frame.
    if (cameraLockSnap)
    {
        const bool holds =
            Math::Dot(input, input) >= 0.01f &&
            (Math::Magnitude(moveKeys) == 0 || Math::Magnitude(input) == 0 || Math::Angle(moveKeys, input) <= 5);
        if (holds)
            return moveKeys;
        cameraLockSnap = false;
        return input;
    }
    // Zero or less switches smoothing off. Otherwise the lerp moves from the last keys towards the
    // input.
    if (directMovementResponsiveness <= 0)
        return input;
    return directMoveLerp.Update(moveKeys, input, directMovementResponsiveness);
}

// Turns a push or a click into one of the prompt's four directions. Horizontal pushes are tested
// before vertical ones, so a diagonal counts as left or right.
void PlayerInput::UpdateArrowPrompt()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !activeArrows)
        return;
    const ArrowPromptType type = activeArrows->arrowPromptType;
    if (type == ArrowPromptType::KeyOnly || type == ArrowPromptType::KeyAndClick)
    {
        Vector2 push{InputGetAxis("Horizontal"), -InputGetAxis("Vertical")};
        if (settings->IsTouchScreen() && dragState == DragState::ScreenArrows)
        {
            // Scales a touch drag to the range of an axis. With thresholds of 5 and 10 the divisor
            // is 50, so a drag of 60 pixels gives 1.2, past the 0.95 limit. A zero divisor gives
            // no push instead of dividing by zero.
            const float scale = settings->dragRunThreshold * settings->dragWalkThreshold;
            push = scale != 0 ? dragVector / scale : Vector2{0, 0};
        }
        const float threshold = settings->inputMethod == InputMethod::MouseAndKeyboard ? 0.05f : 0.95f;
        if (push != Vector2{0, 0})
        {
            if (push.x > threshold)
                activeArrows->DoRight();
            else if (push.x < -threshold)
                activeArrows->DoLeft();
            else if (push.y < -threshold)
                activeArrows->DoUp();
            else if (push.y > threshold)
                activeArrows->DoDown();
        }
    }

    // The prompt is tested again because one of the calls above may have ended it. Only the frame
    // of a single click counts, so holding the button does not repeat the choice.
    if (!activeArrows || mouseState != MouseState::SingleClick)
        return;
    if (activeArrows->arrowPromptType != ArrowPromptType::ClickOnly &&
        activeArrows->arrowPromptType != ArrowPromptType::KeyAndClick)
        return;
    const Vector2 cursor = GuiCursorPosition();
    if (activeArrows->upArrow.rect.Contains(cursor))
        activeArrows->DoUp();
    else if (activeArrows->downArrow.rect.Contains(cursor))
        activeArrows->DoDown();
    else if (activeArrows->leftArrow.rect.Contains(cursor))
        activeArrows->DoLeft();
    else if (activeArrows->rightArrow.rect.Contains(cursor))
        activeArrows->DoRight();
}

// Flashes the hotspots that are on, have a highlight and have the player within their boundary.
// The active hotspot is passed over.
void PlayerInput::FlashHotspots()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler)
        return;
    for (Ref<Hotspot> hotspot : stateHandler->Hotspots())
    {
        if (!hotspot->highlight || !hotspot->IsOn() || !hotspot->PlayerIsWithinBoundary())
            continue;
        if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
            playerInteraction && playerInteraction->GetActiveHotspot() == hotspot)
            continue;
        hotspot->highlight->Flash();
    }
}

// Conversations

void PlayerInput::DetectConversationInputs()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!activeConversation || !settings || !settings->runConversationsWithKeys)
        return;
    const auto& names = DialogueOptionNames();
    for (int slot = 0; slot < dialogueOptionCount; ++slot)
        if (InputGetButtonDown(names[static_cast<std::size_t>(slot)]))
        {
            // RunOption takes the zero-based slot, so "DialogueOption3" runs slot 2. The immediate
            // return means activeConversation is not used again after the option has run, when it
            // may have changed.
            activeConversation->RunOption(slot);
            return;
        }
}

void PlayerInput::DetectConversationNumerics()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!activeConversation || !settings || !settings->runConversationsWithKeys)
        return;
    // A digit on the main row or on the keypad chooses.
    const auto digitDown = [](Engine::KeyCode one, int slot) {
        // Relies on the digit key codes being consecutive: Alpha1 plus slot 2 is the 3 key. The 0
        // key is never tested.
        return Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>(static_cast<int>(one) + slot));
    };
    for (int slot = 0; slot < dialogueOptionCount; ++slot)
        if (digitDown(Engine::KeyCode::Alpha1, slot) || digitDown(Engine::KeyCode::Keypad1, slot))
        {
            activeConversation->RunOption(slot);
            return;
        }
}

bool PlayerInput::IsInConversation(bool alsoPendingOption) const
{
    return activeConversation || (alsoPendingOption && pendingOptionConversation);
}

void PlayerInput::EndConversation()
{
    if (!activeConversation)
        return;
    // Listeners are called before activeConversation is cleared, so IsInConversation still returns
    // true for them. The local copy keeps the reference passed to them independent of the field.
    const Ref<Conversation> ended = activeConversation;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnEndConversation(ended);
    activeConversation = {};
}

// Menus and arrows

void PlayerInput::SetCanKeyboardControlMenusDuringGameplay(bool state)
{
    // Acts only when the control is being switched off. The menus are queried while the flag is
    // still on, and the first engine UI menu that accepts keyboard control loses its selection.
    if (canKeyboardControlMenusDuringGameplay && !state)
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        {
            const GameState gameState =
                VaraZirizev::GetStateHandler() ? VaraZirizev::GetStateHandler()->GetGameState() : GameState::Normal;
            for (const std::shared_ptr<Menu>& menu : playerMenus->Menus())
                if (menu && menu->IsEngineUI() && menu->CanCurrentlyKeyboardControl(gameState))
                {
                    playerMenus->DeselectEventSystemMenu(*menu);
                    break;
                }
        }
    canKeyboardControlMenusDuringGameplay = state;
}

// Moves the selection of a menu by axis input. AutoSelect runs before the later checks, so a menu
// can get its first selection even in a state where the axes may not yet move it.
void PlayerInput::InputControlMenu(std::shared_ptr<Menu> menu)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!menu || !settings || settings->IsTouchScreen())
        return;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const GameState gameState = stateHandler ? stateHandler->GetGameState() : GameState::Normal;
    if (menu->IsEngineUI() || !menu->IsOn() || !menu->CanCurrentlyKeyboardControl(gameState))
        return;
    menu->AutoSelect();
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        playerMenus && playerMenus->IsCyclingInteractionMenu())
        return;
    // A menu that takes clicks in a cutscene is driven then as in a conversation or a pause.
    const bool quietState =
        gameState == GameState::Normal || (gameState == GameState::Cutscene && !menu->CanClickInCutscenes());
    // During normal play the axes usually belong to the player, so a menu gets them only when
    // keyboard control in gameplay has been switched on.
    if (quietState && !(IsInGameplay() && canKeyboardControlMenusDuringGameplay))
        return;
    const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager();
    if (!menuManager)
        return;
    // Menus run y down, so pushing up moves the selection up.
    const Vector2 rawInput(InputGetAxisRaw(menuManager->horizontalInputAxis),
                           -InputGetAxisRaw(menuManager->verticalInputAxis));
    // A move locks the scrolling, and the lock is released once both axes are within 0.05 of rest.
    // GetNextSlot receives the lock, so one long push need not run through the whole menu.
    if (menu->GetNextSlot(rawInput, scrollingLocked))
        scrollingLocked = true;
    if (std::abs(rawInput.x) < 0.05f && std::abs(rawInput.y) < 0.05f)
        scrollingLocked = false;
}

void PlayerInput::RemoveActiveArrows()
{
    if (activeArrows)
        activeArrows->TurnOff();
}

bool PlayerInput::ActiveArrowsDisablingHotspots() const
{
    return activeArrows && activeArrows->disableHotspots;
}

// Cursor lock

void PlayerInput::SetInGameCursorState(bool lockState)
{
    // Changes the player's toggle only. The actual lock follows from the next pointing update,
    // where a forced cursor state can still override it. Locking also stops a free-aim smoothing
    // run in progress.
    toggleCursorOn = lockState;
    if (lockState)
        freeAimLerp.isRunning = false;
}

void PlayerInput::ToggleCursor()
{
    // Any one held object can veto the toggle. Entries without a drag base have no say.
    for (const HeldObjectData& held : heldObjectDatas)
        if (held.dragBase && !held.dragBase->CanToggleCursor())
            return;
    SetInGameCursorState(!toggleCursorOn);
}

void PlayerInput::InitialiseCursorLock(MovementMethod movementMethod)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    // A first-person setup started with another movement method begins unlocked, whatever
    // lockCursorOnStart says.
    if (movementMethod != MovementMethod::FirstPerson && settings->IsInFirstPerson())
    {
        toggleCursorOn = false;
        return;
    }
    toggleCursorOn = settings->lockCursorOnStart;
    // Only logs: the cursor stays locked. With mouse-over detection a locked cursor can reach only
    // what lies at the screen centre.
    if (toggleCursorOn && !settings->IsInFirstPerson() && settings->inputMethod == InputMethod::MouseAndKeyboard &&
        settings->hotspotDetection == HotspotDetection::MouseOver)
        OvixDebug::Log("Starting a non-First Person game with a locked cursor - is this correct?");
}

Vector2 PlayerInput::LockedCursorPosition() const
{
    return ScreenSize() / 2.f;
}

void PlayerInput::SetSimulatedCursorPosition(Vector2 newPosition)
{
    // The simulated position is stored even while the cursor is locked, so it takes effect on
    // unlocking. With the mouse, the next update replaces mousePosition by the real pointer.
    xboxCursor = newPosition;
    if (!cursorIsLocked)
        mousePosition = xboxCursor;
}

// On a touch screen with no press, the position is just where the last finger was, so it is not to
// be read. Dragging an inventory item or using a draggable cursor keeps it meaningful.
bool PlayerInput::IsCursorReadable() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->IsTouchScreen() || mouseState != MouseState::Normal)
        return true;
    return IsDraggingInventory() || settings->CanDragCursor();
}

Vector2 PlayerInput::GetInvertedMouse() const
{
    return {mousePosition.x, ScreenSize().y - mousePosition.y};
}

// Hides the stored aim while the player's free aim is locked but does not clear it, so the
// smoothing inside this class goes on from its own value.
Vector2 PlayerInput::GetFreeAim() const
{
    if (const Ref<Player> player = VaraZirizev::GetPlayer(); player && player->freeAimLocked)
        return {};
    return freeAim;
}

bool PlayerInput::CanDirectControlPlayer() const
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    return player && !player->AllDirectionsLocked();
}

// Eases from last frame's freeAim towards the target, so callers assign the result back to
// freeAim. A smoothing speed of zero or less passes the target straight through.
Vector2 PlayerInput::GetSmoothFreeAim(Vector2 targetFreeAim)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->freeAimSmoothSpeed <= 0)
        return targetFreeAim;
    return freeAimLerp.Update(freeAim, targetFreeAim * GetDragMovementSlowDown(), settings->freeAimSmoothSpeed);
}

// Time

void PlayerInput::SetTimeScale(float _timeScale)
{
    // Zero, negative and NaN values are all refused, so this method cannot stop time; a time curve
    // that dips to zero leaves the last positive scale in place. During a pause the value is only
    // stored.
    if (!(_timeScale > 0))
        return;
    timeScale = _timeScale;
    if (!IsPaused())
        Time::SetScale(timeScale);
}

void PlayerInput::SetTimeCurve(AnimationCurve _timeCurve)
{
    timeCurve = std::move(_timeCurve);
    changeTimeStart = Time::Elapsed();
}

float PlayerInput::GetDeltaTime() const
{
    return Time::UnscaledDeltaTime();
}

// Saving

MainData& PlayerInput::SaveMainData(MainData& mainData) const
{
    // Objects are saved by constant ID, with 0 for none. The time scale is the stored one, so a
    // save made in a pause keeps the scale of play.
    mainData.timeScale = timeScale;
    mainData.activeArrows = activeArrows ? Serializer::GetConstantID(activeArrows->GetGameObject(), false) : 0;
    mainData.activeConversation =
        activeConversation ? Serializer::GetConstantID(activeConversation->GetGameObject(), false) : 0;
    mainData.canKeyboardControlMenusDuringGameplay = canKeyboardControlMenusDuringGameplay;
    return mainData;
}

void PlayerInput::LoadMainData(const MainData& mainData)
{
    // Held objects and the current prompt are dropped before the saved state is restored, so the
    // prompt turned on below is not the one turned off here.
    LetGo();
    RemoveActiveArrows();

    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    ConstantIDManager* constantIDs = stateHandler ? &stateHandler->GetConstantIDManager() : nullptr;
    if (constantIDs && mainData.activeArrows != 0)
        if (const Ref<ArrowPrompt> arrows = constantIDs->GetComponent<ArrowPrompt>(mainData.activeArrows, true))
            arrows->TurnOn();
    activeConversation = constantIDs && mainData.activeConversation != 0
                             ? constantIDs->GetComponent<Conversation>(mainData.activeConversation, true)
                             : Ref<Conversation>{};
    pendingOptionConversation = {};
    // Applied when the game next leaves the pause, as the saved game asks.
    timeScale = mainData.timeScale;
    canKeyboardControlMenusDuringGameplay = mainData.canKeyboardControlMenusDuringGameplay;
    // A state of 1 locks the cursor and anything higher unlocks it. Zero or less means nothing was
    // recorded, and the current toggle stays.
    if (mainData.toggleCursorState >= 1)
        toggleCursorOn = mainData.toggleCursorState == 1;
}

void PlayerInput::OnLoad()
{
    pendingOptionConversation = {};
    mouseState = MouseState::Normal;
}

void PlayerInput::DrawStatus(std::vector<std::string>& lines) const
{
    if (activeConversation)
        lines.push_back("Conversation: " + activeConversation->GetGameObject()->Name());
    // Adds to the lines already collected, and adds no dragging line when nothing is held.
    if (heldObjectDatas.empty())
        return;
    std::string dragging = "Dragging: ";
    for (const HeldObjectData& held : heldObjectDatas)
        if (held.dragBase)
            dragging += held.dragBase->GetGameObject()->Name() + " ";
    lines.push_back(std::move(dragging));
}

// Helpers

Vector2 PlayerInput::ScreenSize()
{
    return {static_cast<float>(OvixScreen::Width()), static_cast<float>(OvixScreen::Height())};
}

// Input positions count y from the bottom and GUI rectangles from the top. On a screen 1080 high,
// a cursor at y 1000 is at 80 here. Drag positions and arrow hit tests use this form, so the two
// must not be mixed.
Vector2 PlayerInput::GuiCursorPosition() const
{
    return {mousePosition.x, ScreenSize().y - mousePosition.y};
}

bool PlayerInput::IsInGameplay() const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsInGameplay();
}

bool PlayerInput::IsPaused() const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsPaused();
}

void PlayerInput::Describe(TypeBuilder<PlayerInput>& type)
{
    using P = PlayerInput;
    // Each name is spelled exactly like its member. The smoothing helpers and heldObjectDatas are
    // not described, so they need no entry when they change, while a new field that must be
    // described has to be added by hand.
    type.Field("timeCurve", &P::timeCurve)
        .Field("changeTimeStart", &P::changeTimeStart)
        .Field("mouseState", &P::mouseState)
        .Field("dragState", &P::dragState)
        .Field("moveKeys", &P::moveKeys)
        .Field("playerIsControlledRunning", &P::playerIsControlledRunning)
        .Field("directMovementResponsiveness", &P::directMovementResponsiveness)
        .Field("timeScale", &P::timeScale)
        .Field("canKeyboardControlMenusDuringGameplay", &P::canKeyboardControlMenusDuringGameplay)
        .Field("skipMovieKey", &P::skipMovieKey)
        .Field("clickDelay", &P::clickDelay)
        .Field("doubleClickDelay", &P::doubleClickDelay)
        .Field("dragOverrideInput", &P::dragOverrideInput)
        .Field("clickTime", &P::clickTime)
        .Field("doubleClickTime", &P::doubleClickTime)
        .Field("hasUnclickedSinceClick", &P::hasUnclickedSinceClick)
        .Field("lastClickWasDouble", &P::lastClickWasDouble)
        .Field("lastclickTime", &P::lastclickTime)
        .Field("menuButtonInput", &P::menuButtonInput)
        .Field("menuButtonValue", &P::menuButtonValue)
        .Field("menuInput", &P::menuInput)
        .Field("cursorMoveSpeed", &P::cursorMoveSpeed)
        .Field("cameraLockSnap", &P::cameraLockSnap)
        .Field("xboxCursor", &P::xboxCursor)
        .Field("mousePosition", &P::mousePosition)
        .Field("scrollingLocked", &P::scrollingLocked)
        .Field("canCycleInteractionInput", &P::canCycleInteractionInput)
        .Field("dragStartPosition", &P::dragStartPosition)
        .Field("dragEndPosition", &P::dragEndPosition)
        .Field("dragSpeed", &P::dragSpeed)
        .Field("dragVector", &P::dragVector)
        .Field("touchTime", &P::touchTime)
        .Field("touchThreshold", &P::touchThreshold)
        .Field("freeAim", &P::freeAim)
        .Field("toggleCursorOn", &P::toggleCursorOn)
        .Field("cursorIsLocked", &P::cursorIsLocked)
        .Field("forceGameplayCursor", &P::forceGameplayCursor)
        .Field("canDragMoveable", &P::canDragMoveable)
        .Field("lastMousePosition", &P::lastMousePosition)
        .Field("unconstrainedMousePosition", &P::unconstrainedMousePosition)
        .Field("resetMouseDelta", &P::resetMouseDelta)
        .Field("lastCameraPosition", &P::lastCameraPosition)
        .Field("deltaDragMouse", &P::deltaDragMouse)
        .Field("activeConversation", &P::activeConversation)
        .Field("pendingOptionConversation", &P::pendingOptionConversation)
        .Field("activeArrows", &P::activeArrows)
        .Field("activeContainer", &P::activeContainer)
        .Field("mouseIsOnScreen", &P::mouseIsOnScreen);
}
ENGINE_REGISTER(PlayerInput);

} // namespace Ovix
