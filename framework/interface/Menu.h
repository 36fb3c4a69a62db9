/*
 * Holds one menu's whole life in a single class: the designer's settings, the operations that
 * show, lay out and fill it, and the state those operations share. The settings come first and are
 * carried into run-time copies, so the design and the live menu are separate objects of the same
 * type. The small inline predicates combine a setting or flag with a second condition, so callers
 * should ask them rather than read one field. Run-time state is mostly public for PlayerMenus to
 * read, while a few values are private and reached through getters.
 */
#pragma once

#include "engine/render/TextLayout.h"
#include "framework/core/FadeType.h"
#include "framework/core/GameState.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/MenuEnums.h"
#include "framework/interface/MenuOrientation.h"
#include "framework/interface/Speech.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
// Only named here, so a source file that uses their members has to include their own headers.
class Animator;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class RectTransform;
class Texture;
} // namespace Engine

namespace Ovix
{

class ActionListAsset;
class Button;
class Hotspot;
class InvInstance;
class InvItem;
class MenuElement;

/// One menu: a designer-made entry of the MenuManager whose run-time copies PlayerMenus owns and drives. It is drawn
/// by the framework or by an engine-UI canvas, shows by its appear type, comes and goes with a transition, may pause
/// the game, and holds its elements in order.
class Menu : public Object, public std::enable_shared_from_this<Menu>
{
public:
    // Designer fields, copied into run-time copies.

    MenuSource menuSource = MenuSource::Ovix;
    /// The canvas template (EngineUiPrefab).
    Ref<Engine::Canvas> canvas;
    /// The constant ID of the scene's canvas (EngineUiInScene).
    int canvasID = 0;
    /// The constant ID of the child whose rectangle bounds the menu.
    int rectTransformID = 0;
    UITransition uiTransitionType = UITransition::None;
    UIPositionType uiPositionType = UIPositionType::Manual;
    bool isLocked = false;
    // IDString() returns separately stored text. Writing this field directly leaves that text as
    // it was, so the two would disagree.
    int id = 0;
    std::string title;
    Vector2 manualSize{};
    Ovix_PositionType positionType = Ovix_PositionType::Centred;
    Vector2 manualPosition{};
    bool positionSmoothing = false;
    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
    std::string toggleKey;
    bool ignoreMouseClicks = false;
    // Not enough by itself to pause the game: IsBlocking() also requires CanPause().
    bool pauseWhenEnabled = false;
    bool showWhenPaused = false;
    bool canClickInCutscene = false;
    // The designer's choice for the start; whether the live menu is enabled is held apart, in
    // isEnabled.
    bool enabledOnStart = false;
    Ref<ActionListAsset> actionListOnTurnOn;
    Ref<ActionListAsset> actionListOnTurnOff;
    bool updateWhenFadeOut = true;
    bool hideDuringSaveScreenshots = true;
    bool fitWithinScreen = true;
    Ref<Engine::Texture> backgroundTexture;
    AppearType appearType = AppearType::Manual;
    SpeechMenuType speechMenuType = SpeechMenuType::All;
    SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All;
    std::string limitToCharacters;
    bool forceSubtitles = false;
    bool moveWithCharacter = true;
    bool oneMenuPerSpeech = false;
    SpeechProximityLimit speechProximityLimit = SpeechProximityLimit::NoLimit;
    float speechProximityDistance = 10;
    bool autoSelectFirstVisibleElement = false;
    // Held as text, not as a pointer, so it does not follow an element that is renamed.
    std::string firstSelectedElement;
    std::vector<std::shared_ptr<MenuElement>> elements;
    /// Percent of the playable screen.
    float spacing = 0.5f;
    Ovix_SizeType sizeType = Ovix_SizeType::Automatic;
    bool autoSizeEveryFrame = false;
    MenuOrientation orientation = MenuOrientation::Vertical;
    // Choosing a type here has no effect while fadeSpeed is 0, its default, because a length of 0
    // means no transition.
    MenuTransition transitionType = MenuTransition::None;
    // The pan's reach, panDistance, is a fraction while spacing is a percentage, though both
    // default to 0.5. Over 1000 pixels of playable screen that makes a pan of 500 pixels but a gap
    // of 5.
    PanDirection panDirection = PanDirection::Up;
    PanMovement panMovement = PanMovement::Linear;
    // The default is a straight line from (0, 0) to (1, 1), so progress of 0.25 stays 0.25 until
    // another curve is set.
    AnimationCurve timeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    /// A fraction of the playable screen.
    float panDistance = 0.5f;
    /// The transition's length in seconds; 0 or less means none.
    float fadeSpeed = 0;
    Engine::TextAnchor zoomAnchor = Engine::TextAnchor::MiddleCenter;
    // When false, GetZoom() returns 1 whatever zoomAmount holds, so the elements keep their full
    // scale.
    bool zoomElements = false;

