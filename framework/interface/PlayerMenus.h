#pragma once

#include "engine/gui/GuiStyle.h"
#include "framework/core/GameState.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/Speech.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Canvas;
class EventSystem;
class OnScreenKeyboard;
class Texture;
} // namespace Engine

namespace Ovix
{

class Action;
class Hotspot;
class InvInstance;
class InvItem;
class Menu;
class MenuCrafting;
class MenuInventoryBox;
class MenuElement;
class MenuInput;
class MenuManager;
struct MainData;
enum class MouseState;

/// The menu an interaction menu is being opened as, and what for.
struct InteractionMenuData
{
    std::shared_ptr<Menu> menuFor;
    Ref<Hotspot> hotspotFor;
    std::shared_ptr<InvInstance> itemFor;
};

/// The menus while the game runs: it owns the run-time copies of the designer's menus, shows each by its appear type,
/// routes clicks and navigation into their elements, keeps the pause-menu record, runs cross-fades, opens interaction
/// and subtitle menus, holds the menus that scripts register, and writes and reads the menus' part of a save.
class PlayerMenus : public Component
{
public:
    PlayerMenus();
    ~PlayerMenus() override;

    // Set-up.

    /// Builds the run-time menus from the scene's menu manager.
    void OnInitPersistentEngine();
    /// Replaces the run-time menus with copies of `menuManager`'s; null means the scene's menu manager.
    void RebuildMenus(MenuManager* menuManager = nullptr);

    // The state handler's frame.

    void CheckForInput();
    void UpdateAllMenus();
    void UpdateLoadingMenus();
    void DrawMenus();
    void DrawLoadingMenus();

    // One menu.

    void UpdateMenu(const std::shared_ptr<Menu>& menu, int languageNumber, bool justPosition = false,
                    bool updateElements = true);
    void UpdateElements(const std::shared_ptr<Menu>& menu, int languageNumber, bool justDisplay = false);
    /// `invertedMouse` is the pointer with y down.
    void UpdateMenuPosition(const std::shared_ptr<Menu>& menu, Vector2 invertedMouse, bool force = false);
    static void CheckClick(const std::shared_ptr<Menu>& menu, const std::shared_ptr<MenuElement>& element, int slot,
                           MouseState mouseState);
    static bool CheckContinuousClick(const std::shared_ptr<Menu>& menu, const std::shared_ptr<MenuElement>& element,
                                     MouseState mouseState);

    // Cross-fades.

    void CrossFade(const std::shared_ptr<Menu>& menuTo);
    /// A menu whose fade-out has ended.
    void CheckCrossfade(const Menu& menu);
    /// A menu that has turned off.
    void OnTurnOffMenu(const Menu& menu);

    // Pause menus and interaction menus.

    /// With null, the cached record; else whether an enabled pause menu other than `excludingMenu` is on.
    bool ArePauseMenusOn(const Menu* excludingMenu = nullptr) const;
    void UpdatePauseMenusRecord();
    bool IsPausingInteractionMenuOn() const;
    bool IsInteractionMenuOn() const { return interactionMenuIsOn; }
    bool IsCyclingInteractionMenu() const;
    bool AreInteractionMenusOn() const;
    void SetInteractionMenus(bool turnOn, Ref<Hotspot> hotspotFor, std::shared_ptr<InvInstance> itemFor);
    void EnableInteractionMenus(Ref<Hotspot> hotspotFor);
    void EnableInteractionMenus(std::shared_ptr<InvInstance> itemFor);
    void EnableInteractionMenus(std::shared_ptr<InvItem> itemFor);
    void CloseInteractionMenus();
    void DisableHotspotMenus();

    // The pointer.

    bool IsMouseOverMenu() const { return isMouseOverMenu; }
    /// The element under the pointer, and its slot; none when no menu is under it.
    const std::shared_ptr<MenuElement>& MouseOverElement() const { return mouseOverElement; }
    bool IsMouseOverInventory() const { return isMouseOverInventory; }
    bool IsMouseOverInteractionMenu() const { return isMouseOverInteractionMenu; }
    /// Last frame's answer: a menu that is on can be driven by keys or a pad now.
    bool CanKeyboardControl() const { return canKeyboardControl; }
    int GetElementOverCursorID() const { return elementOverCursorID; }
    void SetElementOverCursorID(int value) { elementOverCursorID = value; }
    /// What the hotspot label shows: a hovered element's override this frame, else the active hotspot's label.
    std::string GetHotspotLabel() const;
    bool IsEventSystemSelectingObject(Ref<GameObject> object) const;
    /// Whether the event system has any selection.
    bool IsEventSystemSelectingObject() const;
    Ref<Engine::EventSystem> EventSystem() const { return eventSystem; }
    float PauseTextureAlpha() const { return pauseAlpha; }

