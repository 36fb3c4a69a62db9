#pragma once

#include "framework/core/EventQuery.h"
#include "framework/core/GameState.h"
#include "framework/core/OvixDebug.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
class Director;
class Texture;
} // namespace Engine

namespace Ovix
{

enum class FileAccessState;
enum class HighlightType;
enum class InventoryEventType;
enum class LoadingGame;
enum class Ovix_ShiftInventory;
enum class QTEType;
enum class SoundType;

// Scene components, held by Ref.
class _Camera;
class ActionList;
class ActionListAsset;
class Char;
class Container;
class Conversation;
class DetectHotspots;
class DragBase;
class DragTrack;
class FootstepSounds;
class Hotspot;
class Ovix_Trigger;
class Paths;
class Player;
class PlayerStart;
class Sound;
class SubScene;
class Variables;

// Shared records, held by shared pointer or reference.
class Button;
class Document;
class GVar;
class InvCollection;
class InvInstance;
class InvItem;
class JournalPage;
class Menu;
class MenuElement;
class MenuJournal;
class Objective;
class ObjectiveInstance;
class ObjectiveState;
class Recipe;
class SaveFile;
class Speech;
struct TrackSnapData;

/// The framework's event hub. Anyone may subscribe to the static events below, from any scene, and the subscription
/// lasts until its holder ends it. The framework raises them only through the Call_ operations of the component that
/// sits on each scene's game-engine object: each raises its events at once, in subscription order, and only when they
/// have subscribers. The queries answer with their last handler's result, or a fixed value without one.
class EventManager final : public Component
{
public:
    template <class Signature>
    using Query = EventQuery<Signature>;

    // Speech.
    static Event<Ref<Char>, const std::string&, int> OnStartSpeech;
    static Event<std::shared_ptr<Speech>> OnStartSpeech_Alt;
    static Event<Ref<Char>> OnStopSpeech;
    static Event<std::shared_ptr<Speech>> OnStopSpeech_Alt;
    static Event<Ref<Char>, const std::string&, int> OnStartSpeechScroll;
    static Event<std::shared_ptr<Speech>> OnStartSpeechScroll_Alt;
    static Event<Ref<Char>, const std::string&, int> OnEndSpeechScroll;
    static Event<std::shared_ptr<Speech>> OnEndSpeechScroll_Alt;
    static Event<Ref<Char>, const std::string&, int> OnCompleteSpeechScroll;
    static Event<std::shared_ptr<Speech>> OnCompleteSpeechScroll_Alt;
    /// Speaker, line ID, token key, token value.
    static Event<Ref<Char>, int, const std::string&, const std::string&> OnSpeechToken;
    static Event<std::shared_ptr<Speech>, const std::string&, const std::string&> OnSpeechToken_Alt;
    static Query<std::string(std::shared_ptr<Speech>, const std::string&, const std::string&)>
        OnRequestSpeechTokenReplacement;
    static Query<std::string(const std::string&, const std::string&)> OnRequestTextTokenReplacement;
    static Event<int> OnLoadSpeechAssetBundle;
    /// The line, and whether the skip only completes its scrolling.
    static Event<std::shared_ptr<Speech>, bool> OnSkipSpeech;

    // Game state.
    static Event<GameState> OnExitGameState;
    static Event<GameState> OnEnterGameState;

    // Conversations.
    static Event<Ref<Conversation>> OnStartConversation;
    static Event<Ref<Conversation>, int> OnClickConversation;
    static Event<Ref<Conversation>> OnEndConversation;

    // Hotspots.
    static Event<Ref<Hotspot>> OnHotspotSelect;
    static Event<Ref<Hotspot>> OnHotspotDeselect;
    static Event<Ref<Hotspot>, std::shared_ptr<Button>> OnHotspotInteract;
    static Event<Ref<Hotspot>> OnDoubleClickHotspot;
    static Event<Ref<Hotspot>> OnHotspotTurnOn;
    static Event<Ref<Hotspot>> OnHotspotTurnOff;
    static Event<Ref<Hotspot>> OnHotspotStopMovingTo;
    static Event<Ref<Hotspot>, std::shared_ptr<Button>> OnHotspotReach;
    static Query<std::vector<Ref<Hotspot>>(Ref<DetectHotspots>, const std::vector<Ref<Hotspot>>&)>
        OnModifyHotspotDetectorCollection;
    static Event<Ref<Hotspot>> OnRegisterHotspot;
    static Event<Ref<Hotspot>> OnUnregisterHotspot;
    static Event<Ref<Hotspot>, std::shared_ptr<Button>, bool> OnHotspotSetInteractionState;

