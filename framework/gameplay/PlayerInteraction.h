#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>

namespace Ovix
{

class ActionListAsset;
class Button;
class Hotspot;
class InvInstance;
class Marker;
class Menu;
class Player;
enum class GameState;

/// What a click asks of a hotspot.
enum class InteractionType
{
    Use = 0,
    Examine = 1,
    Inventory = 2,
};

/// Turns the player input's mouse state into interactions with hotspots: finds the hotspot under the pointer, selects
/// it, chooses which of its buttons a click runs, and walks the player there before the button's script runs.
class PlayerInteraction final : public Component
{
public:
    bool inPreInteractionCutscene = false;
    std::string interactionLabel;
    Ref<Hotspot> hotspotMovingTo;
    Ref<Hotspot> hotspot;
    Ref<Hotspot> lastHotspot;
    std::shared_ptr<Button> button;
    /// −1 when unset.
    int interactionIndex = -1;
    Ref<Hotspot> manualHotspot;
    std::string movingToHotspotLabel;
    bool preventInteractionsThisFrame = false;
    int lastClickedCursorID = 0;
    LayerMask hotspotLayerMask;

    void OnEnable() override;

    // Per frame, from the state handler.
    void UpdateInteraction();
    void UpdateInventory();
    void UpdateInteractionLabel();

    // Clicks and scripts.
    /// The only way a button runs; a null hotspot means the active one.
    void ClickButton(InteractionType interactionType, int selectedCursorID, std::shared_ptr<InvInstance> invInstance,
                     Ref<Hotspot> clickedHotspot = {});
    void UseHotspot(Ref<Hotspot> hotspot, int iconID);
    void ExamineHotspot(Ref<Hotspot> hotspot);
    void UseInventoryOnHotspot(Ref<Hotspot> hotspot, std::shared_ptr<InvInstance> invInstance, bool requireCarry);
    void ClickHotspotToInteract(Ref<Hotspot> hotspot);
    void ClickInteractionIcon(std::shared_ptr<Menu> menu, int iconID);
    void ClickHotspotToWalk(Ref<Marker> marker);
    void RunUnhandledHotspotInteraction(Ref<ActionListAsset> asset, Ref<Hotspot> hotspot, bool passHotspot);
    void SetActiveHotspot(Ref<Hotspot> hotspot);
    void DeselectHotspot(bool isInstant = false);
    void StopMovingToHotspot();
    void StopInteraction();

    // Interaction index.
    int InteractionIndex() const { return interactionIndex; }
    void SetInteractionIndex(int index) { interactionIndex = index; }
    void SetNextInteraction() { OffsetInteraction(true); }
    void SetPreviousInteraction() { OffsetInteraction(false); }
    void OffsetInteraction(bool goForward);
    void ResetInteractionIndex();
    void PreAutoCycle();
    int GetActiveUseButtonIconID();

    // Queries.
    Ref<Hotspot> GetActiveHotspot() const { return hotspot; }
    Ref<Hotspot> GetLastOrActiveHotspot();
    Ref<Hotspot> GetHotspotMovingTo() const { return hotspotMovingTo; }
    const std::string& MovingToHotspotLabel() const { return movingToHotspotLabel; }
    bool InPreInteractionCutscene() const { return inPreInteractionCutscene; }
    const std::string& InteractionLabel() const { return interactionLabel; }
    std::string GetInteractionLabel(int language) const;
    LayerMask HotspotLayerMask() const { return hotspotLayerMask; }
    void SetHotspotLayerMask(LayerMask mask) { hotspotLayerMask = mask; }
    /// Parts of the screen's width and height; (0, 0) without a hotspot.
    Vector2 GetHotspotScreenCentre() const;
    Vector2 GetLastHotspotScreenCentre() const;
    bool DoesHotspotHaveInventoryInteraction() const;

    static bool IsMouseOverHotspot();
    static bool IsDroppingInventory();
    static bool CanDoDoubleTap();
    static bool IsInvokingDefaultInteraction();

    static void Describe(TypeBuilder<PlayerInteraction>& type);

protected:
    virtual bool EngineUIBlocksClick() const;

private:
    void HandleInteractionMenu();
    Ref<Hotspot> CheckForHotspots() const;
    Ref<Hotspot> CheckHotspotValid(Ref<Hotspot> candidate) const;
    static Ref<Hotspot> HotspotUnderPointer(LayerMask mask);
    /// In a 3D scene, whether the pointer's ray of the draggable reach meets an object that can be dragged.
    static bool IsDraggableUnderPointer(LayerMask mask);
    void ContextSensitiveClick();
    void ChooseHotspotThenInteractionClick();
    void ProcessNewHotspot(Ref<Hotspot> newHotspot, bool doubleTap);
    void HandleInteraction();
    /// A context-sensitive click without an item: use, examine or walk to the active hotspot.
    void ContextSensitiveUse(bool cyclesModes, bool leftClickExamine);
    /// Each frame: the player looks at the active hotspot, when the settings make players face hotspots.
    void UpdatePlayerHead();
    static void TurnPlayerHeadTo(Player& player, Ref<Hotspot> target);
    static void ClearPlayerHotspotHead();
    /// The item's own list for a hotspot without a button for it, else the inventory's give or use fallback. False
    /// when there is none to run.
    bool RunUnhandledItem(Ref<Hotspot> useHotspot, const std::shared_ptr<InvInstance>& invInstance);
    /// Examines or deselects the selected item on a right click, as the settings say.
    void HandleRightClickWithItem();
    std::shared_ptr<Button> ChooseButton(InteractionType interactionType, int selectedCursorID,
                                         const std::shared_ptr<InvInstance>& invInstance, bool& handled);
    Engine::Task UseObject(Ref<Hotspot> useHotspot, std::shared_ptr<Button> useButton,
                           std::shared_ptr<InvInstance> invInstance, int run);
    /// The player's turn and walk before a button runs; it ends early when the player or the hotspot goes.
    Engine::Task WalkAndTurn(Ref<Player> player, Ref<Hotspot> useHotspot, std::shared_ptr<Button> useButton, bool doRun,
                             bool doSnap);
    /// Sets the player off toward the target and answers where the walk ends.
    static Vector3 FollowPathTo(Ref<Player> player, Ref<Hotspot> useHotspot, Vector3 target, bool doRun);
    void RunButton(Ref<Hotspot> useHotspot, std::shared_ptr<Button> useButton,
                   std::shared_ptr<InvInstance> invInstance);
    void OnInitialiseScene();
    void OnUseInventory();
    void OnEnterGameState(GameState state);

    TaskHandle useTask;
    /// Counts the walk-and-run tasks started, so that one that was stopped from inside its own script leaves the state
    /// of the task that replaced it alone.
    int useRun = 0;
};

} // namespace Ovix
