/*
 * Takes a menu from its set-up to the screen and back: copies it, links it to an engine-UI canvas
 * when it has one, turns it on and off, and fits its elements to a hotspot, an item or a speech
 * line. TurnOn and TurnOff set isEnabled, isFading, fadeType and transitionProgress;
 * HandleTransition then moves the progress between 0 and 1 and ends the fade. UpdateTransition
 * turns that progress into alpha, pan or zoom. Engine-UI menus need LoadEngineUI before Initalise,
 * and the menu must be owned by a shared_ptr, since many methods call shared_from_this.
 */
#include "framework/interface/Menu.h"

#include "engine/animation/Animator.h"
#include "engine/core/Copier.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/MenuSystem.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuDialogList.h"
#include "framework/interface/menus/MenuInteraction.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/interface/menus/MenuSavesList.h"
#include "framework/save/SceneChanger.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Without a state handler the game counts as being in normal play.
GameState CurrentGameState()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler ? stateHandler->GetGameState() : GameState::Normal;
}

void UpdatePauseRecord()
{
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->UpdatePauseMenusRecord();
}

bool IsSceneLoading()
{
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    return sceneChanger && sceneChanger->IsLoading();
}

const char* SourceName(MenuSource source)
{
    switch (source)
    {
    case MenuSource::Ovix: return "Ovix";
    case MenuSource::EngineUiPrefab: return "EngineUiPrefab";
    case MenuSource::EngineUiInScene: return "EngineUiInScene";
    }
    return "";
}

/// The object inside `canvas` whose constant ID is `constantID`, inactive ones included.
Ref<GameObject> FindInsideCanvas(const Engine::Canvas& canvas, int constantID)
{
    // An ID of 0 means that no object was linked, so nothing is searched.
    if (constantID == 0)
        return {};
    const Ref<ConstantID> found =
        canvas.FindInside<ConstantID>([&](const ConstantID& id) { return id.GetConstantID() == constantID; });
    return found ? found->GetGameObject() : Ref<GameObject>{};
}

} // namespace

// Set-up.

void Menu::Declare(const std::vector<int>& idArray)
{
    // Resets this menu by copying a fresh one over it, so that no earlier setting survives.
    Menu defaults;
    Engine::Copier copier;
    copier.CopyObject(defaults, *this);
    copier.Finish();
    elements.clear();
    int firstFree = 0;
    // Takes the lowest ID not in use: with 0, 1 and 3 taken, the new menu gets 2.
    while (std::find(idArray.begin(), idArray.end(), firstFree) != idArray.end())
        ++firstFree;
    SetID(firstFree);
}

// Copies everything from `menu`, then puts this menu's own canvas links back if the source is
// framework-drawn and `forceUIFields` is off. The elements are replaced by duplicates, so the two
// menus don't share them.
void Menu::Copy(const Menu& menu, bool fromEditor, bool forceUIFields)
{
    // Saved first, because the copy below overwrites them.
    const Ref<Engine::Canvas> keptCanvas = canvas;
    const int keptCanvasID = canvasID;
    const int keptRectTransformID = rectTransformID;
    {
        Engine::Copier copier;
        copier.CopyObject(menu, *this);
        copier.Finish();
    }
    if (!menu.IsEngineUI() && !forceUIFields)
    {
        canvas = keptCanvas;
        canvasID = keptCanvasID;
        rectTransformID = keptRectTransformID;
    }
    // Goes through SetID so that idString matches the copied ID.
    SetID(menu.id);

    // Run-time copies hold the elements' own duplicates, which leave out a framework-drawn menu's engine-UI links.
    const bool ignoreEngineUI = !fromEditor && menu.menuSource == MenuSource::Ovix;
    elements.clear();
    for (const std::shared_ptr<MenuElement>& element : menu.elements)
        if (element)
            elements.push_back(element->DuplicateSelf(fromEditor, ignoreEngineUI));
}

// Makes the run-time copy of a menu. The order matters: the canvas and its parts are linked first,
// then the menu is measured, and Initalise comes last because it shows or hides that canvas and
// sets its transition.
std::shared_ptr<Menu> Menu::CreateDuplicate(const Menu& menu)
{
    auto duplicate = std::make_shared<Menu>();
    duplicate->Copy(menu, false, false);
    duplicate->LoadEngineUI();
    duplicate->Recalculate();
    duplicate->Initalise();
    return duplicate;
}

// Makes a further copy for use during play, such as one per speech line. It starts hidden and with
// nothing selected. The isDuplicate mark is what lets EnableUI show it. Unlike CreateDuplicate,
// this doesn't load the canvas or call Initalise.
std::shared_ptr<Menu> Menu::DuplicateInGame(const Menu& menu)
{
    auto duplicate = std::make_shared<Menu>();
    duplicate->Copy(menu, false, false);
    duplicate->isDuplicate = true;
    duplicate->transitionProgress = 0;
    duplicate->selected_element = nullptr;
    duplicate->selected_slot = 0;
    duplicate->elementCount = -1;
    return duplicate;
}

