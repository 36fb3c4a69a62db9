#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UiEvent.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/MenuEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AudioClip;
class Canvas;
class Font;
class RectTransform;
class Selectable;
class Texture;
class UiText;
struct GuiStyle;
} // namespace Engine

namespace Ovix
{

class Menu;
class Speech;
class UISlot;
enum class MouseState;
enum class Ovix_ShiftInventory;

/// The base of every element a menu holds: buttons, labels, toggles, sliders, lists and the rest. An element is
/// designer data inside its menu; menus hold run-time duplicates of it. Every click, hover, label and selection is
/// addressed by slot index, a slot being one clickable cell (a button has one, a list as many as it shows).
class MenuElement : public Object, public std::enable_shared_from_this<MenuElement>
{
public:
    /// Unique within its menu; the key of the saved visibility strings.
    int ID = 0;
    /// The lookup name.
    std::string title;
    /// Percent of the playable screen, or pixels for AbsolutePixels.
    Vector2 slotSize{};
    Ovix_SizeType sizeType = Ovix_SizeType::Automatic;
    Ovix_PositionType2 positionType = Ovix_PositionType2::Aligned;
    float slotSpacing = 0;
    /// The label's translation line; -1 for none.
    int lineID = -1;
    /// An input name that clicks slot 0 when pressed.
    std::string alternativeInputButton;
    Ref<Engine::Font> font;
    float fontScaleFactor = 2;
    Color fontColor = Color::white;
    Color fontHighlightColor = Color::white;
    bool isClickable = false;
    ElementOrientation orientation = ElementOrientation::Vertical;
    int gridWidth = 3;
    Ref<Engine::Texture> backgroundTexture;
    bool singleSlotBackgrounds = false;
    Ref<Engine::Texture> highlightTexture;
    Ref<Engine::AudioClip> hoverSound;
    Ref<Engine::AudioClip> clickSound;
    bool changeCursor = false;
    int cursorID = 0;
    /// The constant ID of the linked engine-UI component inside the menu's canvas.
    int linkedUiID = 0;
    /// The first item that a slot list shows: its scroll position.
    int offset = 0;
    Vector2 dragOffset{};
    float maxAutoWidthFactor = 0.5f;

    MenuElement() = default;
    MenuElement(const MenuElement&) = delete;
    MenuElement& operator=(const MenuElement&) = delete;
    ~MenuElement() override = default;

    // The operations that each kind overrides.

