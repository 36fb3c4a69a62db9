/*
 * Holds the framework's designer-set configuration as one asset, together with the enums its
 * fields choose from. The fields are plain public data with in-class defaults, and the queries at
 * the end of the class turn combinations of them into answers that other systems ask for. Settings
 * act in groups: a mode field decides whether its neighbours matter, as `hotspotDetection` does
 * for the proximity and layer switches. `StateHandler` reads the asset anew in its frame methods,
 * so a changed field takes effect the next time it is read there.
 */
#pragma once

#include "framework/audio/MusicStorage.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/ChooseSceneBy.h"
#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
// Declared here without their headers because the class holds them only through `Ref`. A source
// file that uses the objects themselves includes the full headers.
class AudioMixerGroup;
class Texture;
} // namespace Engine

namespace Ovix
{

class ActionListAsset;
class InvVar;
class Player;
// Unlike the three classes above, this one is held by value in `activeInputs`. The vector can be
// declared with an incomplete element type, but code that loops over it or changes it must first
// include the header that defines `ActiveInput`.
struct ActiveInput;

/// How a save slot's time is shown.
enum class SaveTimeDisplay
{
    DateOnly = 0,
    TimeAndDate = 1,
    None = 2,
    CustomFormat = 3,
};

// `Allow` is the zero value while the field below starts at `DoNotAllow`, so a zeroed value does
// not mean the default. The same holds for several other enums here, `CameraPerspective` and
// `MovingTurning` among them; rely on the field's initialiser.
enum class PlayerSwitching
{
    Allow = 0,
    DoNotAllow = 1,
};

enum class MovementMethod
{
    PointAndClick = 0,
    Direct = 1,
    FirstPerson = 2,
    Drag = 3,
    // `StateHandler::Update` leaves out the player movement step altogether under this value, even
    // during gameplay.
    None = 4,
    StraightToCursor = 5,
};

enum class InputMethod
{
    MouseAndKeyboard = 0,
    KeyboardOrController = 1,
    // The value that `IsTouchScreen` tests. On a press or other mouse state besides `Normal`,
    // `StateHandler::Update` then updates the menus a second time within the frame.
    TouchScreen = 2,
};

enum class Ovix_InteractionMethod
{
    ContextSensitive = 0,
    // The one method under which `hideUnhandledHotspots` has an effect in
    // `StateHandler::UpdateHotspots`.
    ChooseInteractionThenHotspot = 1,
    ChooseHotspotThenInteraction = 2,
    CustomScript = 3,
};

enum class SelectInteractions
{
    ClickingMenu = 0,
    CyclingMenuAndClickingHotspot = 1,
    CyclingCursorAndClickingHotspot = 2,
};

enum class CancelInteractions
{
    CursorLeavesMenuOrHotspot = 0,
    CursorLeavesMenu = 1,
    ClickOffMenu = 2,
    ViaScriptOnly = 3,
};

enum class SeeInteractions
{
    ClickOnHotspot = 0,
    CursorOverHotspot = 1,
    ViaScriptOnly = 2,
};

enum class WhenReselectHotspot
{
    RestoreHotspotIcon = 0,
    ResetIcon = 1,
};

enum class InventoryInteractions
{
    Multiple = 0,
    Single = 1,
};

enum class InventoryActiveEffect
{
    None = 0,
    Simple = 1,
    Pulse = 2,
};

enum class SelectInventoryDisplay
{
    NoChange = 0,
    ShowSelectedGraphic = 1,
    ShowHoverGraphic = 2,
    HideFromMenu = 3,
};

enum class RightClickInventory
{
    DeselectsItem = 0,
    ExaminesItem = 1,
    DoesNothing = 2,
};

enum class ClickMarkerPosition
{
    ColliderContactPoint = 0,
    PlayerDestination = 1,
};

enum class NavMeshSearchDirection
{
    StraightDownFromCursor = 0,
    RadiallyOutwardsFromCursor = 1,
};

enum class DoubleClickMovement
{
    MakesPlayerRun = 0,
    RequiredToWalk = 1,
    Disabled = 2,
};

enum class DirectMovementType
{
    RelativeToCamera = 0,
    TankControls = 1,
};

enum class LimitDirectMovement
{
    NoLimit = 0,
    FourDirections = 1,
    EightDirections = 2,
};

enum class FirstPersonTouchScreen
{
    TouchControlsTurningOnly = 0,
    OneTouchToMoveAndTurn = 1,
    OneTouchToTurnAndTwoTouchesToMove = 2,
    CustomInput = 3,
};

enum class DirectTouchScreen
{
    DragBased = 0,
    CustomInput = 1,
};

enum class CameraPerspective
{
    TwoD = 0,
    TwoPointFiveD = 1,
    ThreeD = 2,
};

/// The plane of 2D movement.
enum class MovingTurning
{
    WorldSpace = 0,
    ScreenSpace = 1,
    TopDown = 2,
    Engine2D = 3,
};

enum class HotspotDetection
{
    // `scaleHighlightWithMouseProximity` counts in the frame update only under this value.
    MouseOver = 0,
    // `placeDistantHotspotsOnSeparateLayer` counts in the frame update only under this value, and
    // only while there is a player to measure from.
    PlayerVicinity = 1,
    CustomScript = 2,
};

enum class HotspotsInVicinity
{
    NearestOnly = 0,
    CycleMultiple = 1,
    ShowAll = 2,
};

enum class HotspotIconDisplay
{
    // Spares the icon work completely: neither the per-frame icon update nor the drawing call is
    // made. The other four values all reach the hotspot, which gets its calls in the same way for
    // each of them.
    Never = 0,
    Always = 1,
    OnlyWhenHighlighting = 2,
    OnlyWhenFlashing = 3,
    ViaScriptOnly = 4,
};

enum class HotspotIcon
{
    // Scoped to this enum, so it does not clash with the class `Engine::Texture` declared above.
    Texture = 0,
    UseIcon = 1,
};

enum class ScreenWorld
{
    // Icons are drawn in the GUI pass, and are left out while a save's screenshot is being taken.
    ScreenSpace = 0,
    // Icons are drawn during the frame update, right after each hotspot's icon state is refreshed,
    // and not in the GUI pass.
    WorldSpace = 1,
};

enum class VolumeControl
{
    AudioSources = 0,
    AudioMixerGroups = 1,
};

/// Which framework messages reach the engine's log.
enum class ShowDebugLogs
{
    Always = 0,
    OnlyWarningsOrErrors = 1,
    Never = 2,
};

enum class ActionCommentLogging
{
    Never = 0,
    OnlyIfVisible = 1,
    Always = 2,
};

enum class DebugWindowDisplays
{
    Never = 0,
    EditorOnly = 1,
    EditorAndBuild = 2,
};

/// The framework's global settings, as the designer sets them: saving, the player or roster, the movement, input and
/// interaction methods, inventory behaviour, touch and first-person control, camera and screen, hotspot detection and
/// icons, engine layers, scene loading, music and mixing, the default options and the logging level. The queries
/// below combine fields; they are computed on every call, since the porting layer changes `inputMethod` in play.
class SettingsManager : public Asset
{
public:
    // Saving
    std::string saveFileName;
    SaveTimeDisplay saveTimeDisplay = SaveTimeDisplay::DateOnly;
    // A pattern of full month name, two-digit day and four-digit year: the fifth of March comes
    // out as "March 05," and then the year.
    std::string customSaveFormat = "MMMM dd, yyyy";
    bool takeSaveScreenshots = false;
    float screenshotResolutionFactor = 1;
    bool useProfiles = false;
    int maxSaves = 5;
    bool orderSavesByUpdateTime = false;
    bool reloadSceneWhenLoading = false;
    bool useJsonSerialization = false;