void Menu::Initalise()
{
    // Only an unlocked manual menu can start switched on; the others start off and wait for their
    // own condition or a call.
    if (appearType == AppearType::Manual && enabledOnStart && !isLocked)
    {
        transitionProgress = 1;
        EnableUI();
        TurnOn(false);
    }
    else
    {
        // For an engine-UI menu with a canvas, DisableUI already clears isEnabled, and TurnOff
        // then returns at once. A framework-drawn menu passes through DisableUI unchanged, so
        // there TurnOff does the work.
        transitionProgress = 0;
        DisableUI();
        TurnOff(false);
    }
    if (transitionType == MenuTransition::Zoom)
        zoomAmount = 0;

    const std::shared_ptr<Menu> self = shared_from_this();
    for (const std::shared_ptr<MenuElement>& element : elements)
        element->Initialise(self);
    SetAnimState();
    UpdateTransition();
}

// Finds or makes the canvas that the menu shows at run time. A scene's canvas is looked up by its
// constant ID on each call, since a new scene brings a new object. A prefab is instantiated once
// and then kept across scenes.
void Menu::LocateLocalCanvas()
{
    if (menuSource == MenuSource::EngineUiInScene)
    {
        if (const Ref<ConstantID> found = ConstantID::GetComponent(canvasID))
            if (const Ref<Engine::Canvas> sceneCanvas = found->GetGameObject()->GetComponent<Engine::Canvas>())
                runtimeCanvas = sceneCanvas;
        return;
    }
    // The test of runtimeCanvas stops a second call from making a second instance.
    if (menuSource != MenuSource::EngineUiPrefab || runtimeCanvas || !canvas)
        return;
    const Ref<GameObject> instance = Engine::Instantiate(canvas->GetGameObject());
    if (!instance)
        return;
    // Gives the instance the prefab's own name.
    instance->SetName(canvas->GetGameObject()->Name());
    Engine::KeepAcrossScenes(instance);
    runtimeCanvas = instance->GetComponent<Engine::Canvas>();
}

// Links the menu to the objects in its canvas: the boundary, the camera, the fade group, the
// scaler, the animator and then the elements. The canvas is switched on while this happens and off
// again at the end, except for a duplicate. Without a canvas it logs a warning and leaves the
// links as they are.
void Menu::LoadEngineUI()
{
    if (!IsEngineUI())
        return;
    LocateLocalCanvas();
    EnableUI();
    if (!runtimeCanvas)
    {
        OvixDebug::LogWarning("The Menu '" + title + "' has its Source set to " + SourceName(menuSource) +
                              ", but no Linked Canvas can be found!");
        return;
    }

    const Ref<GameObject> canvasObject = runtimeCanvas->GetGameObject();
    if (const Ref<GameObject> boundary = FindInsideCanvas(*runtimeCanvas, rectTransformID))
        rectTransform = boundary->GetComponent<Engine::RectTransform>();
    // A canvas that isn't a screen overlay is drawn through a camera. One that was set by hand is
    // kept.
    if (runtimeCanvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay && !runtimeCanvas->worldCamera)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
            runtimeCanvas->worldCamera = mainCamera->Camera();
    // This only warns; loading goes on with that boundary.
    if (rectTransform && rectTransform->GetGameObject() == canvasObject)
        OvixDebug::LogWarning("The Menu '" + title +
                              "' has its RectTransform boundary set to the Canvas itself - it should be a child "
                              "object of the Canvas instead.");
    canvasGroup = canvasObject->GetComponent<Engine::CanvasGroup>();
    canvasScaler = canvasObject->GetComponent<Engine::CanvasScaler>();
    canvasAnimator = canvasObject->GetComponent<Engine::Animator>();
    // A custom transition plays while the game is paused too.
    if (canvasAnimator && uiTransitionType == UITransition::CustomAnimation)
        canvasAnimator->unscaledTime = true;

    const std::shared_ptr<Menu> self = shared_from_this();
    for (const std::shared_ptr<MenuElement>& element : elements)
        element->LoadEngineUI(self, runtimeCanvas);
    // DisableUI also clears isEnabled and isFading, so an original menu comes out of loading
    // switched off.
    if (!isDuplicate)
        DisableUI();
}

// Repairs the menu's links once a new scene is in place. A prefab's canvas survives the change but
// may have lost its camera, so that is filled in again. A canvas in the scene is a new object, so
// the menu is loaded and initialised afresh, which also resets whether it is on.
void Menu::AfterSceneChange()
{
    if (menuSource == MenuSource::EngineUiPrefab)
    {
        if (runtimeCanvas && runtimeCanvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay &&
            !runtimeCanvas->worldCamera)
            if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
                runtimeCanvas->worldCamera = mainCamera->Camera();
    }
    else if (menuSource == MenuSource::EngineUiInScene)
    {
        LoadEngineUI();
        Initalise();
    }
    // A blocking menu that is still on must not leave a hotspot selected behind it. Interaction
    // menus are excepted, as in ChangeGameState.
    if (IsOn() && IsBlocking() && appearType != AppearType::OnInteraction)
        if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
            playerInteraction->DeselectHotspot(true);
}