    /// The editor's defaults for a new element.
    virtual void Declare();
    /// A run-time copy: each kind makes its own type and calls Copy. `ignoreEngineUI` leaves the engine-UI links out.
    virtual std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) = 0;
    /// Copies every field of the base.
    virtual void Copy(const MenuElement& element);
    virtual void Initialise(std::shared_ptr<Menu> menu);
    /// Binds to the engine-UI components found inside `canvas`.
    virtual void LoadEngineUI(std::shared_ptr<Menu> /*menu*/, Ref<Engine::Canvas> /*canvas*/) {}
    /// Plays the click sound, raises OnMenuElementClick and answers true; kinds do their own work and then call this.
    virtual bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState);
    virtual bool ProcessContinuousClick(std::shared_ptr<Menu> /*menu*/, MouseState /*mouseState*/) { return false; }
    /// The engine-UI object to focus for a slot.
    virtual Ref<GameObject> GetObjectToSelect(int slot);
    /// The engine-UI rectangle of a slot, for pointer tests.
    virtual Ref<Engine::RectTransform> GetRectTransform(int slot);
    virtual void SetSpeech(std::shared_ptr<Speech> /*speech*/) {}
    virtual void ClearSpeech() {}
    virtual std::string GetLabel(int /*slot*/, int /*languageNumber*/) { return {}; }
    virtual bool IsSelectedByEventSystem(int slot);
    virtual void HideAllUISlots() {}
    /// What the hotspot label should show while this slot is hovered.
    virtual std::string GetHotspotLabelOverride(int /*slot*/, int /*languageNumber*/) { return {}; }
    /// Gets the slot ready for this frame: its label, and the text and images of its engine UI.
    virtual void PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/) {}
    /// Draws a slot of a framework-drawn menu.
    virtual void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive);
    /// The keyboard-selection outline of a framework-drawn menu.
    virtual void DrawOutline(bool isSelected, std::shared_ptr<Menu> menu);
    /// How many items a slot list can scroll over.
    virtual int MaxSlotsForOffset() const { return numSlots; }
    /// Scrolls a slot list; the base warns that it cannot.
    virtual void Shift(Ovix_ShiftInventory shiftType, int amount);
    virtual bool CanBeShifted(Ovix_ShiftInventory /*shiftType*/) { return false; }
    /// Recomputes slot sizes of a framework-drawn menu.
    virtual void RecalculateSize(MenuSource source);
    /// The size from the content; the base measures the background texture alone.
    virtual void AutoSize();
    virtual void SetUIInteractableState(bool state);
    virtual Ref<Engine::AudioClip> GetHoverSound(int /*slot*/) { return hoverSound; }
    virtual void OnMenuTurnOn(std::shared_ptr<Menu> menu);

    // Visibility and identity.

    bool IsVisible() const { return isVisible; }
    /// Raises OnMenuElementShow or OnMenuElementHide when the value changes.
    void SetVisible(bool value);
    /// Visible exactly when the element has at least one slot.
    void AutoSetVisibility();
    const std::string& IDString() const { return idString; }
    std::shared_ptr<Menu> ParentMenu() const { return parentMenu.lock(); }
    /// Raises ID by one for each entry equal to it, in one pass over the array in order.
    void UpdateID(const std::vector<int>& idArray);
    std::string TranslateLabel(const std::string& label, int languageNumber) const;

    // Slots and scrolling.

    int GetNumSlots() const { return numSlots; }
    int GetOffset() const { return offset; }
    void SetOffset(int value);
    void LimitOffset();
    /// Moves `offset` by `amount` within a list of `arraySize` items shown `maxSlots` at a time; raises
    /// OnMenuElementShift and rebuilds the parent menu when it changed.
    void Shift(Ovix_ShiftInventory shiftType, int maxSlots, int arraySize, int amount);

    // Geometry of framework-drawn slots.

    Vector2 GetSize() const;
    Vector2 GetSizeFromCorner() const;
    void SetSize(Vector2 size);
    void SetAbsoluteSize(Vector2 size);
    void SetPosition(Vector2 position);
    void SetRelativePosition(Vector2 size);
    Rect GetSlotRectRelative(int slot) const;
    std::vector<Vector2> GetSlotCentres(const Menu& menu) const;
    Rect ZoomRect(Rect rect, float zoom) const;
    int GetFontSize() const;
    /// Sizes the element to a text, a texture, or both.
    void AutoSize(const std::string& text, Ref<Engine::Texture> texture);
    void SetDragOffset(Vector2 position, Rect dragRect);
    Vector2 GetDragStart() const;
    void ResetDragOffset();

    // Engine-UI helpers.

    /// The component of type `T` inside `canvas` whose constant ID is `linkedUiID`, inactive children included;
    /// warns "Cannot find linked UI Element for " + title when there is none.
    template <class T>
    Ref<T> LinkUIElement(Ref<Engine::Canvas> canvas) const
    {
        const Ref<GameObject> linked = FindLinkedUIObject(canvas);
        Ref<T> found = linked ? linked->GetComponent<T>() : Ref<T>{};
        if (!found)
            WarnUnlinked();
        return found;
    }
    void UpdateUISelectable(Ref<Engine::Selectable> selectable, UISelectableHideStyle hideStyle);
    void UpdateUIElement(Ref<Component> component);
    void LimitUISlotVisibility(std::vector<std::shared_ptr<UISlot>>& slots, int count, UIHideStyle hideStyle,
                               Ref<Engine::Texture> emptyTexture = {});
    void LimitUISlotVisibility(std::vector<std::shared_ptr<UISlot>>& slots, int count, UISelectableHideStyle hideStyle);
    void SetUISlotsInteractableState(std::vector<std::shared_ptr<UISlot>>& slots, bool state);
    void ClearSpriteCache(std::vector<std::shared_ptr<UISlot>>& slots);
    /// Wires an engine-UI button to a slot of this element.
    void CreateUIEvent(Ref<Engine::Selectable> button, std::shared_ptr<Menu> menu, UIPointerState pointerState,
                       int slot = 0, bool liveState = false);
    void CreateHoverSoundHandler(Ref<Engine::Selectable> selectable, std::shared_ptr<Menu> menu, int slot);
    void ProcessClickUI(std::shared_ptr<Menu> menu, int slot, MouseState mouseState);
    /// The object inside `canvas` (itself included) whose ConstantID is `constantID`, inactive children included.
    static Ref<GameObject> FindUIObject(Ref<Engine::Canvas> canvas, int constantID);

    static void Describe(TypeBuilder<MenuElement>& type);