    // Subtitles.

    void AssignSpeechToMenu(const std::shared_ptr<Speech>& speech);
    void RemoveSpeechFromMenu(const std::shared_ptr<Speech>& speech);
    std::vector<std::shared_ptr<Menu>> GetMenusAssignedToSpeech(const std::shared_ptr<Speech>& speech) const;
    void ForceOffSubtitles(SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All);

    // Menus that scripts register.

    void RegisterCustomMenu(const std::shared_ptr<Menu>& menu, bool deleteWhenTurnOff = false);
    void UnregisterCustomMenu(const std::shared_ptr<Menu>& menu, bool showError = true);
    std::vector<std::shared_ptr<Menu>> GetRegisteredCustomMenus() const { return customMenus; }
    void DestroyCustomMenus();

    // Text input.

    virtual void SelectInputBox(const std::shared_ptr<MenuInput>& input);
    virtual void DeselectInputBox();
    void DeselectInputBox(const MenuElement& element);
    std::shared_ptr<MenuInput> SelectedInputBox() const { return selectedInputBox; }

    // Keyboard and controller selection.

    void FindFirstSelectedElement(const Menu* menuToIgnore = nullptr);
    void SelectUIElement(Ref<GameObject> objectToSelect);
    bool DeselectEventSystemMenu(const Menu& menu);

    // Whole-menu operations.

    void RecalculateAll();
    void MakeUIInteractive();
    void MakeUINonInteractive();
    void ClearParents();
    void UpdatePauseBackground(bool fadeIn);
    void SetManualSaveLock(bool state) { lockSave = state; }
    /// The styles of framework-drawn menus, in the element's font and colours.
    void SetStyles(const MenuElement& element);
    const Engine::GuiStyle& NormalStyle() const { return normalStyle; }
    const Engine::GuiStyle& HighlightedStyle() const { return highlightedStyle; }
    void RefreshDialogueOptions();

    // Saves.

    MainData& SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);
    virtual void PreScreenshotBackup();
    virtual void PostScreenshotBackup();

    // Lookups.

    /// The run-time menus; with `includeDuplicatesAndCustom`, then the subtitle duplicates and the custom menus.
    static std::vector<std::shared_ptr<Menu>> GetMenus(bool includeDuplicatesAndCustom = false);
    static std::shared_ptr<Menu> GetMenuWithName(std::string_view menuName);
    static std::shared_ptr<MenuElement> GetElementWithName(std::string_view menuName, std::string_view elementName);
    static std::shared_ptr<Menu> GetMenuWithCanvas(Ref<Engine::Canvas> canvas);
    static std::shared_ptr<Menu> GetMenuWithElement(const MenuElement& element);
    static bool IsSavingLocked(const Action* actionToIgnore = nullptr, bool showDebug = false);
    static void SimulateClick(std::string_view menuName, std::string_view elementName, int slot = 0);
    static void SimulateClick(std::string_view menuName, const std::shared_ptr<MenuElement>& element, int slot = 0);
    static void ForceOffAllMenus(bool onlyPausing = false);
    static void ResetInventoryBoxes();
    /// Scrolls every inventory box of the run-time menus back to its start.
    static void ResetInventoryBoxOffsets();
    static void CreateRecipe();

    /// The run-time menus, in the menu manager's order. Scripts read it; only this component changes it.
    const std::vector<std::shared_ptr<Menu>>& Menus() const { return menus; }
    const std::vector<std::shared_ptr<Menu>>& DupSpeechMenus() const { return dupSpeechMenus; }

    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static void Describe(TypeBuilder<PlayerMenus>& type);

    /// Saving is manually locked.
    bool lockSave = false;

private:
    std::vector<std::shared_ptr<Menu>> menus;
    std::vector<std::shared_ptr<Menu>> dupSpeechMenus;
    std::vector<std::shared_ptr<Menu>> customMenus;
    Ref<Engine::Texture> pauseTexture;
    float pauseAlpha = 0;
    Ref<Engine::EventSystem> eventSystem;

