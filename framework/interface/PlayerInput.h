#pragma once

#include "framework/core/EventQuery.h"
#include "framework/core/LerpUtils.h"
#include "framework/interface/SimulateInputType.h"
#include "framework/moveables/HeldObjectData.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
enum class TouchPhase;
}

namespace Ovix
{

class ArrowPrompt;
class Container;
class Conversation;
class DragBase;
class Menu;
class MenuDrag;
class SettingsManager;
struct MainData;
enum class MovementMethod;

/// What the pointer does in this frame.
enum class MouseState
{
    Normal = 0,
    SingleClick = 1,
    RightClick = 2,
    DoubleClick = 3,
    HeldDown = 4,
    LetGo = 5,
};

/// What the current hold drags.
enum class DragState
{
    None = 0,
    Player = 1,
    Inventory = 2,
    /// An item is selected and the drag has not yet passed the drag-and-drop threshold.
    PreInventory = 3,
    Menu = 4,
    ScreenArrows = 5,
    Moveable = 6,
    _Camera = 7,
};

/// A script's override of the cursor lock during gameplay.
enum class ForceGameplayCursor
{
    None = 0,
    KeepLocked = 1,
    KeepUnlocked = 2,
};

/// The scene's logical input: it turns the pointer, the touches and the named buttons and axes into the cursor
/// position, a mouse state, a drag state and the movement keys that the rest of the framework reads, once a frame.
/// The states carry over from frame to frame and are never cleared at the start of one, since the release and drag
/// rules read the last frame's. Without an override, a named button or axis is looked up in the game's InputMap; a
/// name that is not there reads as not pressed, with a warning unless the settings assume every input defined.
class PlayerInput : public Component
{
public:
    // Overrides of the named queries. Several handlers may be installed; the last one to answer counts, and while
    // any is installed it answers alone.
    using InputButtonDelegate = EventQuery<bool(std::string_view buttonName)>;
    using InputAxisDelegate = EventQuery<float(std::string_view axisName)>;
    using InputMouseButtonDelegate = EventQuery<bool(int button)>;
    using InputMouseDelegate = EventQuery<Vector2(bool cursorIsLocked)>;
    using InputTouchDelegate = EventQuery<Vector2(int index)>;
    using InputTouchPhaseDelegate = EventQuery<Engine::TouchPhase(int index)>;
    using _InputTouchCountDelegate = EventQuery<int()>;

    AnimationCurve timeCurve;
    /// Game time at which the curve started.
    float changeTimeStart = 0;
    MouseState mouseState = MouseState::Normal;
    DragState dragState = DragState::None;
    Vector2 moveKeys{};
    bool playerIsControlledRunning = false;
    /// Speed of the glide of the movement keys towards new input; 0 or less moves them at once.
    float directMovementResponsiveness = 50;
    float timeScale = 1;
    bool canKeyboardControlMenusDuringGameplay = false;
    /// The button that skips the playing movie; cleared when it is pressed.
    std::string skipMovieKey;
    /// Seconds loaded into the click timer after a click, and the length of the recent-click window.
    float clickDelay = 0.3f;
    float doubleClickDelay = 1;
    /// A button that replaces the primary one for holding and dragging.
    std::string dragOverrideInput;
    /// A new click is possible only at 0 or below.
    float clickTime = 0;
    float doubleClickTime = 0;
    std::shared_ptr<MenuDrag> activeDragElement;
    bool hasUnclickedSinceClick = false;
    bool lastClickWasDouble = false;
    /// Seconds left in the recent-click window.
    float lastclickTime = 0;
    std::string menuButtonInput;
    float menuButtonValue = 0;
    SimulateInputType menuInput = SimulateInputType::Button;
    float cursorMoveSpeed = 4;
    bool cameraLockSnap = false;
    /// The pad-driven cursor, in screen pixels.
    Vector2 xboxCursor{};
    /// Screen pixels from the bottom left.
    Vector2 mousePosition{};
    bool scrollingLocked = false;
    bool canCycleInteractionInput = true;
    // GUI pixels, y down.
    Vector2 dragStartPosition{};
    Vector2 dragEndPosition{};
    float dragSpeed = 0;
    Vector2 dragVector{};
    /// Seconds the current touch has lasted when the finger drags the cursor; −1 marks a short tap just released.
    float touchTime = 0;
    float touchThreshold = 0.2f;
    Vector2 freeAim{};
    bool toggleCursorOn = false;
    bool cursorIsLocked = false;
    ForceGameplayCursor forceGameplayCursor = ForceGameplayCursor::None;
    /// A grab may be attempted; re-armed whenever the pointer is up.
    bool canDragMoveable = false;
    std::vector<HeldObjectData> heldObjectDatas;
    Vector2 lastMousePosition{};
    Vector2 unconstrainedMousePosition{};
    bool resetMouseDelta = false;
    Vector3 lastCameraPosition{};
    /// Pixels a second.
    Vector2 deltaDragMouse{};
    Ref<Conversation> activeConversation;
    Ref<Conversation> pendingOptionConversation;
    Ref<ArrowPrompt> activeArrows;
    Ref<Container> activeContainer;
    bool mouseIsOnScreen = true;

