#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/LerpUtils.h"
#include "framework/core/Vocabulary.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/MatchingInvInteractionData.h"
#include "framework/interface/CursorIcon.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Collider;
class Camera;
class Collider2D;
class Sprite;
class SpriteRenderer;
class Texture;
} // namespace Engine

namespace Ovix
{

class _Camera;
class DetectHotspots;
class Highlight;
class InteractiveBoundary;
class InvItem;
class Marker;
class Menu;
class SettingsManager;

/// Where every button of a hotspot keeps its script.
enum class InteractionSource
{
    InScene = 0,
    AssetFile = 1,
    CustomScript = 2,
};

enum class DoubleClickingHotspot
{
    MakesPlayerRun = 0,
    TriggersInteractionInstantly = 1,
    DoesNothing = 2,
    IsRequiredToUse = 3,
};

/// Makes its object clickable: the interactions that the player can run on it, its name and label, its icon, and
/// whether it is on, which is the layer its object sits on. It reads no input; the player interaction selects it and
/// clicks its buttons, and the state handler calls its per-frame steps.
///
/// One interaction index runs over the use buttons (0 to n − 1, disabled ones included) and then the m inventory
/// interactions that the player's carried items match (n to n + m − 1).
class Hotspot : public Component, public ITranslatable
{
public:
    /// Which of a hotspot's buttons a button is.
    enum class HotspotInteractionType
    {
        NotFound = 0,
        Use = 1,
        Examine = 2,
        Inventory = 3,
        UnhandledInventory = 4,
        UnhandledUse = 5,
    };

    InteractionSource interactionSource = InteractionSource::InScene;
    Ref<_Camera> limitToCamera;
    Ref<InteractiveBoundary> interactiveBoundary;
    std::string hotspotName;
    int lineID = -1;
    Ref<Highlight> highlight;
    Ref<Marker> walkToMarker;
    Ref<Transform> centrePoint;
    bool provideUseInteraction = false;
    /// Read only by the upgrade at wake-up and the choice of the main icon.
    std::shared_ptr<Button> useButton = std::make_shared<Button>();
    std::vector<std::shared_ptr<Button>> useButtons;
    bool oneClick = false;
    bool provideLookInteraction = false;
    std::shared_ptr<Button> lookButton = std::make_shared<Button>();
    bool provideInvInteraction = false;
    std::vector<std::shared_ptr<Button>> invButtons;
    bool provideUnhandledUseInteraction = false;
    bool provideUnhandledInvInteraction = false;
    std::shared_ptr<Button> unhandledUseButton = std::make_shared<Button>();
    std::shared_ptr<Button> unhandledInvButton = std::make_shared<Button>();
    bool canBeLowerCase = false;
    bool drawGizmos = true;
    int lastInteractionIndex = 0;
    int displayLineID = -1;
    std::string iconSortingLayer;
    int iconSortingOrder = 0;
    DoubleClickingHotspot doubleClickingHotspot = DoubleClickingHotspot::MakesPlayerRun;
    bool playerTurnsHead = true;

    // Run-time state.
    bool isOn = true;
    /// 0 to 1.
    float iconAlpha = 0;
    float manualShowIconSpeed = 5;
    bool manuallyShowIcon = false;
    /// Set from the player's hotspot detector.
    bool tooFarAway = false;

    Hotspot();
    ~Hotspot() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    // Interaction entry points, for scripts and the porting layer.
    void RunUseInteraction(int iconID = -1);
    void RunExamineInteraction();
    /// A negative ID uses the selected item.
    void RunInventoryInteraction(int invID);
    void RunInventoryInteraction(const std::shared_ptr<InvItem>& invItem);
    void RunInventoryInteraction(std::shared_ptr<InvInstance> invInstance);
    void SetAsActive();
    void SetAsInactive();

    /// Runs the button's script from this hotspot's source, giving it the hotspot and the used item when its
    /// parameters ask. False when there was nothing to run, so that the caller may fall back to unhandled use.
    bool RunButton(const std::shared_ptr<Button>& button, const std::shared_ptr<InvInstance>& invInstance = {});

    // State. manualSet marks a script's change, which moves `isOn`; otherwise only the layer changes.
    void TurnOn() { TurnOn(true); }
    void TurnOff() { TurnOff(true); }
    virtual void TurnOn(bool manualSet);
    virtual void TurnOff(bool manualSet);
    virtual bool IsOn() const;
    void SetButtonState(const std::shared_ptr<Button>& button, bool isEnabled);
    void LimitToActiveCamera(Ref<_Camera> camera);
    void SetName(std::string newName, int newLineID);
    void SetIconVisibility(bool makeVisible, float speed = 5);

