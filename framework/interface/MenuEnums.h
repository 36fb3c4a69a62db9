#pragma once

namespace Ovix
{

/// Who draws a menu: the framework in the GUI pass, or an engine-UI canvas.
enum class MenuSource
{
    Ovix = 0,
    /// A canvas template made once and kept across scenes.
    EngineUiPrefab = 1,
    /// A canvas of the current scene, found by constant ID.
    EngineUiInScene = 2,
};

/// When a menu shows.
enum class AppearType
{
    Manual = 0,
    MouseOver = 1,
    DuringConversation = 2,
    OnInputKey = 3,
    OnInteraction = 4,
    OnHotspot = 5,
    WhenSpeechPlays = 6,
    DuringGameplay = 7,
    OnContainer = 8,
    WhileLoading = 9,
    DuringCutscene = 10,
    WhileInventorySelected = 11,
    ExceptWhenPaused = 12,
    DuringGameplayAndConversations = 13,
    OnViewDocument = 14,
};

/// How an engine-UI menu comes and goes.
enum class UITransition
{
    None = 0,
    CanvasGroupFade = 1,
    CustomAnimation = 2,
};

/// Where an engine-UI menu is placed.
enum class UIPositionType
{
    Manual = 0,
    FollowCursor = 1,
    AppearAtCursorAndFreeze = 2,
    OnHotspot = 3,
    AboveSpeakingCharacter = 4,
    AbovePlayer = 5,
};

/// Where a framework-drawn menu is placed.
enum class Ovix_PositionType
{
    Centred = 0,
    Aligned = 1,
    Manual = 2,
    FollowCursor = 3,
    AppearAtCursorAndFreeze = 4,
    OnHotspot = 5,
    AboveSpeakingCharacter = 6,
    AbovePlayer = 7,
};

/// Where an element sits inside a framework-drawn menu.
enum class Ovix_PositionType2
{
    Aligned = 0,
    AbsolutePixels = 1,
    RelativeToMenuSize = 2,
};

/// How a menu or element is sized: from its content, in percent of the playable screen, or in pixels.
enum class Ovix_SizeType
{
    Automatic = 0,
    Manual = 1,
    AbsolutePixels = 2,
};

/// How an element lays out its slots.
enum class ElementOrientation
{
    Horizontal = 0,
    Vertical = 1,
    Grid = 2,
};

/// How a framework-drawn menu comes and goes.
enum class MenuTransition
{
    Fade = 0,
    Pan = 1,
    FadeAndPan = 2,
    Zoom = 3,
    None = 4,
};

enum class PanDirection
{
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};

/// The easing of every menu transition.
enum class PanMovement
{
    Linear = 0,
    Smooth = 1,
    CustomCurve = 2,
};

/// Which pointer event of an engine-UI button clicks its slot.
enum class UIPointerState
{
    PointerClick = 0,
    PointerDown = 1,
    PointerEnter = 2,
};

/// How an unused engine-UI slot is hidden.
enum class UIHideStyle
{
    DisableObject = 0,
    ClearContent = 1,
};

/// How a hidden element's engine-UI selectable is hidden.
enum class UISelectableHideStyle
{
    DisableObject = 0,
    DisableInteractability = 1,
};

/// Where a slot's image is taken from.
enum class LinkUIGraphic
{
    ImageComponent = 0,
    ButtonTargetGraphic = 1,
};

} // namespace Ovix