    // Scene
    std::vector<std::shared_ptr<InvVar>> sceneAttributes;
    // Run by `StateHandler::PlayGlobalOnStart`, once until that is armed again with
    // `CanGlobalOnStart`. Null is allowed and means that nothing is run.
    Ref<ActionListAsset> actionListOnStart;
    bool blackOutWhenSkipping = false;

    // Players
    PlayerSwitching playerSwitching = PlayerSwitching::DoNotAllow;
    // The single player, for a game without switching. `players` is the roster for a game with it.
    Ref<Player> player;
    // The list behind `GetPlayerPrefab`. With `playerSwitching` at its default of `DoNotAllow`,
    // that query returns null even for an ID that is listed here.
    std::vector<PlayerPrefab> players;

    // Interaction
    MovementMethod movementMethod = MovementMethod::PointAndClick;
    // Can change during play, so keep no result that was derived from it. Ask `IsTouchScreen` and
    // the other queries again each time.
    InputMethod inputMethod = InputMethod::MouseAndKeyboard;
    // Besides its part in interaction, this gates `hideUnhandledHotspots`, which is ignored under
    // the default `ContextSensitive`.
    Ovix_InteractionMethod interactionMethod = Ovix_InteractionMethod::ContextSensitive;
    SelectInteractions selectInteractions = SelectInteractions::ClickingMenu;
    bool autoHideInteractionIcons = true;
    CancelInteractions cancelInteractions = CancelInteractions::CursorLeavesMenuOrHotspot;
    SeeInteractions seeInteractions = SeeInteractions::ClickOnHotspot;
    bool closeInteractionMenuIfTapHotspot = true;
    bool stopPlayerOnClickHotspot = false;
    bool cycleInventoryCursors = true;
    bool scaleCursorSpeedWithScreen = true;
    bool autoCycleWhenInteract = false;
    bool showHoverInteractionInHotspotLabel = false;
    bool allowDefaultinteractions = false;
    WhenReselectHotspot whenReselectHotspot = WhenReselectHotspot::RestoreHotspotIcon;
    bool lockCursorOnStart = false;
    bool hideLockedCursor = false;
    bool disableFreeAimWhenDragging = false;
    bool runConversationsWithKeys = false;
    bool clickUpInteractions = false;
    bool defaultMouseClicks = true;
    // When set, `StateHandler::IsInGameplay` answers true in the `DialogOptions` state as well as
    // in `Normal`. Player movement, grab icons and highlight proximity then keep working while a
    // conversation is open, since they all ask that method.
    bool allowGameplayDuringConversations = false;