    InputButtonDelegate InputGetButtonDownDelegate;
    InputButtonDelegate InputGetButtonUpDelegate;
    InputButtonDelegate InputGetButtonDelegate;
    InputAxisDelegate InputGetAxisDelegate;
    InputMouseButtonDelegate InputGetMouseButtonDelegate;
    InputMouseButtonDelegate InputGetMouseButtonDownDelegate;
    InputMouseDelegate InputMousePositionDelegate;
    InputTouchDelegate InputTouchPositionDelegate;
    InputTouchDelegate InputTouchDeltaPositionDelegate;
    InputTouchPhaseDelegate InputGetTouchPhaseDelegate;
    InputMouseDelegate InputGetFreeAimDelegate;
    _InputTouchCountDelegate InputTouchCountDelegate;

    LerpUtils::Vector2Lerp freeAimLerp{false};
    LerpUtils::Vector2Lerp directMoveLerp{true};

    void OnEnable() override;

    // Called by the state handler's passes.
    void UpdateInput();
    void UpdateDirectInput(bool isInGameplay);
    void DetectConversationInputs();
    void DetectConversationNumerics();
    void _FixedUpdate();
    void DrawDragLine();
    /// When the scene is initialised.
    void OnInitGameEngine();

    // Named queries; an empty name reads as not pressed and 0.
    bool InputGetButtonDown(std::string_view axis, bool showError = false);
    bool InputGetButton(std::string_view axis);
    bool InputGetButtonUp(std::string_view axis) const;
    float InputGetAxis(std::string_view axis) const;
    float InputGetAxisRaw(std::string_view axis) const;
    bool InputGetMouseButton(int button) const;
    bool InputGetMouseButtonDown(int button) const;
    Vector2 InputMousePosition(bool _cursorIsLocked) const;
    Vector2 InputGetFreeAim(bool _cursorIsLocked, float scaleFactor = 1) const;
    int InputTouchCount() const;
    Vector2 InputTouchPosition(int index) const;
    Vector2 InputTouchDeltaPosition(int index) const;
    Engine::TouchPhase InputTouchPhase(int index) const;
    bool InputAnyKey() const;

    // Simulated input, as from a menu button, lasts 0.1 s of game time.
    void SimulateInput(SimulateInputType input, std::string_view axis, float value);
    void SimulateInputButton(std::string_view button) { SimulateInput(SimulateInputType::Button, button, 1); }
    void SimulateInputAxis(std::string_view axis, float value) { SimulateInput(SimulateInputType::Axis, axis, value); }
    void StopSimulatingInput() { menuButtonInput.clear(); }

    // Clicks.
    MouseState GetMouseState() const { return mouseState; }
    void ResetMouseClick() { mouseState = MouseState::Normal; }
    void ResetClick();
    void ResetDoubleClick() { doubleClickTime = doubleClickDelay; }
    bool CanClick() const { return clickTime <= 0; }
    bool CanDoubleClick() const { return doubleClickTime > 0 && clickTime <= 0; }
    bool ClickedRecently(bool checkForDouble = false) const;
    bool LastClickWasDouble() const { return lastClickWasDouble; }

    // Dragging.
    DragState GetDragState() const { return dragState; }
    Vector2 GetDragVector() const;
    void ResetDragMovement() { dragSpeed = 0; }
    bool IsDragMoveSpeedOverWalkThreshold() const;
    Vector2 GetMoveKeys() const { return moveKeys; }
    bool IsPlayerControlledRunning() const { return playerIsControlledRunning; }
    Vector2 GetMousePosition() const { return mousePosition; }
    /// The cursor with y measured down from the top.
    Vector2 GetInvertedMouse() const;
    bool IsMouseOnScreen() const { return mouseIsOnScreen; }
    Vector2 GetFreeAim() const;
    void ClearFreeAimInput() { freeAim = {}; }
    bool CanDirectControlPlayer() const;

    // Cursor lock.
    bool IsCursorLocked() const { return cursorIsLocked; }
    bool GetInGameCursorState() const { return toggleCursorOn; }
    void SetInGameCursorState(bool lockState);
    void ToggleCursor();
    void InitialiseCursorLock(MovementMethod movementMethod);
    /// The screen centre.
    virtual Vector2 LockedCursorPosition() const;
    void SetSimulatedCursorPosition(Vector2 newPosition);
    bool IsCursorReadable() const;