    // Triggers and teleports.
    static Event<Ref<Ovix_Trigger>, Ref<GameObject>> OnRunTrigger;
    static Event<Ref<GameObject>> OnTeleport;

    // Variables.
    static Event<std::shared_ptr<GVar>> OnVariableChange;
    static Event<std::shared_ptr<GVar>, Ref<Variables>> OnUploadVariable;
    static Event<std::shared_ptr<GVar>, Ref<Variables>> OnDownloadVariable;

    // Menus and cursor.
    /// Menu, element, slot, button pressed.
    static Event<std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int> OnMenuElementClick;
    static Event<std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int> OnMouseOverMenu;
    static Event<std::shared_ptr<MenuElement>> OnMenuElementShow;
    static Event<std::shared_ptr<MenuElement>> OnMenuElementHide;
    static Event<std::shared_ptr<MenuElement>, Ovix_ShiftInventory> OnMenuElementShift;
    static Event<> OnGenerateMenus;
    /// The menu, and whether it turns at once.
    static Event<std::shared_ptr<Menu>, bool> OnMenuTurnOn;
    static Event<std::shared_ptr<Menu>, bool> OnMenuTurnOff;
    /// Start and end, in screen pixels.
    static Event<Vector2, Vector2> OnUpdateDragLine;
    static Event<Ref<Hotspot>, std::shared_ptr<InvItem>> OnEnableInteractionMenus;
    static Event<std::shared_ptr<MenuJournal>, const JournalPage&, int> OnJournalPageAdd;
    static Event<std::shared_ptr<MenuJournal>, const JournalPage&, int> OnJournalPageRemove;
    /// Menu, element, slot, language.
    static Query<std::string(std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int)>
        OnRequestMenuElementHotspotLabel;
    static Event<int> OnChangeCursorMode;
    /// The cursor's picture and its click offset.
    static Event<Ref<Engine::Texture>, Vector2> OnSetHardwareCursor;

    // Saving, loading, profiles and restart.
    static Event<int> OnBeforeSaving;
    static Event<std::shared_ptr<SaveFile>> OnFinishSaving;
    static Event<int> OnFailSaving;
    static Event<std::shared_ptr<SaveFile>> OnBeforeLoading;
    static Event<> OnFinishLoading;
    static Event<int> OnFailLoading;
    static Event<> OnBeforeImporting;
    static Event<> OnFinishImporting;
    static Event<> OnFailImporting;
    static Event<int> OnSwitchProfile;
    static Event<> OnRestartGame;

    // Players and characters.
    static Event<Ref<Player>> OnSetPlayer;
    static Event<Ref<Player>> OnPlayerSpawn;
    static Event<Ref<Player>> OnPlayerRemove;
    /// Character, director, track index.
    static Event<Ref<Char>, Ref<Engine::Director>, int> OnCharacterEnterTimeline;
    static Event<Ref<Char>, Ref<Engine::Director>, int> OnCharacterExitTimeline;
    static Event<Ref<Char>, Ref<Paths>> OnCharacterEndPath;
    static Event<Ref<Char>, Ref<Paths>> OnCharacterSetPath;
    static Event<Ref<Char>, Ref<Paths>, int> OnCharacterReachNode;
    /// Character, target, offset, whether at once.
    static Event<Ref<Char>, Ref<Transform>, Vector3, bool> OnSetHeadTurnTarget;
    static Event<Ref<Char>, bool> OnClearHeadTurnTarget;
    static Event<Ref<Player>, Ref<PlayerStart>> OnOccupyPlayerStart;
    /// The path's points, and whether to run.
    static Event<const std::vector<Vector3>&, bool> OnPointAndClick;
    static Event<Ref<Char>, Vector3, bool> OnSetLookDirection;