// Moves the canvas to the top level, but only if it sits under "_UI"; another parent is left
// alone. The hidden original of a per-line menu isn't touched.
void Menu::ClearParent()
{
    if (!runtimeCanvas || (GetsDuplicated() && !isDuplicate))
        return;
    const Ref<Transform> transform = runtimeCanvas->GetGameObject()->GetTransform();
    const Ref<Transform> parent = transform->Parent();
    if (parent && parent->GetGameObject()->Name() == "_UI")
        transform->SetParent({}, true);
}

void Menu::UpdateDefaultRectTransformLocalPosition()
{
    if (rectTransform)
        defaultRectTransformLocalPosition = rectTransform->GetGameObject()->GetTransform()->LocalPosition();
}

// The number and its text form must change together, so set IDs through here rather than by
// assigning `id`.
void Menu::SetID(int value)
{
    id = value;
    idString = std::to_string(value);
}

// Predicates.

bool Menu::IsEnabled() const
{
    // Locking a menu doesn't cut off its fade-out: it still counts as enabled until that ends, and
    // as disabled otherwise.
    if (isLocked)
        return isFading && fadeType == FadeType::fadeOut && isEnabled;
    return isEnabled;
}

// An unlocked menu in the middle of a fade is neither on nor off, so IsOn and IsOff can both be
// false. A locked menu is always off by these two, even while it fades out.
bool Menu::IsOn() const
{
    return !isLocked && isEnabled && !isFading;
}

bool Menu::IsOff() const
{
    return isLocked || !isEnabled;
}

// True once the menu is fully shown; during a fade-in it is false until the progress reaches 1.
bool Menu::IsVisible() const
{
    return IsEnabled() && transitionProgress >= 1;
}

bool Menu::HasTransition() const
{
    // Despite its name, fadeSpeed is the length of the fade in seconds, so 0 means an instant
    // change.
    if (fadeSpeed <= 0)
        return false;
    return IsEngineUI() ? uiTransitionType != UITransition::None : transitionType != MenuTransition::None;
}

bool Menu::CanPause() const
{
    switch (appearType)
    {
    case AppearType::Manual:
    case AppearType::MouseOver:
    case AppearType::OnInputKey:
    case AppearType::OnInteraction:
    case AppearType::OnContainer:
    case AppearType::OnViewDocument: return true;
    default: return false;
    }
}

bool Menu::IsManualControlled() const
{
    return appearType == AppearType::Manual || appearType == AppearType::OnInputKey ||
           appearType == AppearType::OnContainer || appearType == AppearType::OnViewDocument;
}

// True for a menu opened by hand, key, container or document that holds a list of saves, since
// loading from that list would otherwise leave the menu open.
bool Menu::ShouldTurnOffWhenLoading() const
{
    if (!IsManualControlled())
        return false;
    return std::any_of(elements.begin(), elements.end(), [](const std::shared_ptr<MenuElement>& element) {
        return std::dynamic_pointer_cast<MenuSavesList>(element) != nullptr;
    });
}

bool Menu::ShowClickInCutscenesOption() const
{
    return appearType == AppearType::Manual || appearType == AppearType::DuringConversation ||
           appearType == AppearType::WhenSpeechPlays || appearType == AppearType::DuringCutscene ||
           appearType == AppearType::ExceptWhenPaused;
}

// The flag counts only for the appear types that offer the option, so a value left over from
// another type has no effect.
bool Menu::CanClickInCutscenes() const
{
    return ShowClickInCutscenesOption() && canClickInCutscene && !ignoreMouseClicks;
}

bool Menu::IsClickable() const
{
    if (ignoreMouseClicks)
        return false;
    return CurrentGameState() != GameState::Cutscene || CanClickInCutscenes();
}

// Conversation options count as gameplay too when the settings allow play to go on during them.
bool Menu::IsInGameplay(GameState state)
{
    if (state == GameState::Normal)
        return true;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return state == GameState::DialogOptions && settings && settings->allowGameplayDuringConversations;
}

// Decides whether keys or a pad may move the selection in this menu. The tests run from the
// strictest state down and the first that applies decides, so their order matters.
bool Menu::CanCurrentlyKeyboardControl(GameState state) const
{
    if (ignoreMouseClicks)
        return false;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!IsEngineUI() && settings && settings->IsTouchScreen())
        return false;
    const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager();
    if (!menuManager)
        return false;
    // A blocking menu follows the pause rule whatever the state is. If that rule is off, the later
    // tests still get their turn.
    if ((state == GameState::Paused || IsBlocking()) && menuManager->keyboardControlWhenPaused)
        return true;
    if (state == GameState::Cutscene)
        return CanClickInCutscenes() && menuManager->keyboardControlWhenCutscene;
    if (state == GameState::DialogOptions && appearType == AppearType::DuringConversation)
        return menuManager->keyboardControlWhenDialogOptions;
    if (IsInGameplay(state))
    {
        const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
        // During gameplay, menus that pause the game are left out; the rule above is meant for
        // them.
        return playerInput && playerInput->CanKeyboardControlMenusDuringGameplay() && CanPause() && !pauseWhenEnabled;
    }
    return false;
}