    bool isMouseOverMenu = false;
    bool isMouseOverInteractionMenu = false;
    bool isMouseOverInventory = false;
    bool canKeyboardControl = false;
    bool foundMouseOverMenu = false;
    bool foundMouseOverInteractionMenu = false;
    bool foundMouseOverInventory = false;
    bool foundCanKeyboardControl = false;

    std::shared_ptr<Menu> mouseOverMenu;
    std::shared_ptr<MenuElement> mouseOverElement;
    int mouseOverElementSlot = 0;
    /// The hovered menu (element 0, slot 0) or slot, compared as numbers so that no two slots share one.
    struct SlotIdentity
    {
        bool valid = false;
        int menuID = 0;
        int elementID = 0;
        int slot = 0;
        bool operator==(const SlotIdentity&) const = default;
    };
    SlotIdentity menuIdentifier;
    SlotIdentity lastMenuIdentifier;
    SlotIdentity elementIdentifier;
    SlotIdentity lastElementIdentifier;

    /// The inventory box or crafting element last hovered, and its menu.
    std::shared_ptr<MenuInventoryBox> activeInventoryBox;
    std::shared_ptr<MenuCrafting> activeCrafting;
    std::shared_ptr<Menu> activeInventoryBoxMenu;

    bool interactionMenuIsOn = false;
    bool interactionMenuPauses = false;
    std::shared_ptr<MenuInput> selectedInputBox;
    std::string selectedInputBoxMenuName;
    std::unique_ptr<Engine::OnScreenKeyboard> keyboard;
    std::shared_ptr<InvInstance> oldHoverInstance;
    std::shared_ptr<Menu> crossFadeFrom;
    std::shared_ptr<Menu> crossFadeTo;
    bool areAnyPauseMenusOn = false;
    int elementOverCursorID = -1;
    std::string hotspotLabelOverride;
    Engine::GuiStyle normalStyle;
    Engine::GuiStyle highlightedStyle;

    // The frame.
    void CheckClicks(const std::shared_ptr<Menu>& menu);
    bool SlotIsInteractive(const Menu& menu, const MenuElement& element, int slot, GameState gameState) const;
    void ApplyAppearRule(const std::shared_ptr<Menu>& menu, GameState gameState, bool& updateElements);
    void ApplyInteractionMenuRule(const std::shared_ptr<Menu>& menu, GameState gameState, bool& updateElements);
    void ApplySubtitleRule(const std::shared_ptr<Menu>& menu, GameState gameState);
    void CheckForDirectNav();
    bool ShouldCloseInteractionMenu() const;
    static void MoveUIMenuToHotspot(Menu& menu, const Hotspot& hotspot);
    static void MoveMenuToHotspot(Menu& menu, const Hotspot& hotspot);
    void RecordHoveredMenu(const std::shared_ptr<Menu>& menu);
    void DrawMenu(const std::shared_ptr<Menu>& menu);
    void UpdateMenus(std::vector<std::shared_ptr<Menu>>& list, int languageNumber, bool justPosition);
    void UpdateDuplicates(int languageNumber);
    bool SubtitlesWouldShow(const Menu& menu) const;

    static GameState CurrentGameStateForMenus();

    // Set-up.
    void CreateEventSystem();
    void OnInitialiseScene();
    void OnAddSubScene();
    void OnEnterGameState(GameState state);
    void OnExitGameState(GameState state);
    Task CycleMouseOverUIs();
    Task SwapInteractionMenu(InteractionMenuData data);
    Task SelectUIElementSteps(Ref<GameObject> objectToSelect);
    /// Every run-time, duplicate and custom menu, in that order.
    template <class Visit>
    void ForEachMenu(Visit&& visit) const;
    /// An inventory box of items that the player holds, or a crafting element's ingredients.
    static bool CanElementBeDroppedOnto(const MenuElement& element);
    /// A hovered slot of an inventory box or crafting element names its item as the hovered one.
    void SetHoveredItem(const std::shared_ptr<Menu>& menu, const std::shared_ptr<MenuElement>& element, int slot,
                        GameState state);

    TaskHandle swapTask;
    TaskHandle selectTask;
    TaskHandle cycleTask;
};

template <class Visit>
inline void PlayerMenus::ForEachMenu(Visit&& visit) const
{
    // By index, and holding each menu, since a call may change the lists.
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = menus[i])
            visit(menu);
    for (std::size_t i = 0; i < dupSpeechMenus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = dupSpeechMenus[i])
            visit(menu);
    for (std::size_t i = 0; i < customMenus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = customMenus[i])
            visit(menu);
}

} // namespace Ovix