    // Selection.
    void Select();
    void Deselect();
    void DeselectInstant();
    void ShowInteractionMenus();
    void ShowInteractionMenu(const std::shared_ptr<Menu>& menu, bool includeInventoryItems);

    // Queries.
    bool IsSingleInteraction() const;
    bool HasContextUse() const;
    bool HasContextLook() const;
    bool HasInventoryInteraction(const std::shared_ptr<InvItem>& invItem) const;
    bool HasEnabledUseInteraction(int iconID) const;
    bool PlayerIsWithinBoundary() const;
    std::shared_ptr<Button> GetFirstUseButton() const;
    int GetFirstUseIcon() const;
    std::shared_ptr<Button> GetUseButton(int iconID) const;
    std::shared_ptr<Button> GetInvButton(int invID) const;
    HotspotInteractionType GetButtonInteractionType(const std::shared_ptr<Button>& button) const
    {
        return GetButtonInteractionType(button.get());
    }
    HotspotInteractionType GetButtonInteractionType(const Button* button) const;
    /// The inventory button that interaction index `i` designates through the matching data, or null.
    std::shared_ptr<Button> GetInvButtonAtInteraction(int i, const MatchingInvInteractionData& matching) const;
    virtual Vector3 GetIconPosition(bool inLocalSpace = false) const;
    /// Pixels from the bottom left; the object's position projected without a main camera.
    Vector2 GetIconScreenPosition() const;
    std::string GetName(int language) const;
    std::string GetFullLabel(int language, int cursorID = -1) const;
    std::string GetLabelPrefix(int language, int cursorID = -1) const;
    const MatchingInvInteractionData& GetMatchingInvInteractionData(bool rebuild);
    /// The prefix and the name joined for the language, the name lower-cased by code point when asked and a prefix
    /// stands before it.
    static std::string JoinLabel(const std::string& prefix, std::string name, bool lowerCaseName, int language);

    // Interaction cycling; `m` counts the matching inventory interactions.
    int FindFirstEnabledInteraction() const;
    int FindLastEnabledInteraction(int m) const;
    void FindFirstInteractionIndex();
    int GetNextInteraction(int i);
    int GetNextInteraction(int i, int m) const;
    int GetPreviousInteraction(int i);
    int GetPreviousInteraction(int i, int m) const;
    int GetNumInteractions(int m) const;
    int GetActiveInvButtonID() const;
    void RestoreInteraction();

    // Per-frame steps, called by the state handler.
    /// Moves `iconAlpha`; false when the icon may not show.
    bool UpdateIcon();
    void DrawHotspotIcon(bool inWorldSpace);
    void SetProximity(bool isGameplay);
    /// The minimum that the highlight takes from the pointer's distance to the icon: 1 when far or off, up to 2.
    float GetProximityHighlight(bool isGameplay, Vector2 pointer) const;
    void UpdateProximity(Ref<DetectHotspots> detector);
    bool UpdateUnhandledVisibility();
    void PlaceOnHotspotLayer();
    void PlaceOnDistantLayer();
    /// A copy of the cursor icon shown as this hotspot's icon, chosen once; null for none.
    const CursorIcon* GetMainIcon();
    void ResetMainIcon();

    static void Describe(TypeBuilder<Hotspot>& type);

private:
    /// The settings' layer of that name, or −1 without settings or such a layer.
    static int SettingsLayer(std::string SettingsManager::*name);
    static bool IsEnabled(const std::shared_ptr<Button>& button) { return button && !button->isDisabled; }
    int NumUseButtons() const { return static_cast<int>(useButtons.size()); }
    bool IsUseButtonEnabled(int index) const;
    void OnSwitchCamera(Ref<_Camera> fromCamera, Ref<_Camera> toCamera, float transitionTime);
    void UpgradeUseButton();
    void SetParameters(const std::shared_ptr<Button>& button, const std::shared_ptr<InvInstance>& invInstance);
    /// `centre` in pixels from the bottom left.
    void DrawScreenIcon(Vector2 centre);
    void DrawWorldIcon();
    void DestroyWorldIcon();
    /// Whether another object on the hotspot layer stands between the camera and the icon.
    bool IsIconOccluded(const Engine::Camera& camera) const;
    std::string ContextSensitivePrefix(int language) const;

    Ref<Engine::Collider> _collider;
    Ref<Engine::Collider2D> _collider2D;
    Ref<Engine::Sprite> iconSprite;
    Ref<Engine::SpriteRenderer> iconRenderer;
    /// Chosen on first use, and then empty when there is none.
    std::optional<CursorIcon> mainIcon;
    bool mainIconChosen = false;
    Ref<Engine::Sprite> mainIconSprite;
    LerpUtils::FloatLerp iconAlphaLerp{true};
    std::optional<MatchingInvInteractionData> matchingInvInteractionData;
};

} // namespace Ovix