// True for a subtitle menu that is shown once per speech line. A canvas in the scene is a single
// object and can't be instantiated per line, so such menus are excluded.
bool Menu::GetsDuplicated() const
{
    return menuSource != MenuSource::EngineUiInScene && oneMenuPerSpeech && appearType == AppearType::WhenSpeechPlays;
}

// Turning on and off.

bool Menu::TurnOn(bool doFade)
{
    // Returns false only when the menu is already fully on. A menu that is fading in gets past
    // this, but skips the block below, so its running fade isn't restarted.
    if (IsOn())
        return false;

    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    const std::shared_ptr<Menu> self = shared_from_this();
    gameStateWhenTurnedOn = CurrentGameState();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Vector2 invertedMouse = playerInput ? playerInput->GetInvertedMouse() : Vector2{};
    if (playerMenus)
        playerMenus->UpdateMenuPosition(self, invertedMouse, true);

    const bool useFade = doFade && HasTransition();
    // A menu caught in its fade-out may turn on again; it goes back from the progress it had
    // reached.
    if (!isLocked && (IsOff() || IsFadingOut()))
    {
        selected_element = nullptr;
        selected_slot = 0;

        if (IsEngineUI() && uiPositionType == UIPositionType::AppearAtCursorAndFreeze)
        {
            EnableUI();
            // The inverted mouse counts y downwards and the canvas upwards. On a screen 1080 high,
            // a mouse y of 80 becomes 1080 + 1 − 80 = 1001.
            if (rectTransform && playerInput)
                SetCentre({invertedMouse.x, static_cast<float>(OvixScreen::Height()) + 1 - invertedMouse.y});
        }
        else if (!IsEngineUI() && positionType == Ovix_PositionType::AppearAtCursorAndFreeze && playerInput)
        {
            Vector2 point = invertedMouse;
            if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
                point = mainCamera->ConvertToMenuSpace(invertedMouse);
            // The manual position is a percentage that shifts the menu from the cursor, with 50 as
            // no shift. An x of 60 moves it right by (60 − 50) / 100 = 0.1 of the width.
            SetCentre(point + Vector2((manualPosition.x - 50) / 100, (manualPosition.y - 50) / 100));
        }

        // The enable event and the elements' own turn-on steps run before Recalculate, so the size
        // is worked out after them.
        MenuSystem::OnMenuEnable(self);
        for (const std::shared_ptr<MenuElement>& element : elements)
            element->OnMenuTurnOn(self);

        ChangeGameState();
        Recalculate();
        InitUIElements();

        dragOffset = {};
        // Set before EnableUI and the event, so that code they reach sees the menu as enabled.
        isEnabled = true;
        isFading = useFade;

        if (actionListOnTurnOn)
            AdvGame::RunActionListAsset(actionListOnTurnOn);

        EnableUI();
        UpdatePauseRecord();
        // Placed a second time, because Recalculate may have changed the size since the first
        // placing.
        if (playerMenus)
            playerMenus->UpdateMenuPosition(self, invertedMouse, true);

        // The flag is true when the menu appears at once, without a fade.
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnMenuTurnOn(self, !isFading);

        // Runs only if the steps above selected nothing, so that a selection made by them isn't
        // replaced.
        if (CanCurrentlyKeyboardControl(CurrentGameState()) && IsClickable() && !selected_element && playerMenus)
            playerMenus->FindFirstSelectedElement();

        if (!useFade)
        {
            transitionProgress = 1;
            isEnabled = true;
            isFading = false;
            if (IsEngineUI())
                UpdateTransition();
        }
        else
        {
            fadeType = FadeType::fadeIn;
            // The start is set back by the part already done. With progress 0.4 and a two-second
            // fade, it lies 0.8 seconds in the past, so the next step gives 0.8 / 2 = 0.4 and
            // nothing jumps.
            fadeStartTime = Time::RealTime() - transitionProgress * fadeSpeed;
        }
        // Comes last, because it reads isEnabled, isFading and fadeType.
        SetAnimState();
    }

    UpdatePauseRecord();
    return true;
}