    Menu() = default;
    // A memberwise copy would copy the shared pointers in elements, leaving two menus working on
    // the same element objects. Deleting it makes duplication go through the named functions, and
    // also leaves the class without a move.
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu() override = default;

    // Set-up.

    /// The editor's defaults, with the first ID unused in `idArray`.
    void Declare(const std::vector<int>& idArray);
    void Copy(const Menu& menu, bool fromEditor, bool forceUIFields);
    // The result comes in a shared_ptr, which shared_from_this() relies on: calling it on a menu
    // that no shared_ptr owns throws std::bad_weak_ptr.
    static std::shared_ptr<Menu> CreateDuplicate(const Menu& menu);
    static std::shared_ptr<Menu> DuplicateInGame(const Menu& menu);
    void Initalise();
    void LoadEngineUI();
    void LocateLocalCanvas();
    void AfterSceneChange();
    void ClearParent();
    void UpdateDefaultRectTransformLocalPosition();
    int ID() const { return id; }
    void SetID(int value);
    // Returns a reference into the menu, so copy the text if it must outlive the menu or a change
    // of ID.
    const std::string& IDString() const { return idString; }

    // Predicates.

    bool IsEngineUI() const { return menuSource != MenuSource::Ovix; }
    bool IsEnabled() const;
    bool IsOn() const;
    bool IsOff() const;
    bool IsVisible() const;
    bool IsFading() const { return isFading; }
    // Both tests are needed. fadeType starts as fadeIn, so a menu that has never run a transition
    // would otherwise count as fading in.
    bool IsFadingIn() const { return isFading && fadeType == FadeType::fadeIn; }
    bool IsFadingOut() const { return isFading && fadeType == FadeType::fadeOut; }
    bool HasTransition() const;
    bool CanPause() const;
    // CanPause() is asked only when the setting is on, so it must not be relied on here for side
    // effects.
    bool IsBlocking() const { return pauseWhenEnabled && CanPause(); }
    bool IsManualControlled() const;
    bool ShouldTurnOffWhenLoading() const;
    bool ShowClickInCutscenesOption() const;
    bool CanClickInCutscenes() const;
    bool IsClickable() const;
    // Static, so the answer rests on the state passed in and not on a particular menu.
    static bool IsInGameplay(GameState state);
    bool CanCurrentlyKeyboardControl(GameState state) const;
    bool GetsDuplicated() const;
    // Counts the full list, hidden elements included. It reads neither visibleElements nor the
    // stored elementCount.
    int NumElements() const { return static_cast<int>(elements.size()); }
    bool HasMoved() const { return hasMoved; }
    Ref<Engine::Canvas> RuntimeCanvas() const { return runtimeCanvas; }
    Ref<Engine::Canvas> PrefabCanvas() const { return canvas; }
    // Replaces the template only; a runtimeCanvas already in place stays as it is.
    void SetPrefabCanvas(Ref<Engine::Canvas> value) { canvas = value; }
    Ref<Hotspot> TargetHotspot() const { return forHotspot; }
    std::shared_ptr<InvInstance> TargetInvInstance() const { return forInvInstance; }

    // Turning on and off.

    /// False only when the menu is on already.
    bool TurnOn(bool doFade = true);
    bool TurnOff(bool doFade = true);
    void ForceOff(bool ignoreActionList = false);
    void HandleTransition();
    void UpdateTransition();
    void EndTransitionOn();
    void EndTransitionOff();
    float GetFadeProgress() const;
    void SetAnimState();
    void ChangeGameState();
    GameState GetGameStateWhenTurnedOn() const { return gameStateWhenTurnedOn; }

    // Engine UI.

    void EnableUI();
    void DisableUI();
    void MakeUIInteractive();
    void MakeUINonInteractive();
    void SetUIInteractableState(bool state);
    void InitUIElements();
    void PreScreenshotBackup();
    void PostScreenshotBackup();
    bool IsElementSelectedByEventSystem(int elementIndex, int slotIndex) const;
    Ref<GameObject> GetObjectToSelect() const;

    // Layout of framework-drawn menus.