protected:
    bool isVisible = true;
    std::string idString;
    std::weak_ptr<Menu> parentMenu;
    Rect relativeRect{};
    Vector2 relativePosition{};
    int numSlots = 1;

    /// The one engine-UI component that a single-slot kind is bound to, which the base's focus, rectangle and
    /// interactable operations use; none in the base.
    virtual Component* BoundComponent() const { return nullptr; }
    /// Clicks the element's slot whenever the control's value changes by the player's hand; a value set without
    /// notice clicks nothing.
    template <class... Args>
    void ClickOnChange(Engine::UiEvent<Args...>& onChange, std::shared_ptr<Menu> menu, bool liveState)
    {
        valueListener =
            onChange.Subscribe([element = weak_from_this(), weakMenu = std::weak_ptr<Menu>(menu),
                                liveState](const Args&...) { ClickFromUI(element, weakMenu, 0, liveState); });
    }

    /// The subtitle line that the element follows: its menu's own for a menu copied for each line, else the line
    /// given to it while that lives, else the latest.
    std::shared_ptr<Speech> LinkedSpeech(const std::shared_ptr<Speech>& given) const;

    /// A slot's rectangle on the screen in a framework-drawn menu, in GUI pixels (y down).
    Rect SlotScreenRect(int slot, float zoom) const;
    /// The style of the element's text in a framework-drawn slot.
    Engine::GuiStyle TextStyle(const Engine::GuiStyle& style, float zoom, bool isActive) const;
    /// A label as shown: translated through `lineID`, tokens expanded.
    std::string ShownLabel(const std::string& label, int languageNumber) const;
    /// The same, kept until the label or the language changes, so that a label shown every frame costs a comparison;
    /// a label with tokens is expanded each time. ShownLabelVersion counts the changes of what it gives.
    const std::string& ShownLabelCached(const std::string& label, int languageNumber);
    int ShownLabelVersion() const { return cachedVersion; }
    /// Sets `target` to `value` when they differ; answers whether it changed.
    static bool Assign(std::string& target, const std::string& value);
    static std::string ExpandTokens(const std::string& text, int languageNumber);
    static Ref<GameObject> ObjectOf(const Component* component);
    static Ref<Engine::RectTransform> RectTransformOf(const Component* component);
    /// Whether the event system's selection is the component's object.
    static bool IsFocused(const Component* component);
    /// Sets a text only when it differs, so that showing the same text each frame costs nothing.
    static void ShowText(Engine::UiText* text, const std::string& value);

    /// A run-time copy of `T` through the field tables; the engine-UI links are found again when it binds.
    template <class T>
    std::shared_ptr<MenuElement> DuplicateAs() const
    {
        auto copy = std::make_shared<T>();
        copy->Copy(*this);
        return copy;
    }

private:
    /// The object inside `canvas` whose ConstantID is `linkedUiID`, inactive children included.
    Ref<GameObject> FindLinkedUIObject(Ref<Engine::Canvas> canvas) const;
    void WarnUnlinked() const;

    /// A click from engine UI: held for the call, since it may rebuild the menus; with `liveState` the player's
    /// pointer state, else a single click.
    static void ClickFromUI(const std::weak_ptr<MenuElement>& element, const std::weak_ptr<Menu>& menu, int slot,
                            bool liveState);

    /// One listener for each slot's engine-UI event, replaced when the slot binds again.
    std::vector<Subscription> uiClickListeners;
    /// The bound control's value change, replaced when the element binds again.
    Subscription valueListener;
    std::string cachedLabel;
    std::string cachedShown;
    int cachedLanguage = -1;
    int cachedVersion = 0;
};

} // namespace Ovix