// Turns the menu off, with a fade if it has one and no scene is loading. Returns false when it is
// already off. A second call during the fade-out doesn't start it again.
bool Menu::TurnOff(bool doFade)
{
    if (IsOff())
        return false;

    const bool isLoading = IsSceneLoading();
    // Noted before anything changes, since the steps below set fadeType and isFading.
    const bool wasFadingOut = IsFadingOut();
    const std::shared_ptr<Menu> self = shared_from_this();

    // Closing the menu also ends what it was showing, the open document or the active container,
    // which is the condition that keeps such a menu on.
    if (appearType == AppearType::OnViewDocument)
    {
        if (const Ref<RuntimeDocuments> runtimeDocuments = VaraZirizev::GetRuntimeDocuments())
            runtimeDocuments->CloseDocument();
    }
    else if (appearType == AppearType::OnContainer)
    {
        if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
            playerInput->activeContainer = {};
    }

    const bool useFade = doFade && !isLoading && HasTransition();
    // A repeated request for a fade-out that is already running sends no second event. The flag
    // passed is true when the menu goes at once.
    if (!(wasFadingOut && useFade))
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnMenuTurnOff(self, !useFade);

    if (isEnabled && !wasFadingOut)
    {
        if (!useFade)
        {
            // The hidden look is applied before the canvas is switched off, so that the next
            // turn-on starts from it.
            transitionProgress = 0;
            UpdateTransition();
            isFading = false;
            isEnabled = false;
            DisableUI();
            ClearSpeechText();
        }
        else
        {
            // The menu stays enabled until the fade-out ends.
            isFading = true;
            fadeType = FadeType::fadeOut;
            // Set back by the part already hidden. With progress 0.75 and a two-second fade, the
            // start lies 0.5 seconds in the past, so the next step gives 1 − 0.5 / 2 = 0.75.
            fadeStartTime = Time::RealTime() - (1 - transitionProgress) * fadeSpeed;
            SetAnimState();
        }
    }

    // Runs once per turn-off, when it begins and not when its fade ends.
    if (!wasFadingOut)
    {
        if (actionListOnTurnOff)
            AdvGame::RunActionListAsset(actionListOnTurnOff);
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->OnTurnOffMenu(*this);
    }

    UpdatePauseRecord();
    return true;
}

// Turns the menu off at once, whatever it is doing. Unlike TurnOff it also cuts short a fade-out
// under way, and it leaves the open document and active container alone.
void Menu::ForceOff(bool ignoreActionList)
{
    if (!isEnabled && !isFading)
        return;
    const std::shared_ptr<Menu> self = shared_from_this();
    // During a fade-out the list has already been run by TurnOff.
    if (!ignoreActionList && !IsFadingOut() && actionListOnTurnOff)
        AdvGame::RunActionListAsset(actionListOnTurnOff);
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnMenuTurnOff(self, true);

    transitionProgress = 0;
    UpdateTransition();
    isFading = false;
    isEnabled = false;
    DisableUI();
    ClearSpeechText();
    UpdatePauseRecord();
}

void Menu::HandleTransition()
{
    if (!isFading || !isEnabled)
        return;
    const float progress = fadeSpeed > 0 ? (Time::RealTime() - fadeStartTime) / fadeSpeed : 1;
    if (fadeType == FadeType::fadeIn)
    {
        transitionProgress = progress;
        if (transitionProgress > 1)
        {
            // The progress is clamped and drawn before the fade ends, so the last look is exactly
            // fully on. The fade-out below does the same at 0.
            transitionProgress = 1;
            UpdateTransition();
            EndTransitionOn();
            return;
        }
    }
    else
    {
        transitionProgress = 1 - progress;
        if (transitionProgress < 0)
        {
            transitionProgress = 0;
            UpdateTransition();
            EndTransitionOff();
            return;
        }
    }
    UpdateTransition();
}

// Gives how much of the menu is still hidden: for the linear and smooth forms, 1 when off and 0
// when fully on. At a progress of 0.25, Linear gives 0.75 and Smooth gives (1 − 0.25)² = 0.5625.
float Menu::GetFadeProgress() const
{
    const float t = transitionProgress;
    switch (panMovement)
    {
    case PanMovement::Linear: return 1 - t;
    case PanMovement::Smooth: return t * t - 2 * t + 1;
    case PanMovement::CustomCurve:
        // A curve without keys has no first or last time to read, so it acts as Linear.
        if (timeCurve.keys.empty())
            return 1 - t;
        return 1 - timeCurve.Evaluate((timeCurve.keys.back().time - timeCurve.keys.front().time) * t);
    }
    return 1 - t;
}

void Menu::UpdateTransition()
{
    const float eased = GetFadeProgress();
    if (IsEngineUI())
    {
        // Only the canvas-group fade is drawn from here; a custom animation is driven by
        // SetAnimState.
        if (uiTransitionType == UITransition::CanvasGroupFade && canvasGroup)
            canvasGroup->alpha = 1 - eased;
        return;
    }

    // Pans are measured against the playable area, or the whole screen when there is no main
    // camera.
    Vector2 playable(static_cast<float>(OvixScreen::Width()), static_cast<float>(OvixScreen::Height()));
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
    {
        const Rect area = mainCamera->GetPlayableScreenArea(false);
        playable = {area.width, area.height};
    }

    if (transitionType == MenuTransition::Pan || transitionType == MenuTransition::FadeAndPan)
    {
        // Shrinks to 0 as the menu arrives. With a quarter still hidden, a pan distance of 1 and a
        // playable width of 1920, Left gives an x offset of −480.
        const float distance = eased * panDistance;
        switch (panDirection)
        {
        case PanDirection::Up: panOffset = {0, -distance * playable.y}; break;
        case PanDirection::Down: panOffset = {0, distance * playable.y}; break;
        case PanDirection::Left: panOffset = {-distance * playable.x, 0}; break;
        case PanDirection::Right: panOffset = {distance * playable.x, 0}; break;
        }
    }
    else if (transitionType == MenuTransition::Zoom)
    {
        // The zoom is the scale of the menu, 0 when hidden and 1 when fully on; `r` is what is
        // missing from full size.
        zoomAmount = 1 - eased;
        const float r = 1 - zoomAmount;
        const float w = rect.width;
        const float h = rect.height;
        // The anchor's column and row (0, 1, 2) say how much of the shrinkage lies before it.
        const int column = static_cast<int>(zoomAnchor) % 3;
        const int row = static_cast<int>(zoomAnchor) / 3;
        // Moves the shrunken menu so that its anchor stays in place. For an anchor of value 5
        // (column 2, row 1) and a 200 by 100 menu at half size, x is 0.5 × 200 × 2 / 2 = 100 and y
        // is 0.5 × 100 × 1 / 2 = 25.
        const float x = r * w * static_cast<float>(column) / 2;
        const float y = r * h * static_cast<float>(row) / 2;
        panOffset = {x, y};
    }
}