    // Inventory
    bool shareInventory = false;
    bool inventoryDragDrop = false;
    float dragDropThreshold = 0;
    bool allowInventoryInteractionsDuringConversations = false;
    bool inventoryDropLook = false;
    bool inventoryDropLookNoDrag = false;
    InventoryInteractions inventoryInteractions = InventoryInteractions::Single;
    bool inventoryDisableLeft = true;
    bool allowDefaultInventoryInteractions = false;
    bool inventoryDisableUnhandled = true;
    bool inventoryDisableDefined = true;
    bool inventoryInteractionsHaltPlayer = false;
    bool activeWhenHover = false;
    InventoryActiveEffect inventoryActiveEffect = InventoryActiveEffect::Simple;
    float inventoryPulseSpeed = 1;
    bool activeWhenUnhandled = true;
    bool canReorderItems = false;
    SelectInventoryDisplay selectInventoryDisplay = SelectInventoryDisplay::NoChange;
    RightClickInventory rightClickInventory = RightClickInventory::DeselectsItem;
    bool reverseInventoryCombinations = false;
    bool canMoveWhenActive = true;
    bool selectInvWithUnhandled = false;
    int selectInvWithIconID = 0;
    bool giveInvWithUnhandled = false;
    int giveInvWithIconID = 0;
    bool autoDisableUnhandledHotspots = false;

    // Movement
    /// The click marker's template.
    Ref<Transform> clickPrefab;
    ClickMarkerPosition clickMarkerPosition = ClickMarkerPosition::ColliderContactPoint;
    /// A fraction of the screen.
    float walkableClickRange = 0.5f;
    NavMeshSearchDirection navMeshSearchDirection = NavMeshSearchDirection::RadiallyOutwardsFromCursor;
    bool ignoreOffScreenNavMesh = true;
    DoubleClickMovement doubleClickMovement = DoubleClickMovement::MakesPlayerRun;
    bool magnitudeAffectsDirect = false;
    bool directTurnsInstantly = false;
    bool stopTurningWhenReleaseInput = false;
    bool disableMovementWhenInterationMenusAreOpen = false;
    DirectMovementType directMovementType = DirectMovementType::RelativeToCamera;
    LimitDirectMovement limitDirectMovement = LimitDirectMovement::NoLimit;
    bool directMovementPerspective = false;
    float destinationAccuracy = 0.8f;
    bool experimentalAccuracy = false;
    bool engineUIClicksAlwaysBlocks = false;
    /// Seconds.
    float pathfindUpdateFrequency = 0;
    float verticalReductionFactor = 0.7f;
    bool rotationsAffectedByVerticalReduction = true;
    float jumpSpeed = 4;
    bool singleTapStraight = false;
    bool singleTapStraightPathfind = false;
    /// Seconds.
    float clickHoldSeparationStraight = 0.3f;
    bool useFPCamDuringConversations = true;
    bool onlyInteractWhenCursorUnlocked = false;
    float freeAimSmoothSpeed = 50;
    bool firstPersonMovementSmoothing = true;
    bool assumeInputsDefined = false;
    // `StateHandler::PlayGlobalOnStart` puts each entry back to its default state before the
    // starting action list runs, so the entries carry play-time state and not only configuration.
    std::vector<ActiveInput> activeInputs;