    // Inventory, containers and crafting.
    /// Item, amount.
    static Event<std::shared_ptr<InvItem>, int> OnInventoryAdd;
    static Event<Ref<Container>, std::shared_ptr<InvInstance>> OnContainerAdd;
    static Event<std::shared_ptr<InvCollection>, std::shared_ptr<InvInstance>, int> OnInventoryAdd_Alt;
    static Event<std::shared_ptr<InvItem>, int> OnInventoryRemove;
    static Event<Ref<Container>, std::shared_ptr<InvInstance>> OnContainerRemove;
    static Event<std::shared_ptr<InvCollection>, std::shared_ptr<InvInstance>, int> OnInventoryRemove_Alt;
    static Event<std::shared_ptr<InvItem>> OnInventorySelect;
    static Event<std::shared_ptr<InvCollection>, std::shared_ptr<InvInstance>> OnInventorySelect_Alt;
    static Event<std::shared_ptr<InvItem>> OnInventoryDeselect;
    /// The collection is null when none is known.
    static Event<std::shared_ptr<InvCollection>, std::shared_ptr<InvInstance>> OnInventoryDeselect_Alt;
    /// Item, the interaction's icon ID.
    static Event<std::shared_ptr<InvItem>, int> OnInventoryInteract;
    static Event<std::shared_ptr<InvInstance>, int> OnInventoryInteract_Alt;
    static Event<std::shared_ptr<InvItem>, std::shared_ptr<InvItem>> OnInventoryCombine;
    static Event<std::shared_ptr<InvInstance>, std::shared_ptr<InvInstance>> OnInventoryCombine_Alt;
    static Event<Ref<Container>, std::shared_ptr<InvInstance>> OnContainerRemoveFail;
    static Event<std::shared_ptr<Recipe>> OnCraftingSucceed;
    static Event<std::shared_ptr<InvItem>, HighlightType> OnInventoryHighlight;
    static Event<std::shared_ptr<InvInstance>, HighlightType> OnInventoryHighlight_Alt;

    // Draggable objects and camera.
    static Event<Ref<DragBase>> OnGrabMoveable;
    static Event<Ref<DragBase>> OnDropMoveable;
    static Event<Ref<DragBase>, Ref<DragTrack>, const TrackSnapData&> OnDraggableSnap;
    /// From, to, transition time in seconds.
    static Event<Ref<_Camera>, Ref<_Camera>, float> OnSwitchCamera;
    /// Intensity, duration in seconds.
    static Event<float, float> OnShakeCamera;
    static Event<> OnUpdatePlayableScreenArea;

    // Options.
    static Event<int> OnChangeLanguage;
    static Event<int> OnChangeVoiceLanguage;
    static Event<SoundType, float> OnChangeVolume;
    static Event<bool> OnChangeSubtitles;

    // Scenes and the framework switch.
    static Event<> OnBeforeChangeScene;
    static Event<> OnInitialiseScene;
    static Event<LoadingGame> OnAfterChangeScene;
    static Event<> OnStartScene;
    static Event<int> OnCompleteScenePreload;
    static Event<int> OnAwaitSceneActivation;
    static Event<Ref<SubScene>> OnAddSubScene;
    static Event<> OnManuallyTurnOvixOn;
    static Event<> OnManuallyTurnOvixOff;

    // Debug log.
    /// Message, type, context, whether it will be displayed; answers the message to log.
    static Query<std::string(const std::string&, DebugLogType, Ref<Object>, bool)> OnDebugLog;

    // Documents and objectives.
    static Event<std::shared_ptr<Document>> OnOpenDocument;
    static Event<std::shared_ptr<Document>> OnCloseDocument;
    static Event<std::shared_ptr<Objective>, std::shared_ptr<ObjectiveState>> OnObjectiveUpdate;
    static Event<std::shared_ptr<Objective>, std::shared_ptr<ObjectiveState>> OnObjectiveSelect;