void Menu::EndTransitionOn()
{
    transitionProgress = 1;
    isEnabled = true;
    isFading = false;
}

// Finishes a fade-out. The flags are cleared first, so that SetAnimState picks the "off" pose, and
// that happens before DisableUI because an inactive canvas can't play it. The speech text is
// cleared only now, so a subtitle stays readable while it fades. The crossfade check comes once
// this menu is off.
void Menu::EndTransitionOff()
{
    transitionProgress = 0;
    isFading = false;
    isEnabled = false;
    SetAnimState();
    DisableUI();
    ClearSpeechText();
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->CheckCrossfade(*this);
    UpdatePauseRecord();
}

// Plays the animator state that matches the menu's flags. The animator must have states named
// "On", "Off", "OnInstant" and "OffInstant". It does nothing for other transitions or on an
// inactive canvas.
void Menu::SetAnimState()
{
    if (!IsEngineUI() || uiTransitionType != UITransition::CustomAnimation || fadeSpeed <= 0 || !runtimeCanvas ||
        !runtimeCanvas->GetGameObject()->ActiveInHierarchy() || !canvasAnimator)
        return;
    if (isFading)
    {
        if (fadeType == FadeType::fadeIn)
            canvasAnimator->Play("On", -1, transitionProgress);
        else
            canvasAnimator->Play("Off", -1, 1 - transitionProgress);
    }
    else
        canvasAnimator->Play(isEnabled ? "OnInstant" : "OffInstant", -1, 0);
}

// Changes no state itself; it deselects the current hotspot when a blocking menu opens. An
// interaction menu is about a hotspot, so there the selection is kept.
void Menu::ChangeGameState()
{
    if (!IsBlocking() || appearType == AppearType::OnInteraction)
        return;
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
        playerInteraction->DeselectHotspot(true);
}

// Engine UI.

void Menu::EnableUI()
{
    if (!runtimeCanvas || !IsEngineUI())
        return;
    // Only the duplicates of a per-line subtitle menu show; the run-time copy stays hidden.
    if (GetsDuplicated() && !isDuplicate)
        return;
    runtimeCanvas->GetGameObject()->SetActive(true);
    runtimeCanvas->SetEnabled(true);
    // A new duplicate starts clear, so it doesn't flash at full strength before the first fade
    // step sets its alpha.
    if (isDuplicate && uiTransitionType == UITransition::CanvasGroupFade && fadeSpeed > 0 && canvasGroup)
        canvasGroup->alpha = 0;
}

// Hides the canvas and marks the menu as off. It does nothing for a framework-drawn menu, so
// callers clear the flags themselves as well.
void Menu::DisableUI()
{
    if (!runtimeCanvas || !IsEngineUI())
        return;
    const Ref<GameObject> canvasObject = runtimeCanvas->GetGameObject();
    // Cleared before SetAnimState, which then plays "OffInstant", and that must come before the
    // canvas goes inactive.
    isEnabled = false;
    isFading = false;
    SetAnimState();
    if (canvasObject->ActiveSelf())
        canvasObject->SetActive(false);
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->DeselectEventSystemMenu(*this);

    // For a menu whose canvas lasts for one showing: the object is handed over for deletion and
    // the menu is taken off the player's menus, so it can't be turned on again from there.
    if (!deleteUIWhenTurnOff)
        return;
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->ScheduleForDeletion(canvasObject);
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->UnregisterCustomMenu(shared_from_this(), false);
}

void Menu::MakeUIInteractive()
{
    SetUIInteractableState(true);
}

void Menu::MakeUINonInteractive()
{
    // Menus that take clicks in cutscenes stay interactive when one starts.
    if (!IsClickable())
        SetUIInteractableState(false);
}

void Menu::SetUIInteractableState(bool state)
{
    if (!IsEngineUI())
        return;
    for (const std::shared_ptr<MenuElement>& element : elements)
        element->SetUIInteractableState(state);
}