    void Recalculate();
    void AutoResize(std::shared_ptr<MenuElement> elementToSkip = nullptr);
    void ResetVisibleElements();
    void PositionElements();
    void Centre();
    void SetCentre(Vector2 position, bool useAspectRatio = false);
    void SetCentre3D(Vector3 worldPosition);
    Vector2 GetCentre() const;
    void Align(Engine::TextAnchor anchor);
    void SetManualSize(Vector2 size);
    void FitMenuInsideScreen();
    Rect GetRect() const;
    Rect GetRectAbsolute(Rect relativeRect) const;
    Vector2 GetSlotCentre(std::shared_ptr<MenuElement> element, int slot) const;
    /// `point` is the inverted pointer, y down.
    bool IsPointInside(Vector2 point) const;
    bool IsPointerOverSlot(std::shared_ptr<MenuElement> element, int slot, Vector2 point) const;
    void SetDragOffset(Vector2 position, Rect dragRect);
    Vector2 GetDragStart() const;
    /// The scale at which the elements draw: the zoom of a Zoom transition with `zoomElements`, else 1.
    float GetZoom() const { return zoomElements ? zoomAmount : 1; }
    bool CanDoSmoothing(bool forGUI) const;
    void StartDisplay();
    void EndDisplay();
    void DrawOutline(std::shared_ptr<MenuElement> selectedElement);

    // Selection.

    void Select(const std::string& elementName, int slotIndex);
    void AutoSelect();
    bool GetNextSlot(Vector2 inputDirection, bool scrollingLocked);
    // Here the caller supplies the starting element and slot, where the overload above takes just
    // an input direction.
    bool GetNextSlot(int direction, bool scrollingLocked, std::shared_ptr<MenuElement> currentElement,
                     int currentSlotIndex);
    void GetNearestSlot(std::shared_ptr<MenuElement> currentElement, int currentSlotIndex);

    // Content.

    /// The first element whose title is `name`, else null.
    std::shared_ptr<MenuElement> GetElementWithName(std::string_view name) const;
    void MatchInteractions(Ref<Hotspot> hotspot, bool includeInventory);
    void MatchInteractions(std::shared_ptr<InvInstance> item, bool includeInventory);
    void MatchLookInteraction();
    void MatchUseInteraction(const Button& button);
    void HideInteractions();
    void SetHotspot(Ref<Hotspot> hotspot, std::shared_ptr<InvInstance> item);
    // The parameter hides the field of the same name, so the body needs this->speech to reach the
    // field.
    void SetSpeech(std::shared_ptr<Speech> speech);
    void ClearSpeechText();
    void RefreshDialogueOptions();

    static void Describe(TypeBuilder<Menu>& type);

    // Run-time state, read by PlayerMenus.

    Ref<Engine::Canvas> runtimeCanvas;
    Ref<Engine::RectTransform> rectTransform;
    Ref<Engine::CanvasScaler> canvasScaler;
    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<Engine::Animator> canvasAnimator;
    bool isEnabled = false;
    // Read together with fadeType. Raising this flag before setting the direction would let the
    // predicates report the previous one.
    bool isFading = false;
    FadeType fadeType = FadeType::fadeIn;
    float transitionProgress = 0;
    float fadeStartTime = 0;
    Vector2 panOffset{};
    // Starts at 1, not 0, because GetZoom() hands it straight to drawing when zoomElements is set,
    // and 0 would shrink the elements to nothing.
    float zoomAmount = 1;
    Vector2 dragOffset{};
    // Shares ownership with elements, so an element removed from that list stays alive while it is
    // still held here.
    std::vector<std::shared_ptr<MenuElement>> visibleElements;
    Vector2 biggestElementSize{};
    int elementCount = 0;
    // Null means no selection. Check this before selected_slot, whose starting value of 0 is also
    // a valid first index.
    std::shared_ptr<MenuElement> selected_element;
    int selected_slot = 0;
    std::shared_ptr<Speech> speech;
    Ref<Hotspot> forHotspot;
    std::shared_ptr<InvInstance> forInvInstance;
    bool isDuplicate = false;
    bool deleteUIWhenTurnOff = false;
    bool isDisabledForScreenshot = false;

private:
    // Holds the enumerator with value 0 until a state is recorded, so a read before then does not
    // reflect a real turn-on.
    GameState gameStateWhenTurnedOn{};
    // Starts as "0" to agree with the default id of 0, so a menu with no ID set is already
    // consistent.
    std::string idString = "0";
    Rect rect{};
    Vector3 defaultRectTransformLocalPosition{};
    bool hasMoved = false;
    bool canDoSmoothing = false;
};

} // namespace Ovix