    // Held objects and menu drags.
    void SetActiveDragElement(std::shared_ptr<MenuDrag> menuDrag) { activeDragElement = std::move(menuDrag); }
    void EnforcePreInventoryDragState();
    /// A valid item is selected and items are dragged and dropped.
    static bool IsDraggingInventory();
    bool IsDragObjectHeld() const { return !heldObjectDatas.empty(); }
    bool IsDragObjectHeld(Ref<DragBase> dragBase) const;
    /// Null when that object is not held.
    const HeldObjectData* GetHeldObjectData(Ref<DragBase> dragBase) const;
    std::vector<HeldObjectData> GetHeldObjectData() const { return heldObjectDatas; }
    Vector3 GetDragForce(Ref<DragBase> dragBase) const;
    float GetDragMovementSlowDown() const;
    void LetGo();
    /// Whether a press at the pointer takes hold of a draggable, or one is held already: such a press is the
    /// draggable's, and moves no player.
    bool IsGrabbableUnderPointer() const;

    // Time.
    /// Ignored unless above 0; applied at once unless the game is paused.
    void SetTimeScale(float _timeScale);
    void SetTimeCurve(AnimationCurve _timeCurve);
    bool HasTimeCurve() const { return !timeCurve.keys.empty(); }
    float GetDeltaTime() const;

    // Conversations.
    bool IsInConversation(bool alsoPendingOption = false) const;
    Ref<Conversation> PendingOptionConversation() const { return pendingOptionConversation; }
    void SetPendingOptionConversation(Ref<Conversation> conversation) { pendingOptionConversation = conversation; }
    void EndConversation();

    // Menus.
    bool CanKeyboardControlMenusDuringGameplay() const { return canKeyboardControlMenusDuringGameplay; }
    void SetCanKeyboardControlMenusDuringGameplay(bool state);
    virtual void InputControlMenu(std::shared_ptr<Menu> menu);

    // Arrow prompts.
    void RemoveActiveArrows();
    bool ActiveArrowsDisablingHotspots() const;

    // Saving.
    MainData& SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);
    void OnLoad();
    /// The status window's lines: the conversation and the held objects.
    void DrawStatus(std::vector<std::string>& lines) const;

    virtual void FlashHotspots();
    virtual Vector2 GetSmoothFreeAim(Vector2 targetFreeAim);

    static void Describe(TypeBuilder<PlayerInput>& type);

private:
    void UpdateTimeCurve();
    void UpdateTimers();
    /// Whether the cursor locks in gameplay: as the player toggled it, unless a held drag in first person, a forced
    /// state or the player's locked free aim decides otherwise.
    bool GameplayCursorLock(const SettingsManager& settings) const;
    void UpdateMouseAndKeyboard(bool inGameplay);
    void UpdateKeyboardOrController(bool inGameplay);
    void UpdateTouchScreen();
    void UpdateTail();
    /// A press from state Normal: a single or double click unless it falls inside the click delay.
    void RegisterPress();
    /// With nothing pressed: a hold that dragged nothing and is no pending click is let go, else the state is normal.
    void SetReleasedState();
    void SetDoubleClickState();
    void SetDragState();
    void SetDragStateTouchScreen();
    /// Whether one of the drag states above player movement takes the hold; `apply` sets it.
    bool SetHigherDragState(bool apply);
    void SetMovementDragState();
    bool HotspotHoldsDrag();
    void ChangeDragState(DragState state);
    void UpdateDrag();
    void AttemptGrab();
    /// The draggable under the pointer that can be grabbed, and where the ray meets it; null for none.
    Ref<DragBase> RaycastGrabbable(Vector3& point) const;
    void UpdateDragLine();
    void DetectCursorInputs();
    bool DetectDefaultInteraction();
    void DetectInteractionCycling();
    void UpdateArrowPrompt();
    Vector2 CreateMoveKeys(float h, float v);
    void UpdateRunning(float& h, float& v);
    /// Whether the pending simulated input is of that kind and name.
    bool IsSimulating(SimulateInputType input, std::string_view name) const;
    /// A pending simulated press of the named button is read once: whether it presses, after which it is gone.
    bool TakeSimulatedButton(std::string_view name);
    void OnGrabMoveable(Ref<DragBase> dragBase);
    void OnDropMoveable(Ref<DragBase> dragBase);
    Task StopSimulatingAfterDelay();
    static Vector2 ScreenSize();
    /// The cursor in GUI pixels, y down.
    Vector2 GuiCursorPosition() const;
    bool IsInGameplay() const;
    bool IsPaused() const;

    TaskHandle simulationStop;
};

} // namespace Ovix