// Fills the element slots as the menu turns on, so that the canvas doesn't first appear with old
// content. Slots of hidden or empty elements are hidden first.
void Menu::InitUIElements()
{
    if (!IsEngineUI())
        return;
    for (const std::shared_ptr<MenuElement>& element : elements)
    {
        if (!element->IsVisible() || element->GetNumSlots() == 0)
            element->HideAllUISlots();
        for (int slot = 0; slot < element->GetNumSlots(); ++slot)
            element->PreDisplay(slot, 0, false);
    }
}

// Hides the canvas for a save's screenshot without touching isEnabled, so the menu still counts as
// on. The flag makes PostScreenshotBackup bring back only what was hidden here.
void Menu::PreScreenshotBackup()
{
    if (!IsEngineUI() || !hideDuringSaveScreenshots || !runtimeCanvas)
        return;
    const Ref<GameObject> canvasObject = runtimeCanvas->GetGameObject();
    if (!canvasObject->ActiveSelf())
        return;
    isDisabledForScreenshot = true;
    canvasObject->SetActive(false);
}

void Menu::PostScreenshotBackup()
{
    if (!isDisabledForScreenshot)
        return;
    isDisabledForScreenshot = false;
    if (runtimeCanvas)
        runtimeCanvas->GetGameObject()->SetActive(true);
}

bool Menu::IsElementSelectedByEventSystem(int elementIndex, int slotIndex) const
{
    // An index out of range or an empty entry counts as not selected.
    if (elementIndex < 0 || elementIndex >= NumElements() || !elements[elementIndex])
        return false;
    return elements[elementIndex]->IsSelectedByEventSystem(slotIndex);
}

// Picks the object that gets the selection when the menu opens. In automatic mode it is the first
// visible element that offers one for slot 0; otherwise only the named element is tried, and if it
// is hidden or absent the result is empty.
Ref<GameObject> Menu::GetObjectToSelect() const
{
    if (autoSelectFirstVisibleElement)
    {
        for (const std::shared_ptr<MenuElement>& element : elements)
            if (element->IsVisible())
                if (const Ref<GameObject> object = element->GetObjectToSelect(0))
                    return object;
        return {};
    }
    if (firstSelectedElement.empty())
        return {};
    const std::shared_ptr<MenuElement> element = GetElementWithName(firstSelectedElement);
    if (element && element->IsVisible())
        return element->GetObjectToSelect(0);
    return {};
}

// Content.

std::shared_ptr<MenuElement> Menu::GetElementWithName(std::string_view name) const
{
    // Titles needn't be unique; the first match wins.
    for (const std::shared_ptr<MenuElement>& element : elements)
        if (element && element->title == name)
            return element;
    return nullptr;
}

// Fits the menu to a hotspot: interaction icons are matched to its use buttons if the settings
// hide unusable ones, and inventory boxes are shown or hidden as asked. A menu is about a hotspot
// or an item, so the item is forgotten here and the hotspot in the other overload.
void Menu::MatchInteractions(Ref<Hotspot> hotspot, bool includeInventory)
{
    forHotspot = hotspot;
    forInvInstance = nullptr;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    for (const std::shared_ptr<MenuElement>& element : elements)
    {
        if (const auto interaction = std::dynamic_pointer_cast<MenuInteraction>(element))
        {
            if (hotspot && settings && settings->autoHideInteractionIcons)
                interaction->MatchInteractions(hotspot->useButtons);
        }
        else if (const auto box = std::dynamic_pointer_cast<MenuInventoryBox>(element))
        {
            box->RecalculateSize(menuSource);
            box->SetVisible(includeInventory);
        }
    }
    Recalculate();
    Recalculate();
}

void Menu::MatchInteractions(std::shared_ptr<InvInstance> item, bool includeInventory)
{
    forHotspot = {};
    forInvInstance = std::move(item);
    // An invalid item gives an empty definition, which is still passed to the interaction
    // elements. Unlike for hotspots, the auto-hide setting isn't consulted here.
    const std::shared_ptr<InvItem> definition =
        InvInstance::IsValid(forInvInstance) ? forInvInstance->GetInvItem() : nullptr;
    for (const std::shared_ptr<MenuElement>& element : elements)
    {
        if (const auto interaction = std::dynamic_pointer_cast<MenuInteraction>(element))
            interaction->MatchInteractions(definition);
        else if (const auto box = std::dynamic_pointer_cast<MenuInventoryBox>(element))
        {
            box->RecalculateSize(menuSource);
            box->SetVisible(includeInventory);
        }
    }
    Recalculate();
    Recalculate();
}

// Matches the interaction elements to the look cursor alone; without a cursor manager they stay as
// they are.
void Menu::MatchLookInteraction()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors)
        return;
    for (const std::shared_ptr<MenuElement>& element : elements)
        if (const auto interaction = std::dynamic_pointer_cast<MenuInteraction>(element))
            interaction->MatchInteraction(cursors->lookCursor_ID);
}

void Menu::MatchUseInteraction(const Button& button)
{
    for (const std::shared_ptr<MenuElement>& element : elements)
        if (const auto interaction = std::dynamic_pointer_cast<MenuInteraction>(element))
            interaction->MatchUseInteraction(button);
}