    // Sound.
    /// Track ID, loop, fade time in seconds, starting sample.
    static Event<int, bool, float, int> OnPlayMusic;
    static Event<int, bool, float, int> OnPlayAmbience;
    static Event<float> OnStopMusic;
    static Event<float> OnStopAmbience;
    /// Character, footsteps, whether walking, source, clip.
    static Event<Ref<Char>, Ref<FootstepSounds>, bool, Ref<Engine::AudioSource>, Ref<Engine::AudioClip>>
        OnPlayFootstepSound;
    /// Sound, source, clip, fade time in seconds.
    static Event<Ref<Sound>, Ref<Engine::AudioSource>, Ref<Engine::AudioClip>, float> OnPlaySound;
    static Event<Ref<Sound>, Ref<Engine::AudioSource>, Ref<Engine::AudioClip>, float> OnStopSound;

    // Action lists.
    /// List, its asset (absent for a scene list), starting index, whether skipping.
    static Event<Ref<ActionList>, Ref<ActionListAsset>, int, bool> OnBeginActionList;
    static Event<Ref<ActionList>, Ref<ActionListAsset>, bool> OnEndActionList;
    static Event<Ref<ActionList>> OnPauseActionList;
    static Event<Ref<ActionList>> OnResumeActionList;
    static Event<> OnSkipCutscene;

    // Quick-time events.
    /// Type, input name, duration in seconds.
    static Event<QTEType, const std::string&, float> OnQTEBegin;
    static Event<QTEType> OnQTEWin;
    static Event<QTEType> OnQTELose;

    // Raising operations. Each checks its preconditions, then raises its events in the order listed above.

    void Call_OnStartSpeech(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter, const std::string& speechText,
                            int lineID);
    void Call_OnStopSpeech(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter);
    void Call_OnStartSpeechScroll(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter,
                                  const std::string& speechText, int lineID);
    void Call_OnEndSpeechScroll(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter,
                                const std::string& speechText, int lineID);
    void Call_OnCompleteSpeechScroll(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter,
                                     const std::string& speechText, int lineID);
    /// The speaker and line ID come from the line.
    void Call_OnSpeechToken(std::shared_ptr<Speech> speech, const std::string& tokenKey, const std::string& tokenValue);
    /// "" without a subscriber.
    std::string Call_OnRequestSpeechTokenReplacement(std::shared_ptr<Speech> speech, const std::string& tokenKey,
                                                     const std::string& tokenValue);
    /// "" without a subscriber.
    std::string Call_OnRequestTextTokenReplacement(const std::string& tokenKey, const std::string& tokenValue);
    void Call_OnLoadSpeechAssetBundle(int language);
    void Call_OnSkipSpeech(std::shared_ptr<Speech> speech, bool justCompletingScroll);

    void Call_OnChangeGameState(GameState oldGameState, GameState newGameState);

    void Call_OnStartConversation(Ref<Conversation> conversation);
    void Call_OnClickConversation(Ref<Conversation> conversation, int optionID);
    void Call_OnEndConversation(Ref<Conversation> conversation);

    void Call_OnChangeHotspot(Ref<Hotspot> hotspot, bool wasSelected);
    void Call_OnInteractHotspot(Ref<Hotspot> hotspot, std::shared_ptr<Button> button);
    void Call_OnDoubleClickHotspot(Ref<Hotspot> hotspot);
    void Call_OnTurnHotspot(Ref<Hotspot> hotspot, bool isOn);
    void Call_OnHotspotStopMovingTo(Ref<Hotspot> hotspot);
    void Call_OnHotspotReach(Ref<Hotspot> hotspot, std::shared_ptr<Button> button);
    /// The given list without a subscriber.
    std::vector<Ref<Hotspot>> Call_OnModifyHotspotDetectorCollection(Ref<DetectHotspots> hotspotDetector,
                                                                     std::vector<Ref<Hotspot>> hotspots);
    void Call_OnRegisterHotspot(Ref<Hotspot> hotspot, bool wasRegistered);
    void Call_OnHotspotSetInteractionState(Ref<Hotspot> hotspot, std::shared_ptr<Button> button, bool newState);

    void Call_OnRunTrigger(Ref<Ovix_Trigger> trigger, Ref<GameObject> collidingObject);
    void Call_OnTeleport(Ref<GameObject> movedObject);