    // Touch
    float freeAimTouchSpeed = 0.01f;
    float dragWalkThreshold = 5;
    float dragRunThreshold = 20;
    bool drawDragLine = false;
    float dragLineWidth = 3;
    Color dragLineColor = Color::white;
    bool offsetTouchCursor = false;
    bool doubleTapHotspots = true;
    FirstPersonTouchScreen firstPersonTouchScreen = FirstPersonTouchScreen::OneTouchToMoveAndTurn;
    DirectTouchScreen directTouchScreen = DirectTouchScreen::DragBased;
    bool touchUpWhenPaused = false;

    // Camera and screen
    bool forceAspectRatio = false;
    // Has a say only when `forceAspectRatio` is set. With the defaults, `AspectRatio` gives −1 and
    // not 1.5; with the flag set, 1.5 stands for a 3:2 picture.
    float wantedAspectRatio = 1.5f;
    bool renderBorderCamera = true;
    bool landscapeModeOnly = true;
    CameraPerspective cameraPerspective = CameraPerspective::ThreeD;
    bool cacheCameraMain = false;
    bool linearColorTextures = false;
    int cameraPerspective_int = 0;
    bool relyOnSafeArea = true;
    MovingTurning movingTurning = MovingTurning::Engine2D;

    // Hotspots
    HotspotDetection hotspotDetection = HotspotDetection::MouseOver;
    bool closeInteractionMenusIfPlayerLeavesVicinity = false;
    // On by default yet idle by default, because `hotspotDetection` starts at `MouseOver`.
    bool placeDistantHotspotsOnSeparateLayer = true;
    HotspotsInVicinity hotspotsInVicinity = HotspotsInVicinity::NearestOnly;
    // With this at `Never`, `hotspotDrawing` makes no difference to the frame update or the GUI
    // pass.
    HotspotIconDisplay hotspotIconDisplay = HotspotIconDisplay::Never;
    HotspotIcon hotspotIcon = HotspotIcon::Texture;
    Ref<Engine::Texture> hotspotIconTexture;
    /// A fraction of the screen.
    float hotspotIconSize = 0.04f;
    bool playerFacesHotspots = false;
    bool onlyFaceHotspotOnSelect = false;
    // Makes the frame update tell every registered hotspot whether gameplay is running, so that
    // its proximity can be brought up to date.
    bool scaleHighlightWithMouseProximity = false;
    float highlightProximityFactor = 4;
    bool occludeIcons = false;
    bool hideIconUnderInteractionMenu = false;
    // Chooses the pass that draws the icons, so exactly one of `StateHandler::UpdateHotspots` and
    // `StateHandler::UpdateGui` asks a hotspot to draw its icon.
    ScreenWorld hotspotDrawing = ScreenWorld::ScreenSpace;
    // Takes effect in the frame update only together with `ChooseInteractionThenHotspot`. A
    // hotspot hidden this way also gets no icon or proximity update in that frame.
    bool hideUnhandledHotspots = false;

    // Ray lengths and engine layers
    float navMeshRaycastLength = 100;
    float hotspotRaycastLength = 100;
    float moveableRaycastLength = 30;
    // Layers are held by name, so each text here has to match the engine's layer name exactly.
    std::string hotspotLayer = "Default";
    std::string distantHotspotLayer = "DistantHotspot";
    std::string navMeshLayer = "NavMesh";
    std::string backgroundImageLayer = "BackgroundImage";
    std::string deactivatedLayer = "Ignore Raycast";

    // Scene loading
    bool useLoadingScreen = false;
    bool manualSceneActivation = false;
    ChooseSceneBy loadingSceneIs = ChooseSceneBy::Number;
    std::string loadingSceneName;
    int loadingScene = 0;
    bool useAsyncLoading = false;
    /// Seconds.
    float loadingDelay = 0;
    bool blackOutWhenInitialising = true;