// Clears both flags, so a later step that makes an icon visible must also make it clickable.
void Menu::HideInteractions()
{
    for (const std::shared_ptr<MenuElement>& element : elements)
        if (const auto interaction = std::dynamic_pointer_cast<MenuInteraction>(element))
        {
            interaction->SetVisible(false);
            interaction->isClickable = false;
        }
}

// Records what the menu is about without refitting its elements; MatchInteractions does both.
void Menu::SetHotspot(Ref<Hotspot> hotspot, std::shared_ptr<InvInstance> item)
{
    forHotspot = hotspot;
    forInvInstance = std::move(item);
}

void Menu::SetSpeech(std::shared_ptr<Speech> speech)
{
    this->speech = std::move(speech);
    // Uses the member, since the parameter has been moved from and is empty by now.
    for (const std::shared_ptr<MenuElement>& element : elements)
        element->SetSpeech(this->speech);
}

// Clears the text in the elements only; the menu keeps its own `speech`.
void Menu::ClearSpeechText()
{
    for (const std::shared_ptr<MenuElement>& element : elements)
        element->ClearSpeech();
}

void Menu::RefreshDialogueOptions()
{
    bool refreshed = false;
    for (const std::shared_ptr<MenuElement>& element : elements)
        if (const auto options = std::dynamic_pointer_cast<MenuDialogList>(element))
        {
            options->RecalculateSize(menuSource);
            refreshed = true;
        }
    // The menu is measured again only if it has a list of options, after all such lists have their
    // new size.
    if (refreshed)
        Recalculate();
}

// Registers the set-up fields by name. Run-time state such as isEnabled, transitionProgress and
// runtimeCanvas is left out, so a new setting must be added here while new state need not be.
void Menu::Describe(TypeBuilder<Menu>& type)
{
    type.Field("menuSource", &Menu::menuSource)
        .Field("canvas", &Menu::canvas)
        .Field("canvasID", &Menu::canvasID)
        .Field("rectTransformID", &Menu::rectTransformID)
        .Field("uiTransitionType", &Menu::uiTransitionType)
        .Field("uiPositionType", &Menu::uiPositionType)
        .Field("isLocked", &Menu::isLocked)
        .Field("id", &Menu::id)
        .Field("title", &Menu::title)
        .Field("manualSize", &Menu::manualSize)
        .Field("positionType", &Menu::positionType)
        .Field("manualPosition", &Menu::manualPosition)
        .Field("positionSmoothing", &Menu::positionSmoothing)
        .Field("alignment", &Menu::alignment)
        .Field("toggleKey", &Menu::toggleKey)
        .Field("ignoreMouseClicks", &Menu::ignoreMouseClicks)
        .Field("pauseWhenEnabled", &Menu::pauseWhenEnabled)
        .Field("showWhenPaused", &Menu::showWhenPaused)
        .Field("canClickInCutscene", &Menu::canClickInCutscene)
        .Field("enabledOnStart", &Menu::enabledOnStart)
        .Field("actionListOnTurnOn", &Menu::actionListOnTurnOn)
        .Field("actionListOnTurnOff", &Menu::actionListOnTurnOff)
        .Field("updateWhenFadeOut", &Menu::updateWhenFadeOut)
        .Field("hideDuringSaveScreenshots", &Menu::hideDuringSaveScreenshots)
        .Field("fitWithinScreen", &Menu::fitWithinScreen)
        .Field("backgroundTexture", &Menu::backgroundTexture)
        .Field("appearType", &Menu::appearType)
        .Field("speechMenuType", &Menu::speechMenuType)
        .Field("speechMenuLimit", &Menu::speechMenuLimit)
        .Field("limitToCharacters", &Menu::limitToCharacters)
        .Field("forceSubtitles", &Menu::forceSubtitles)
        .Field("moveWithCharacter", &Menu::moveWithCharacter)
        .Field("oneMenuPerSpeech", &Menu::oneMenuPerSpeech)
        .Field("speechProximityLimit", &Menu::speechProximityLimit)
        .Field("speechProximityDistance", &Menu::speechProximityDistance)
        .Field("autoSelectFirstVisibleElement", &Menu::autoSelectFirstVisibleElement)
        .Field("firstSelectedElement", &Menu::firstSelectedElement)
        .Field("elements", &Menu::elements)
        .Field("spacing", &Menu::spacing)
        .Field("sizeType", &Menu::sizeType)
        .Field("autoSizeEveryFrame", &Menu::autoSizeEveryFrame)
        .Field("orientation", &Menu::orientation)
        .Field("transitionType", &Menu::transitionType)
        .Field("panDirection", &Menu::panDirection)
        .Field("panMovement", &Menu::panMovement)
        .Field("timeCurve", &Menu::timeCurve)
        .Field("panDistance", &Menu::panDistance)
        .Field("fadeSpeed", &Menu::fadeSpeed)
        .Field("zoomAnchor", &Menu::zoomAnchor)
        .Field("zoomElements", &Menu::zoomElements);
}
ENGINE_REGISTER(Menu);

} // namespace Ovix