    void Call_OnVariableChange(std::shared_ptr<GVar> variable);
    void Call_OnUploadVariable(std::shared_ptr<GVar> variable, Ref<Variables> variables);
    void Call_OnDownloadVariable(std::shared_ptr<GVar> variable, Ref<Variables> variables);

    void Call_OnMenuElementClick(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot,
                                 int buttonPressed);
    void Call_OnMouseOverMenuElement(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot);
    /// Show or hide, by the element's visibility now.
    void Call_OnMenuElementChangeVisibility(std::shared_ptr<MenuElement> element);
    void Call_OnMenuElementShift(std::shared_ptr<MenuElement> element, Ovix_ShiftInventory shiftType);
    void Call_OnGenerateMenus();
    void Call_OnMenuTurnOn(std::shared_ptr<Menu> menu, bool isInstant);
    void Call_OnMenuTurnOff(std::shared_ptr<Menu> menu, bool isInstant);
    void Call_OnUpdateDragLine(Vector2 startScreenPosition, Vector2 endScreenPosition);
    /// The item is the instance's, or none without an instance.
    void Call_OnEnableInteractionMenus(Ref<Hotspot> hotspot, std::shared_ptr<InvInstance> invInstance);
    void Call_OnModifyJournalPage(std::shared_ptr<MenuJournal> journal, const JournalPage& page, int index,
                                  bool wasAdded);
    /// "" without a subscriber.
    std::string Call_OnRequestMenuElementHotspotLabel(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element,
                                                      int slot, int language);
    void Call_OnChangeCursorMode(int cursorID);
    void Call_OnSetHardwareCursor(Ref<Engine::Texture> cursorTexture, Vector2 clickOffset);

    /// Before raises the save ID, After the save file, Fail the save ID; other states raise nothing.
    void Call_OnSave(FileAccessState fileAccessState, int saveID, std::shared_ptr<SaveFile> saveFile = {});
    /// Before raises the save file, After nothing but the event, Fail the save ID; other states raise nothing.
    void Call_OnLoad(FileAccessState fileAccessState, int saveID, std::shared_ptr<SaveFile> saveFile = {});
    void Call_OnImport(FileAccessState fileAccessState);
    void Call_OnSwitchProfile(int profileID);
    void Call_OnRestartGame();

    void Call_OnSetPlayer(Ref<Player> player);
    void Call_OnPlayerSpawn(Ref<Player> player);
    void Call_OnPlayerRemove(Ref<Player> player);
    void Call_OnCharacterTimeline(Ref<Char> character, Ref<Engine::Director> director, int trackIndex, bool isEntering);
    void Call_OnCharacterEndPath(Ref<Char> character, Ref<Paths> path);
    void Call_OnCharacterSetPath(Ref<Char> character, Ref<Paths> path);
    void Call_OnCharacterReachNode(Ref<Char> character, Ref<Paths> path, int node);
    void Call_OnSetHeadTurnTarget(Ref<Char> character, Ref<Transform> headTurnTarget, Vector3 targetOffset,
                                  bool isInstant);
    void Call_OnClearHeadTurnTarget(Ref<Char> character, bool isInstant);
    void Call_OnOccupyPlayerStart(Ref<Player> player, Ref<PlayerStart> playerStart);
    void Call_OnPointAndClick(const std::vector<Vector3>& pointArray, bool run);
    void Call_OnSetLookDirection(Ref<Char> character, Vector3 direction, bool isInstant);

