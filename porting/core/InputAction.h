#pragma once

/// The 32 logical input actions by which the porting layer and the framework read the player: 28 buttons, then 4 axes.
/// Their names are also the action names of the input data and the framework's input names.
namespace Kestrum::InputSystem
{

// Each list is written once, as X(name, number), and makes both the enumeration of all actions and its own.
#define KESTRUM_BUTTON_ACTIONS(X) \
    X(MenuBack, 0)                \
    X(PauseMenuToggle, 1)         \
    X(ObjectivesMenuToggle, 2)    \
    X(GameMapMenuToggle, 3)       \
    X(InventoryToggle, 4)         \
    X(ZoomZoneClose, 5)           \
    X(NextHotspot, 6)             \
    X(PreviousHotspot, 7)         \
    X(NextInventoryItem, 8)       \
    X(PreviousInventoryItem, 9)   \
    X(InteractionA_Mouse, 10)     \
    X(InteractionA, 11)           \
    X(InteractionB, 12)           \
    X(FlashHotSpots, 13)          \
    X(SkipSpeech, 14)             \
    X(EndCutscene, 15)            \
    X(EndConversation, 16)        \
    X(DialogueOption1, 17)        \
    X(DialogueOption2, 18)        \
    X(DialogueOption3, 19)        \
    X(DialogueOption4, 20)        \
    X(DialogueOption5, 21)        \
    X(DialogueOption6, 22)        \
    X(DialogueOption7, 23)        \
    X(DialogueOption8, 24)        \
    X(DialogueOption9, 25)        \
    X(UISubmit, 26)               \
    X(UICancel, 27)
#define KESTRUM_AXIS_ACTIONS(X) \
    X(UIHorizontal, 28)         \
    X(UIVertical, 29)           \
    X(CursorHorizontal, 30)     \
    X(CursorVertical, 31)
#define KESTRUM_ACTION_ENTRY(name, number) name = (number),

enum class Action
{
    KESTRUM_BUTTON_ACTIONS(KESTRUM_ACTION_ENTRY) KESTRUM_AXIS_ACTIONS(KESTRUM_ACTION_ENTRY)
};

inline constexpr int actionCount = 32;

/// The button actions, 0..27; a value is also the action's bit in the button masks.
enum class ButtonAction
{
    KESTRUM_BUTTON_ACTIONS(KESTRUM_ACTION_ENTRY)
};

/// The axis actions, 28..31; the axis index is the value less `AXIS_ACTIONS_BASE`.
enum class AxisAction
{
    KESTRUM_AXIS_ACTIONS(KESTRUM_ACTION_ENTRY)
};

#undef KESTRUM_ACTION_ENTRY
#undef KESTRUM_AXIS_ACTIONS
#undef KESTRUM_BUTTON_ACTIONS

enum class ActionType
{
    Button = 0,
    Axis = 1,
};

inline constexpr int BUTTON_ACTIONS_BASE = 0;
inline constexpr int AXIS_ACTIONS_BASE = 28;
inline constexpr int buttonActionCount = 28;
inline constexpr int axisActionCount = 4;

} // namespace Kestrum::InputSystem
