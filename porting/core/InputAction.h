#pragma once

/// The 32 logical input actions by which the porting layer and the framework read the player: 28 buttons, then 4 axes.
/// Their names are also the action names of the input data and the framework's input names.
namespace Kestrum::InputSystem
{

enum class Action
{
    MenuBack = 0,
    PauseMenuToggle = 1,
    ObjectivesMenuToggle = 2,
    GameMapMenuToggle = 3,
    InventoryToggle = 4,
    ZoomZoneClose = 5,
    NextHotspot = 6,
    PreviousHotspot = 7,
    NextInventoryItem = 8,
    PreviousInventoryItem = 9,
    InteractionA_Mouse = 10,
    InteractionA = 11,
    InteractionB = 12,
    FlashHotSpots = 13,
    SkipSpeech = 14,
    EndCutscene = 15,
    EndConversation = 16,
    DialogueOption1 = 17,
    DialogueOption2 = 18,
    DialogueOption3 = 19,
    DialogueOption4 = 20,
    DialogueOption5 = 21,
    DialogueOption6 = 22,
    DialogueOption7 = 23,
    DialogueOption8 = 24,
    DialogueOption9 = 25,
    UISubmit = 26,
    UICancel = 27,
    UIHorizontal = 28,
    UIVertical = 29,
    CursorHorizontal = 30,
    CursorVertical = 31,
};

inline constexpr int actionCount = 32;

/// The button actions, 0..27; a value is also the action's bit in the button masks.
enum class ButtonAction
{
    MenuBack = 0,
    PauseMenuToggle = 1,
    ObjectivesMenuToggle = 2,
    GameMapMenuToggle = 3,
    InventoryToggle = 4,
    ZoomZoneClose = 5,
    NextHotspot = 6,
    PreviousHotspot = 7,
    NextInventoryItem = 8,
    PreviousInventoryItem = 9,
    InteractionA_Mouse = 10,
    InteractionA = 11,
    InteractionB = 12,
    FlashHotSpots = 13,
    SkipSpeech = 14,
    EndCutscene = 15,
    EndConversation = 16,
    DialogueOption1 = 17,
    DialogueOption2 = 18,
    DialogueOption3 = 19,
    DialogueOption4 = 20,
    DialogueOption5 = 21,
    DialogueOption6 = 22,
    DialogueOption7 = 23,
    DialogueOption8 = 24,
    DialogueOption9 = 25,
    UISubmit = 26,
    UICancel = 27,
};

/// The axis actions, 28..31; the axis index is the value less `AXIS_ACTIONS_BASE`.
enum class AxisAction
{
    UIHorizontal = 28,
    UIVertical = 29,
    CursorHorizontal = 30,
    CursorVertical = 31,
};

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