    /// Nothing for a null instance (an emptied stack is still announced). Without a collection, the instance's own is
    /// taken. An amount override below 0 reports the instance's count.
    void Call_OnChangeInventory(std::shared_ptr<InvCollection> invCollection, std::shared_ptr<InvInstance> invInstance,
                                InventoryEventType inventoryEventType, int amountOverride = -1);
    /// A change of a carried instance whose collection is resolved: the second half of Call_OnChangeInventory.
    struct InventoryChange
    {
        InventoryEventType type{};
        /// Null when none is known.
        std::shared_ptr<InvCollection> collection;
        std::shared_ptr<InvInstance> instance;
        bool isPlayerInventory = false;
        /// The container whose collection it is, when it is not the player's.
        Ref<Container> container;
        int amount = 0;
    };
    /// For Add and Remove: the player's or the container's event, then the _Alt event when a collection is known. For
    /// Select, the item's event, then the _Alt event when a collection is known; for Deselect, both always.
    static void RaiseInventoryChange(const InventoryChange& change);
    void Call_OnUseInventory(std::shared_ptr<InvInstance> invInstance, int iconID);
    void Call_OnCombineInventory(std::shared_ptr<InvInstance> invInstanceA, std::shared_ptr<InvInstance> invInstanceB);
    void Call_OnUseContainerFail(Ref<Container> container, std::shared_ptr<InvInstance> containerItem);
    void Call_OnCraftingSucceed(std::shared_ptr<Recipe> recipe);
    void Call_OnInventoryHighlight(std::shared_ptr<InvInstance> invInstance, HighlightType highlightType);

    void Call_OnGrabMoveable(Ref<DragBase> dragBase);
    void Call_OnDropMoveable(Ref<DragBase> dragBase);
    void Call_OnDraggableSnap(Ref<DragBase> dragBase, Ref<DragTrack> track, const TrackSnapData& trackSnapData);
    void Call_OnSwitchCamera(Ref<_Camera> fromCamera, Ref<_Camera> toCamera, float transitionTime);
    void Call_OnShakeCamera(float intensity, float duration);
    void Call_OnUpdatePlayableScreenArea();

    void Call_OnChangeLanguage(int language);
    void Call_OnChangeVoiceLanguage(int language);
    void Call_OnChangeVolume(SoundType soundType, float volume);
    void Call_OnChangeSubtitles(bool showSubtitles);

    void Call_OnBeforeChangeScene();
    void Call_OnInitialiseScene();
    void Call_OnAfterChangeScene(LoadingGame loadingGame);
    void Call_OnStartScene();
    void Call_OnCompleteScenePreload(int sceneIndex);
    void Call_OnAwaitSceneActivation(int sceneIndex);
    void Call_OnAddSubScene(Ref<SubScene> subScene);
    void Call_OnManuallySwitchOvix(bool turnOn);

    /// The message to log: the last handler's answer, or the message itself without a subscriber.
    std::string Call_OnDebugLog(const std::string& message, DebugLogType debugLogType, Ref<Object> context,
                                bool isDisplayed);

    void Call_OnHandleDocument(std::shared_ptr<Document> document, bool isOpening);
    void Call_OnObjectiveUpdate(std::shared_ptr<ObjectiveInstance> objectiveInstance);
    void Call_OnObjectiveSelect(std::shared_ptr<ObjectiveInstance> objectiveInstance);

    /// A negative fade time is raised as 0.
    void Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime, int startingSample);
    /// A negative fade time is raised as 0.
    void Call_OnStopSoundtrack(bool isMusic, float fadeTime);
    void Call_OnPlayFootstepSound(Ref<Char> character, Ref<FootstepSounds> footstepSounds, bool isWalkingSound,
                                  Ref<Engine::AudioSource> audioSource, Ref<Engine::AudioClip> audioClip);
    void Call_OnPlaySound(Ref<Sound> sound, Ref<Engine::AudioSource> audioSource, Ref<Engine::AudioClip> audioClip,
                          float fadeTime);
    void Call_OnStopSound(Ref<Sound> sound, Ref<Engine::AudioSource> audioSource, Ref<Engine::AudioClip> audioClip,
                          float fadeTime);

    void Call_OnBeginActionList(Ref<ActionList> actionList, Ref<ActionListAsset> actionListAsset, int startingIndex,
                                bool isSkipping);
    void Call_OnEndActionList(Ref<ActionList> actionList, Ref<ActionListAsset> actionListAsset, bool isSkipping);
    void Call_OnPauseActionList(Ref<ActionList> actionList);
    void Call_OnResumeActionList(Ref<ActionList> actionList);
    void Call_OnSkipCutscene();

    void Call_OnQTEBegin(QTEType qteType, const std::string& inputName, float duration);
    void Call_OnQTEEnd(QTEType qteType, bool wasWon);

    static void Describe(TypeBuilder<EventManager>& type);
};

} // namespace Ovix