    // Sound
    bool playMusicWhilePaused = false;
    bool playAmbienceWhilePaused = false;
    std::vector<MusicStorage> musicStorages;
    std::vector<MusicStorage> ambienceStorages;
    float loadAmbienceFadeTime = 0;
    bool crossfadeAmbienceWhenLoading = false;
    bool restartAmbienceTrackWhenLoading = false;
    float loadMusicFadeTime = 0;
    bool crossfadeMusicWhenLoading = false;
    bool restartMusicTrackWhenLoading = false;
    bool autoEndOtherMusicWhenPlayed = true;
    VolumeControl volumeControl = VolumeControl::AudioSources;
    Ref<Engine::AudioMixerGroup> musicMixerGroup;
    Ref<Engine::AudioMixerGroup> sfxMixerGroup;
    Ref<Engine::AudioMixerGroup> speechMixerGroup;
    std::string musicAttentuationParameter = "musicVolume";
    std::string sfxAttentuationParameter = "sfxVolume";
    std::string speechAttentuationParameter = "speechVolume";

    // Default options
    int defaultLanguage = 0;
    int defaultVoiceLanguage = 0;
    bool defaultShowSubtitles = false;
    float defaultSfxVolume = 0.9f;
    float defaultMusicVolume = 0.6f;
    float defaultSpeechVolume = 1;

    // Debugging
    ShowDebugLogs showDebugLogs = ShowDebugLogs::Always;
    bool printActionCommentsInConsole = false;
    ActionCommentLogging actionCommentLogging = ActionCommentLogging::Never;
    DebugWindowDisplays showActiveActionLists = DebugWindowDisplays::Never;

    // Declared here and defined in a source file because `ActiveInput` is incomplete in this
    // header. Building or destroying `activeInputs` needs the full type, so an inline default
    // would fail to compile in files that include only this header.
    SettingsManager();
    ~SettingsManager() override;

    /// The start of every save file's name and options key: `saveFileName`, or, when that is empty, the folder that
    /// holds the data path's last folder ("Ovix" when the path has fewer than two parts), which is then kept there.
    const std::string& SavePrefix();

    /// Reads the engine's active scene, so that it also answers before the persistent engine exists.
    bool IsInLoadingScene() const;
    bool IsInFirstPerson() const;

    // Players
    int GetDefaultPlayerID() const;
    /// Null unless switching is allowed and the roster has that ID.
    const PlayerPrefab* GetPlayerPrefab(int ID) const;
    int GetEmptyPlayerID() const;
    Ref<Player> GetDefaultPlayer(bool showError = true) const;
    const PlayerPrefab* GetDefaultPlayerPrefab() const;
    void SetDefaultPlayer(Ref<Player> player);
    /// Ascending.
    std::vector<int> GetPlayerIDArray() const;
    bool DoPlayerAnimEnginesMatch() const;
    bool PlayerCanReverse() const;

    // Input and interaction
    bool IsTouchScreen() const { return inputMethod == InputMethod::TouchScreen; }
    bool IsFirstPersonDragRotation() const;
    bool IsFirstPersonDragMovement() const;
    bool IsFirstPersonDragComplex() const;
    // Prefer this to reading `seeInteractions` directly, as queries may weigh other fields too and
    // the two can then differ. The same goes for the other queries that share a name or type with
    // a field, such as `GetInventoryInteractions` and `GetRightClickInventory`.
    SeeInteractions GetSeeInteractions() const;
    bool CanUseCursor() const;
    bool CanDragCursor() const;
    bool CanClickOffInteractionMenu() const;
    bool MouseOverForInteractionMenu() const;
    SelectInteractions SelectInteractionMethod() const;
    bool ShowHoverInteractionInHotspotLabel() const;
    bool ReleaseClickInteractions() const;
    float GetDestinationThreshold(float offset = 0) const;
    /// −1 unless the ratio is forced.
    float AspectRatio() const;

    // Inventory
    bool CanSelectItems(bool showError) const;
    bool CanGiveItems() const;
    RightClickInventory GetRightClickInventory() const;
    bool InventoryDragDrop() const;
    InventoryInteractions GetInventoryInteractions() const;
    bool AutoDisableUnhandledHotspots() const;

    /// For the designer: the named inputs that these settings need, one a line.
    std::string GetInputList() const;

    static void Describe(TypeBuilder<SettingsManager>& type);
};

} // namespace Ovix
