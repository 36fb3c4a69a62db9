/*
 * Defines the framework's static events and the functions that raise them, so that whoever reports
 * something need not know who listens. A Call_ function tests or reshapes its arguments, may pick
 * one of two events by a flag, and hands over to Raise or, where an answer is wanted, to a query's
 * Ask. Several facts go out twice: first with unpacked values, then through an _Alt twin with the
 * framework's own object. Inventory changes take a longer way, through an InventoryChange that
 * RaiseInventoryChange turns into events.
 */
#include "framework/core/EventManager.h"

#include "framework/audio/SoundType.h"
#include "framework/gameplay/HighlightType.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/QTEType.h"
#include "framework/interface/Speech.h"
#include "framework/save/FileAccessState.h"
#include "framework/save/LoadingGame.h"

#include <algorithm>

namespace Ovix
{

// Receives the speaker, text and line ID, while the twin below gets the Speech. Both are raised
// for the same line, so a listener to both hears of it twice.
Event<Ref<Char>, const std::string&, int> EventManager::OnStartSpeech;
Event<std::shared_ptr<Speech>> EventManager::OnStartSpeech_Alt;
Event<Ref<Char>> EventManager::OnStopSpeech;
Event<std::shared_ptr<Speech>> EventManager::OnStopSpeech_Alt;
Event<Ref<Char>, const std::string&, int> EventManager::OnStartSpeechScroll;
Event<std::shared_ptr<Speech>> EventManager::OnStartSpeechScroll_Alt;
Event<Ref<Char>, const std::string&, int> EventManager::OnEndSpeechScroll;
Event<std::shared_ptr<Speech>> EventManager::OnEndSpeechScroll_Alt;
Event<Ref<Char>, const std::string&, int> EventManager::OnCompleteSpeechScroll;
Event<std::shared_ptr<Speech>> EventManager::OnCompleteSpeechScroll_Alt;
// The speaker and the line ID come out of the Speech, so this event is left out without one,
// though its twin is still raised.
Event<Ref<Char>, int, const std::string&, const std::string&> EventManager::OnSpeechToken;
Event<std::shared_ptr<Speech>, const std::string&, const std::string&> EventManager::OnSpeechToken_Alt;
// A query has a return type, unlike an Event: the string that comes back goes to the caller of
// Call_OnRequestSpeechTokenReplacement.
EventQuery<std::string(std::shared_ptr<Speech>, const std::string&, const std::string&)>
    EventManager::OnRequestSpeechTokenReplacement;
EventQuery<std::string(const std::string&, const std::string&)> EventManager::OnRequestTextTokenReplacement;
Event<int> EventManager::OnLoadSpeechAssetBundle;
Event<std::shared_ptr<Speech>, bool> EventManager::OnSkipSpeech;
// Gets the state being left; the event below gets the one being entered. One change raises both.
Event<GameState> EventManager::OnExitGameState;
Event<GameState> EventManager::OnEnterGameState;
Event<Ref<Conversation>> EventManager::OnStartConversation;
Event<Ref<Conversation>, int> EventManager::OnClickConversation;
Event<Ref<Conversation>> EventManager::OnEndConversation;
Event<Ref<Hotspot>> EventManager::OnHotspotSelect;
Event<Ref<Hotspot>> EventManager::OnHotspotDeselect;
// The button is passed on unchecked, so a subscriber must be ready for null.
// OnHotspotSetInteractionState, by contrast, is raised only with a button.
Event<Ref<Hotspot>, std::shared_ptr<Button>> EventManager::OnHotspotInteract;
Event<Ref<Hotspot>> EventManager::OnDoubleClickHotspot;
Event<Ref<Hotspot>> EventManager::OnHotspotTurnOn;
Event<Ref<Hotspot>> EventManager::OnHotspotTurnOff;
Event<Ref<Hotspot>> EventManager::OnHotspotStopMovingTo;
Event<Ref<Hotspot>, std::shared_ptr<Button>> EventManager::OnHotspotReach;
// Takes the detector and its hotspots and answers with the list to use instead. The list given is
// const, so a subscriber returns one of its own.
EventQuery<std::vector<Ref<Hotspot>>(Ref<DetectHotspots>, const std::vector<Ref<Hotspot>>&)>
    EventManager::OnModifyHotspotDetectorCollection;
Event<Ref<Hotspot>> EventManager::OnRegisterHotspot;
Event<Ref<Hotspot>> EventManager::OnUnregisterHotspot;
Event<Ref<Hotspot>, std::shared_ptr<Button>, bool> EventManager::OnHotspotSetInteractionState;
// The second argument is the colliding object, which is passed on unchecked and may be empty.
Event<Ref<Ovix_Trigger>, Ref<GameObject>> EventManager::OnRunTrigger;
Event<Ref<GameObject>> EventManager::OnTeleport;
Event<std::shared_ptr<GVar>> EventManager::OnVariableChange;
Event<std::shared_ptr<GVar>, Ref<Variables>> EventManager::OnUploadVariable;
Event<std::shared_ptr<GVar>, Ref<Variables>> EventManager::OnDownloadVariable;
// The numbers are the slot and the button pressed, in that order; being both int, they are easily
// swapped.
Event<std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int> EventManager::OnMenuElementClick;
// Raised by Call_OnMouseOverMenuElement; the number is the slot.
Event<std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int> EventManager::OnMouseOverMenu;
Event<std::shared_ptr<MenuElement>> EventManager::OnMenuElementShow;
Event<std::shared_ptr<MenuElement>> EventManager::OnMenuElementHide;
Event<std::shared_ptr<MenuElement>, Ovix_ShiftInventory> EventManager::OnMenuElementShift;
Event<> EventManager::OnGenerateMenus;
Event<std::shared_ptr<Menu>, bool> EventManager::OnMenuTurnOn;
Event<std::shared_ptr<Menu>, bool> EventManager::OnMenuTurnOff;
Event<Vector2, Vector2> EventManager::OnUpdateDragLine;
// Carries the item, not the instance it came from; null when there is no instance.
Event<Ref<Hotspot>, std::shared_ptr<InvItem>> EventManager::OnEnableInteractionMenus;
Event<std::shared_ptr<MenuJournal>, const JournalPage&, int> EventManager::OnJournalPageAdd;
Event<std::shared_ptr<MenuJournal>, const JournalPage&, int> EventManager::OnJournalPageRemove;
EventQuery<std::string(std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int)>
    EventManager::OnRequestMenuElementHotspotLabel;
Event<int> EventManager::OnChangeCursorMode;
Event<Ref<Engine::Texture>, Vector2> EventManager::OnSetHardwareCursor;
// The attempt and its failure are told by save ID, the success by the SaveFile.
Event<int> EventManager::OnBeforeSaving;
Event<std::shared_ptr<SaveFile>> EventManager::OnFinishSaving;
Event<int> EventManager::OnFailSaving;
// Loading is told differently from saving: the file comes before the load, the end carries
// nothing, and a failure carries the save ID.
Event<std::shared_ptr<SaveFile>> EventManager::OnBeforeLoading;
Event<> EventManager::OnFinishLoading;
Event<int> EventManager::OnFailLoading;
Event<> EventManager::OnBeforeImporting;
Event<> EventManager::OnFinishImporting;
Event<> EventManager::OnFailImporting;
Event<int> EventManager::OnSwitchProfile;
Event<> EventManager::OnRestartGame;
Event<Ref<Player>> EventManager::OnSetPlayer;
Event<Ref<Player>> EventManager::OnPlayerSpawn;
Event<Ref<Player>> EventManager::OnPlayerRemove;
Event<Ref<Char>, Ref<Engine::Director>, int> EventManager::OnCharacterEnterTimeline;
Event<Ref<Char>, Ref<Engine::Director>, int> EventManager::OnCharacterExitTimeline;
Event<Ref<Char>, Ref<Paths>> EventManager::OnCharacterEndPath;
Event<Ref<Char>, Ref<Paths>> EventManager::OnCharacterSetPath;
Event<Ref<Char>, Ref<Paths>, int> EventManager::OnCharacterReachNode;
Event<Ref<Char>, Ref<Transform>, Vector3, bool> EventManager::OnSetHeadTurnTarget;
Event<Ref<Char>, bool> EventManager::OnClearHeadTurnTarget;
Event<Ref<Player>, Ref<PlayerStart>> EventManager::OnOccupyPlayerStart;
Event<const std::vector<Vector3>&, bool> EventManager::OnPointAndClick;
Event<Ref<Char>, Vector3, bool> EventManager::OnSetLookDirection;
// For the player's inventory only, with item and amount. A gain in a container goes to
// OnContainerAdd, which carries the instance and no amount.
Event<std::shared_ptr<InvItem>, int> EventManager::OnInventoryAdd;
Event<Ref<Container>, std::shared_ptr<InvInstance>> EventManager::OnContainerAdd;
// Raised after either of the two above, for the player's and other collections alike, provided the
// collection is known.
Event<std::shared_ptr<InvCollection>, std::shared_ptr<InvInstance>, int> EventManager::OnInventoryAdd_Alt;
Event<std::shared_ptr<InvItem>, int> EventManager::OnInventoryRemove;
Event<Ref<Container>, std::shared_ptr<InvInstance>> EventManager::OnContainerRemove;
Event<std::shared_ptr<InvCollection>, std::shared_ptr<InvInstance>, int> EventManager::OnInventoryRemove_Alt;
Event<std::shared_ptr<InvItem>> EventManager::OnInventorySelect;
Event<std::shared_ptr<InvCollection>, std::shared_ptr<InvInstance>> EventManager::OnInventorySelect_Alt;
Event<std::shared_ptr<InvItem>> EventManager::OnInventoryDeselect;
// The collection may be null here, whereas OnInventorySelect_Alt is raised only with one.
Event<std::shared_ptr<InvCollection>, std::shared_ptr<InvInstance>> EventManager::OnInventoryDeselect_Alt;
Event<std::shared_ptr<InvItem>, int> EventManager::OnInventoryInteract;
Event<std::shared_ptr<InvInstance>, int> EventManager::OnInventoryInteract_Alt;
Event<std::shared_ptr<InvItem>, std::shared_ptr<InvItem>> EventManager::OnInventoryCombine;
Event<std::shared_ptr<InvInstance>, std::shared_ptr<InvInstance>> EventManager::OnInventoryCombine_Alt;
Event<Ref<Container>, std::shared_ptr<InvInstance>> EventManager::OnContainerRemoveFail;
Event<std::shared_ptr<Recipe>> EventManager::OnCraftingSucceed;
Event<std::shared_ptr<InvItem>, HighlightType> EventManager::OnInventoryHighlight;
Event<std::shared_ptr<InvInstance>, HighlightType> EventManager::OnInventoryHighlight_Alt;
Event<Ref<DragBase>> EventManager::OnGrabMoveable;
Event<Ref<DragBase>> EventManager::OnDropMoveable;
Event<Ref<DragBase>, Ref<DragTrack>, const TrackSnapData&> EventManager::OnDraggableSnap;
// The first camera, the one being left, may be empty; the second is not. The number is the
// transition time.
Event<Ref<_Camera>, Ref<_Camera>, float> EventManager::OnSwitchCamera;
Event<float, float> EventManager::OnShakeCamera;
Event<> EventManager::OnUpdatePlayableScreenArea;
Event<int> EventManager::OnChangeLanguage;
Event<int> EventManager::OnChangeVoiceLanguage;
Event<SoundType, float> EventManager::OnChangeVolume;
Event<bool> EventManager::OnChangeSubtitles;
Event<> EventManager::OnBeforeChangeScene;
Event<> EventManager::OnInitialiseScene;
Event<LoadingGame> EventManager::OnAfterChangeScene;
Event<> EventManager::OnStartScene;
Event<int> EventManager::OnCompleteScenePreload;
Event<int> EventManager::OnAwaitSceneActivation;
Event<Ref<SubScene>> EventManager::OnAddSubScene;
Event<> EventManager::OnManuallyTurnOvixOn;
Event<> EventManager::OnManuallyTurnOvixOff;
// A query whose answer becomes the result of Call_OnDebugLog, so a subscriber can have a say in
// the text.
EventQuery<std::string(const std::string&, DebugLogType, Ref<Object>, bool)> EventManager::OnDebugLog;
Event<std::shared_ptr<Document>> EventManager::OnOpenDocument;
Event<std::shared_ptr<Document>> EventManager::OnCloseDocument;
Event<std::shared_ptr<Objective>, std::shared_ptr<ObjectiveState>> EventManager::OnObjectiveUpdate;
Event<std::shared_ptr<Objective>, std::shared_ptr<ObjectiveState>> EventManager::OnObjectiveSelect;
// Track ID, loop flag, fade time and starting sample, in that order. A negative fade time arrives
// as 0.
Event<int, bool, float, int> EventManager::OnPlayMusic;
Event<int, bool, float, int> EventManager::OnPlayAmbience;
Event<float> EventManager::OnStopMusic;
Event<float> EventManager::OnStopAmbience;
Event<Ref<Char>, Ref<FootstepSounds>, bool, Ref<Engine::AudioSource>, Ref<Engine::AudioClip>>
    EventManager::OnPlayFootstepSound;
Event<Ref<Sound>, Ref<Engine::AudioSource>, Ref<Engine::AudioClip>, float> EventManager::OnPlaySound;
Event<Ref<Sound>, Ref<Engine::AudioSource>, Ref<Engine::AudioClip>, float> EventManager::OnStopSound;
// The number is the starting index and the flag tells whether the list is being skipped;
// OnEndActionList has the flag but no index.
Event<Ref<ActionList>, Ref<ActionListAsset>, int, bool> EventManager::OnBeginActionList;
Event<Ref<ActionList>, Ref<ActionListAsset>, bool> EventManager::OnEndActionList;
Event<Ref<ActionList>> EventManager::OnPauseActionList;
Event<Ref<ActionList>> EventManager::OnResumeActionList;
Event<> EventManager::OnSkipCutscene;
Event<QTEType, const std::string&, float> EventManager::OnQTEBegin;
Event<QTEType> EventManager::OnQTEWin;
Event<QTEType> EventManager::OnQTELose;

namespace
{

/// Raises an event only when somebody listens, so that its arguments are not even gathered otherwise.
template <class... Args, class... Values>
void Raise(Event<Args...>& event, const Values&... values)
{
    // Callers work out their argument expressions before this check, so these must be valid even
    // when nobody listens; null tests therefore stand outside Raise. Values are deduced apart from
    // the event's own argument types, so they may convert when the event is called.
    if (event.HasSubscribers())
        event(values...);
}

std::shared_ptr<InvItem> ItemOf(const std::shared_ptr<InvInstance>& instance)
{
    // Lets an event that takes an item be raised without an instance: the subscriber then gets
    // null.
    return instance ? instance->GetInvItem() : nullptr;
}

} // namespace

void EventManager::Call_OnStartSpeech(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter,
                                      const std::string& speechText, int lineID)
{
    // Speaker, text and line ID are handed in beside the Speech instead of being read from it, so
    // a null Speech does no harm here and simply reaches the twin.
    Raise(OnStartSpeech, speakingCharacter, speechText, lineID);
    Raise(OnStartSpeech_Alt, speech);
}

void EventManager::Call_OnStopSpeech(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter)
{
    // Without a text or line ID, a subscriber to the plain event learns only who stopped; the
    // Speech itself goes to the twin.
    Raise(OnStopSpeech, speakingCharacter);
    Raise(OnStopSpeech_Alt, speech);
}

void EventManager::Call_OnStartSpeechScroll(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter,
                                            const std::string& speechText, int lineID)
{
    Raise(OnStartSpeechScroll, speakingCharacter, speechText, lineID);
    Raise(OnStartSpeechScroll_Alt, speech);
}

// Ending and completing a scroll are separate reports: this raises neither of the
// OnCompleteSpeechScroll events, so a listener who needs both must subscribe to both.
void EventManager::Call_OnEndSpeechScroll(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter,
                                          const std::string& speechText, int lineID)
{
    Raise(OnEndSpeechScroll, speakingCharacter, speechText, lineID);
    Raise(OnEndSpeechScroll_Alt, speech);
}

void EventManager::Call_OnCompleteSpeechScroll(std::shared_ptr<Speech> speech, Ref<Char> speakingCharacter,
                                               const std::string& speechText, int lineID)
{
    Raise(OnCompleteSpeechScroll, speakingCharacter, speechText, lineID);
    Raise(OnCompleteSpeechScroll_Alt, speech);
}

void EventManager::Call_OnSpeechToken(std::shared_ptr<Speech> speech, const std::string& tokenKey,
                                      const std::string& tokenValue)
{
    // Guards the two reads from the Speech, which happen before Raise looks for subscribers.
    if (speech)
        Raise(OnSpeechToken, speech->speaker, speech->LineID(), tokenKey, tokenValue);
    Raise(OnSpeechToken_Alt, speech, tokenKey, tokenValue);
}

std::string EventManager::Call_OnRequestSpeechTokenReplacement(std::shared_ptr<Speech> speech,
                                                               const std::string& tokenKey,
                                                               const std::string& tokenValue)
{
    // The leading argument is not part of the query's signature: it is an extra value of the
    // answer's type, meant for Ask itself. No test for subscribers stands before the call, so it
    // is made even when there are none.
    return OnRequestSpeechTokenReplacement.Ask("", speech, tokenKey, tokenValue);
}

std::string EventManager::Call_OnRequestTextTokenReplacement(const std::string& tokenKey, const std::string& tokenValue)
{
    // Key and value are all a subscriber gets; there is no Speech to tell it where the text
    // belongs.
    return OnRequestTextTokenReplacement.Ask("", tokenKey, tokenValue);
}

void EventManager::Call_OnLoadSpeechAssetBundle(int language)
{
    Raise(OnLoadSpeechAssetBundle, language);
}

void EventManager::Call_OnSkipSpeech(std::shared_ptr<Speech> speech, bool justCompletingScroll)
{
    // Both kinds of skip share this event, so a subscriber that cares only about lines cut short
    // has to look at the flag.
    Raise(OnSkipSpeech, speech, justCompletingScroll);
}

void EventManager::Call_OnChangeGameState(GameState oldGameState, GameState newGameState)
{
    // The old state is left before the new one is entered, so a subscriber that tidies up on exit
    // is called before one that sets up on entry. The two states are not compared: equal ones
    // raise both events as well.
    Raise(OnExitGameState, oldGameState);
    Raise(OnEnterGameState, newGameState);
}

void EventManager::Call_OnStartConversation(Ref<Conversation> conversation)
{
    // Start and end are dropped without a conversation, while Call_OnClickConversation passes on
    // whatever it gets.
    if (conversation)
        Raise(OnStartConversation, conversation);
}

void EventManager::Call_OnClickConversation(Ref<Conversation> conversation, int optionID)
{
    // The option is named by its ID, and an empty conversation is not filtered out here.
    Raise(OnClickConversation, conversation, optionID);
}

void EventManager::Call_OnEndConversation(Ref<Conversation> conversation)
{
    if (conversation)
        Raise(OnEndConversation, conversation);
}

void EventManager::Call_OnChangeHotspot(Ref<Hotspot> hotspot, bool wasSelected)
{
    // Both events have the same type, so the choice yields a reference to one of them and not a
    // copy without its subscribers. True raises OnHotspotSelect, false OnHotspotDeselect.
    if (hotspot)
        Raise(wasSelected ? OnHotspotSelect : OnHotspotDeselect, hotspot);
}

void EventManager::Call_OnInteractHotspot(Ref<Hotspot> hotspot, std::shared_ptr<Button> button)
{
    // Only the hotspot is required; the interaction is reported even when no button belongs to it.
    if (hotspot)
        Raise(OnHotspotInteract, hotspot, button);
}

void EventManager::Call_OnDoubleClickHotspot(Ref<Hotspot> hotspot)
{
    // Carries no button, so a subscriber that needs the interaction has to listen to
    // OnHotspotInteract as well.
    if (hotspot)
        Raise(OnDoubleClickHotspot, hotspot);
}

void EventManager::Call_OnTurnHotspot(Ref<Hotspot> hotspot, bool isOn)
{
    // The flag is the new state: true for turned on, false for turned off.
    if (hotspot)
        Raise(isOn ? OnHotspotTurnOn : OnHotspotTurnOff, hotspot);
}

void EventManager::Call_OnHotspotStopMovingTo(Ref<Hotspot> hotspot)
{
    if (hotspot)
        Raise(OnHotspotStopMovingTo, hotspot);
}

void EventManager::Call_OnHotspotReach(Ref<Hotspot> hotspot, std::shared_ptr<Button> button)
{
    // Reported even without a button, as in Call_OnInteractHotspot.
    if (hotspot)
        Raise(OnHotspotReach, hotspot, button);
}

std::vector<Ref<Hotspot>> EventManager::Call_OnModifyHotspotDetectorCollection(Ref<DetectHotspots> hotspotDetector,
                                                                               std::vector<Ref<Hotspot>> hotspots)
{
    // Without subscribers the list goes back as it came, which spares the query and a copy of the
    // list.
    if (!OnModifyHotspotDetectorCollection.HasSubscribers())
        return hotspots;
    // The list is needed twice in the next call, once as the extra value for Ask and once as the
    // query's argument. It therefore gets a const name of its own and must not be moved into
    // either place.
    const std::vector<Ref<Hotspot>> given = std::move(hotspots);
    return OnModifyHotspotDetectorCollection.Ask(given, hotspotDetector, given);
}

void EventManager::Call_OnRegisterHotspot(Ref<Hotspot> hotspot, bool wasRegistered)
{
    // No test for an empty hotspot here, unlike the calls around it: registering and unregistering
    // are reported with whatever handle comes in.
    Raise(wasRegistered ? OnRegisterHotspot : OnUnregisterHotspot, hotspot);
}

void EventManager::Call_OnHotspotSetInteractionState(Ref<Hotspot> hotspot, std::shared_ptr<Button> button,
                                                     bool newState)
{
    // Needs both, since the state belongs to one button of one hotspot; with either missing
    // nothing is raised.
    if (hotspot && button)
        Raise(OnHotspotSetInteractionState, hotspot, button, newState);
}

void EventManager::Call_OnRunTrigger(Ref<Ovix_Trigger> trigger, Ref<GameObject> collidingObject)
{
    // The trigger must exist, the colliding object need not.
    if (trigger)
        Raise(OnRunTrigger, trigger, collidingObject);
}

void EventManager::Call_OnTeleport(Ref<GameObject> movedObject)
{
    if (movedObject)
        Raise(OnTeleport, movedObject);
}

void EventManager::Call_OnVariableChange(std::shared_ptr<GVar> variable)
{
    // Neither the variable nor a change of its value is checked: each call is reported, even with
    // the same value as before.
    Raise(OnVariableChange, variable);
}

void EventManager::Call_OnUploadVariable(std::shared_ptr<GVar> variable, Ref<Variables> variables)
{
    // Upload and download share their arguments, the variable and the component it is linked with,
    // and differ only in the event raised.
    Raise(OnUploadVariable, variable, variables);
}

void EventManager::Call_OnDownloadVariable(std::shared_ptr<GVar> variable, Ref<Variables> variables)
{
    Raise(OnDownloadVariable, variable, variables);
}

void EventManager::Call_OnMenuElementClick(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot,
                                           int buttonPressed)
{
    Raise(OnMenuElementClick, menu, element, slot, buttonPressed);
}

void EventManager::Call_OnMouseOverMenuElement(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element,
                                               int slot)
{
    // Raises OnMouseOverMenu: the event's name lacks the word Element, though it carries the
    // element and the slot.
    Raise(OnMouseOverMenu, menu, element, slot);
}

void EventManager::Call_OnMenuElementChangeVisibility(std::shared_ptr<MenuElement> element)
{
    if (!element)
        return;
    // The direction is read from the element, not passed in. The caller must therefore change the
    // visibility first and call this afterwards, or the opposite event is raised.
    if (element->IsVisible())
        Raise(OnMenuElementShow, element);
    else
        Raise(OnMenuElementHide, element);
}

void EventManager::Call_OnMenuElementShift(std::shared_ptr<MenuElement> element, Ovix_ShiftInventory shiftType)
{
    Raise(OnMenuElementShift, element, shiftType);
}

void EventManager::Call_OnGenerateMenus()
{
    Raise(OnGenerateMenus);
}

void EventManager::Call_OnMenuTurnOn(std::shared_ptr<Menu> menu, bool isInstant)
{
    // The instant flag goes along so that a subscriber can tell a menu that appears at once from
    // one with a transition.
    Raise(OnMenuTurnOn, menu, isInstant);
}

void EventManager::Call_OnMenuTurnOff(std::shared_ptr<Menu> menu, bool isInstant)
{
    Raise(OnMenuTurnOff, menu, isInstant);
}

void EventManager::Call_OnUpdateDragLine(Vector2 startScreenPosition, Vector2 endScreenPosition)
{
    Raise(OnUpdateDragLine, startScreenPosition, endScreenPosition);
}

void EventManager::Call_OnEnableInteractionMenus(Ref<Hotspot> hotspot, std::shared_ptr<InvInstance> invInstance)
{
    // ItemOf runs before the check for subscribers and copes with a null instance, so a call for a
    // hotspot alone is fine. The item is then null.
    Raise(OnEnableInteractionMenus, hotspot, ItemOf(invInstance));
}

void EventManager::Call_OnModifyJournalPage(std::shared_ptr<MenuJournal> journal, const JournalPage& page, int index,
                                            bool wasAdded)
{
    // Whether the index still holds that page depends on when the caller reports it, so the page
    // is passed along as well.
    Raise(wasAdded ? OnJournalPageAdd : OnJournalPageRemove, journal, page, index);
}

std::string EventManager::Call_OnRequestMenuElementHotspotLabel(std::shared_ptr<Menu> menu,
                                                                std::shared_ptr<MenuElement> element, int slot,
                                                                int language)
{
    // Goes to Ask directly, so the answer for a menu without subscribers is also left to the
    // query. Slot and language are both int and must keep this order.
    return OnRequestMenuElementHotspotLabel.Ask("", menu, element, slot, language);
}

void EventManager::Call_OnChangeCursorMode(int cursorID)
{
    Raise(OnChangeCursorMode, cursorID);
}

void EventManager::Call_OnSetHardwareCursor(Ref<Engine::Texture> cursorTexture, Vector2 clickOffset)
{
    Raise(OnSetHardwareCursor, cursorTexture, clickOffset);
}

void EventManager::Call_OnSave(FileAccessState fileAccessState, int saveID, std::shared_ptr<SaveFile> saveFile)
{
    // Each state uses just one of the two other arguments: the ID before and on failure, the file
    // afterwards. The unused one may be left empty by the caller. A state other than these three
    // raises nothing.
    switch (fileAccessState)
    {
    case FileAccessState::Before: Raise(OnBeforeSaving, saveID); break;
    case FileAccessState::After: Raise(OnFinishSaving, saveFile); break;
    case FileAccessState::Fail: Raise(OnFailSaving, saveID); break;
    }
}

void EventManager::Call_OnLoad(FileAccessState fileAccessState, int saveID, std::shared_ptr<SaveFile> saveFile)
{
    // The file is used before loading and not after it, the reverse of Call_OnSave. A caller
    // reporting Before should have the file at hand, while Fail needs only the ID.
    switch (fileAccessState)
    {
    case FileAccessState::Before: Raise(OnBeforeLoading, saveFile); break;
    case FileAccessState::After: Raise(OnFinishLoading); break;
    case FileAccessState::Fail: Raise(OnFailLoading, saveID); break;
    }
}

void EventManager::Call_OnImport(FileAccessState fileAccessState)
{
    // An import has no ID or file to report, so a subscriber learns only how far it has come.
    switch (fileAccessState)
    {
    case FileAccessState::Before: Raise(OnBeforeImporting); break;
    case FileAccessState::After: Raise(OnFinishImporting); break;
    case FileAccessState::Fail: Raise(OnFailImporting); break;
    }
}

void EventManager::Call_OnSwitchProfile(int profileID)
{
    Raise(OnSwitchProfile, profileID);
}

void EventManager::Call_OnRestartGame()
{
    Raise(OnRestartGame);
}

void EventManager::Call_OnSetPlayer(Ref<Player> player)
{
    // With no player nothing is raised, so switching to none has to be noticed in another way, for
    // example through OnPlayerRemove if that is called.
    if (player)
        Raise(OnSetPlayer, player);
}

void EventManager::Call_OnPlayerSpawn(Ref<Player> player)
{
    if (player)
        Raise(OnPlayerSpawn, player);
}

void EventManager::Call_OnPlayerRemove(Ref<Player> player)
{
    // The handle must still be live at this point, or the removal goes unreported; the call
    // therefore belongs before the player's destruction.
    if (player)
        Raise(OnPlayerRemove, player);
}

void EventManager::Call_OnCharacterTimeline(Ref<Char> character, Ref<Engine::Director> director, int trackIndex,
                                            bool isEntering)
{
    // Entering and leaving a timeline share their arguments. The character is required, while the
    // director and the track index are passed on as they are.
    if (character)
        Raise(isEntering ? OnCharacterEnterTimeline : OnCharacterExitTimeline, character, director, trackIndex);
}

void EventManager::Call_OnCharacterEndPath(Ref<Char> character, Ref<Paths> path)
{
    // The path calls test neither handle, so a subscriber may receive an empty character or path.
    Raise(OnCharacterEndPath, character, path);
}

void EventManager::Call_OnCharacterSetPath(Ref<Char> character, Ref<Paths> path)
{
    Raise(OnCharacterSetPath, character, path);
}

void EventManager::Call_OnCharacterReachNode(Ref<Char> character, Ref<Paths> path, int node)
{
    Raise(OnCharacterReachNode, character, path, node);
}

void EventManager::Call_OnSetHeadTurnTarget(Ref<Char> character, Ref<Transform> headTurnTarget, Vector3 targetOffset,
                                            bool isInstant)
{
    // Target and offset travel separately, so a subscriber can follow the target as it moves
    // instead of keeping a fixed point.
    Raise(OnSetHeadTurnTarget, character, headTurnTarget, targetOffset, isInstant);
}

void EventManager::Call_OnClearHeadTurnTarget(Ref<Char> character, bool isInstant)
{
    Raise(OnClearHeadTurnTarget, character, isInstant);
}

void EventManager::Call_OnOccupyPlayerStart(Ref<Player> player, Ref<PlayerStart> playerStart)
{
    // The start is not tested, so a subscriber may see a player with an empty PlayerStart.
    if (player)
        Raise(OnOccupyPlayerStart, player, playerStart);
}

void EventManager::Call_OnPointAndClick(const std::vector<Vector3>& pointArray, bool run)
{
    // The points are passed by reference, so a subscriber that needs them after the call has to
    // copy them.
    Raise(OnPointAndClick, pointArray, run);
}

void EventManager::Call_OnSetLookDirection(Ref<Char> character, Vector3 direction, bool isInstant)
{
    Raise(OnSetLookDirection, character, direction, isInstant);
}

void EventManager::Call_OnChangeInventory(std::shared_ptr<InvCollection> invCollection,
                                          std::shared_ptr<InvInstance> invInstance,
                                          InventoryEventType inventoryEventType, int amountOverride)
{
    // Everything below reads the instance: its source, its count and, later, its item.
    if (!invInstance)
        return;

    InventoryChange change;
    change.type = inventoryEventType;
    // The collection given wins over the instance's own source, which matters when an item is
    // reported for a collection other than the one it sits in. GetSource must be called before the
    // instance is moved away on the next line.
    change.collection = invCollection ? std::move(invCollection) : invInstance->GetSource();
    change.instance = std::move(invInstance);
    if (change.collection)
    {
        change.isPlayerInventory = change.collection->IsPlayerInventory();
        // The container is looked up only for a collection that is not the player's, so the two
        // cases exclude each other in the record built here.
        if (!change.isPlayerInventory)
            change.container = change.collection->GetSourceContainer();
    }
    // Any amount from 0 up replaces the count; a negative one asks for it. With a count of 5, an
    // override of 2 gives 2, 0 gives 0 and -1 gives 5. The count is read here, so it reflects the
    // instance at the time of the call.
    change.amount = amountOverride >= 0 ? amountOverride : change.instance->Count();
    RaiseInventoryChange(change);
}

void EventManager::RaiseInventoryChange(const InventoryChange& change)
{
    // Tested again so that a record filled in elsewhere may also come without an instance.
    if (!change.instance)
        return;

    // The player flag counts only along with a collection. A record without one can still name a
    // container, which is enough for the container events but not for the _Alt ones.
    const bool collectionKnown = change.collection != nullptr;
    const std::shared_ptr<InvItem> item = change.instance->GetInvItem();
    switch (change.type)
    {
    case InventoryEventType::Add:
        // Three cases: the player's inventory raises the item event, a known container its own
        // event, and any other change neither. A gain of 3 in the player's inventory thus raises
        // OnInventoryAdd with 3 and then OnInventoryAdd_Alt with 3.
        if (collectionKnown && change.isPlayerInventory)
            Raise(OnInventoryAdd, item, change.amount);
        else if (change.container)
            Raise(OnContainerAdd, change.container, change.instance);
        if (collectionKnown)
            Raise(OnInventoryAdd_Alt, change.collection, change.instance, change.amount);
        break;
    case InventoryEventType::Remove:
        // Mirrors the case for Add, with the amount that went away. The instance is passed as it
        // is now, so a subscriber should take the amount from the argument and not from the
        // instance's count.
        if (collectionKnown && change.isPlayerInventory)
            Raise(OnInventoryRemove, item, change.amount);
        else if (change.container)
            Raise(OnContainerRemove, change.container, change.instance);
        if (collectionKnown)
            Raise(OnInventoryRemove_Alt, change.collection, change.instance, change.amount);
        break;
    case InventoryEventType::Select:
        // Selecting is not split by owner: the item event is raised for a container's collection
        // and for an unknown one too. Only the twin needs a collection.
        Raise(OnInventorySelect, item);
        if (collectionKnown)
            Raise(OnInventorySelect_Alt, change.collection, change.instance);
        break;
    case InventoryEventType::Deselect:
        Raise(OnInventoryDeselect, item);
        // Raised without a test for the collection, so the end of a selection is reported even
        // when its origin is no longer known. Subscribers must check the collection before using
        // it.
        Raise(OnInventoryDeselect_Alt, change.collection, change.instance);
        break;
    }
}

void EventManager::Call_OnUseInventory(std::shared_ptr<InvInstance> invInstance, int iconID)
{
    // Comes before the item is read below, so neither event is raised for an instance that fails
    // the test.
    if (!InvInstance::IsValid(invInstance))
        return;
    Raise(OnInventoryInteract, invInstance->GetInvItem(), iconID);
    Raise(OnInventoryInteract_Alt, invInstance, iconID);
}

void EventManager::Call_OnCombineInventory(std::shared_ptr<InvInstance> invInstanceA,
                                           std::shared_ptr<InvInstance> invInstanceB)
{
    // Both must pass, since the item event reads from both. The order is kept, so combining A with
    // B can be told from B with A.
    if (!InvInstance::IsValid(invInstanceA) || !InvInstance::IsValid(invInstanceB))
        return;
    Raise(OnInventoryCombine, invInstanceA->GetInvItem(), invInstanceB->GetInvItem());
    Raise(OnInventoryCombine_Alt, invInstanceA, invInstanceB);
}

void EventManager::Call_OnUseContainerFail(Ref<Container> container, std::shared_ptr<InvInstance> containerItem)
{
    // Removing from a container failed, so this carries the instance that stayed behind; both it
    // and the container are needed to make sense of the report.
    if (container && InvInstance::IsValid(containerItem))
        Raise(OnContainerRemoveFail, container, containerItem);
}

void EventManager::Call_OnCraftingSucceed(std::shared_ptr<Recipe> recipe)
{
    Raise(OnCraftingSucceed, recipe);
}

void EventManager::Call_OnInventoryHighlight(std::shared_ptr<InvInstance> invInstance, HighlightType highlightType)
{
    // The highlight type goes to both events; the item event cannot tell two instances of one item
    // apart, its twin can.
    if (!InvInstance::IsValid(invInstance))
        return;
    Raise(OnInventoryHighlight, invInstance->GetInvItem(), highlightType);
    Raise(OnInventoryHighlight_Alt, invInstance, highlightType);
}

void EventManager::Call_OnGrabMoveable(Ref<DragBase> dragBase)
{
    Raise(OnGrabMoveable, dragBase);
}

void EventManager::Call_OnDropMoveable(Ref<DragBase> dragBase)
{
    Raise(OnDropMoveable, dragBase);
}

void EventManager::Call_OnDraggableSnap(Ref<DragBase> dragBase, Ref<DragTrack> track,
                                        const TrackSnapData& trackSnapData)
{
    // The snap data is passed by reference, so a subscriber that wants to keep it needs a copy.
    Raise(OnDraggableSnap, dragBase, track, trackSnapData);
}

void EventManager::Call_OnSwitchCamera(Ref<_Camera> fromCamera, Ref<_Camera> toCamera, float transitionTime)
{
    // The camera switched to is required; the one being left may be empty, as when there was none
    // before.
    if (toCamera)
        Raise(OnSwitchCamera, fromCamera, toCamera, transitionTime);
}

void EventManager::Call_OnShakeCamera(float intensity, float duration)
{
    Raise(OnShakeCamera, intensity, duration);
}

void EventManager::Call_OnUpdatePlayableScreenArea()
{
    Raise(OnUpdatePlayableScreenArea);
}

void EventManager::Call_OnChangeLanguage(int language)
{
    Raise(OnChangeLanguage, language);
}

void EventManager::Call_OnChangeVoiceLanguage(int language)
{
    Raise(OnChangeVoiceLanguage, language);
}

void EventManager::Call_OnChangeVolume(SoundType soundType, float volume)
{
    // The sound type tells which volume changed, so a subscriber interested in one kind has to
    // filter by it.
    Raise(OnChangeVolume, soundType, volume);
}

void EventManager::Call_OnChangeSubtitles(bool showSubtitles)
{
    Raise(OnChangeSubtitles, showSubtitles);
}

void EventManager::Call_OnBeforeChangeScene()
{
    Raise(OnBeforeChangeScene);
}

void EventManager::Call_OnInitialiseScene()
{
    Raise(OnInitialiseScene);
}

void EventManager::Call_OnAfterChangeScene(LoadingGame loadingGame)
{
    // The LoadingGame value lets a subscriber tell an ordinary change of scene from one that
    // belongs to loading a game.
    Raise(OnAfterChangeScene, loadingGame);
}

void EventManager::Call_OnStartScene()
{
    Raise(OnStartScene);
}

void EventManager::Call_OnCompleteScenePreload(int sceneIndex)
{
    // Scenes are named by index here and in Call_OnAwaitSceneActivation, so subscribers need no
    // handle to a scene that may not be active yet.
    Raise(OnCompleteScenePreload, sceneIndex);
}

void EventManager::Call_OnAwaitSceneActivation(int sceneIndex)
{
    Raise(OnAwaitSceneActivation, sceneIndex);
}

void EventManager::Call_OnAddSubScene(Ref<SubScene> subScene)
{
    Raise(OnAddSubScene, subScene);
}

void EventManager::Call_OnManuallySwitchOvix(bool turnOn)
{
    // Both events take no arguments and share a type, so the flag can pick between them like the
    // hotspot pairs do.
    Raise(turnOn ? OnManuallyTurnOvixOn : OnManuallyTurnOvixOff);
}

std::string EventManager::Call_OnDebugLog(const std::string& message, DebugLogType debugLogType, Ref<Object> context,
                                          bool isDisplayed)
{
    // The message is passed twice: first as the extra value for Ask, then as the query's own first
    // argument.
    return OnDebugLog.Ask(message, message, debugLogType, context, isDisplayed);
}

void EventManager::Call_OnHandleDocument(std::shared_ptr<Document> document, bool isOpening)
{
    // Opening and closing carry the same document, and a null one is not filtered out.
    Raise(isOpening ? OnOpenDocument : OnCloseDocument, document);
}

void EventManager::Call_OnObjectiveUpdate(std::shared_ptr<ObjectiveInstance> objectiveInstance)
{
    // Objective and state are read from the instance before Raise looks for subscribers, hence the
    // test. Subscribers get these two and not the instance itself.
    if (objectiveInstance)
        Raise(OnObjectiveUpdate, objectiveInstance->GetObjective(), objectiveInstance->CurrentState());
}

void EventManager::Call_OnObjectiveSelect(std::shared_ptr<ObjectiveInstance> objectiveInstance)
{
    // Selecting an objective reports its current state along with it, so a subscriber need not
    // have followed OnObjectiveUpdate.
    if (objectiveInstance)
        Raise(OnObjectiveSelect, objectiveInstance->GetObjective(), objectiveInstance->CurrentState());
}

void EventManager::Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime, int startingSample)
{
    // Keeps negative fade times from subscribers: -1 becomes 0, while 2.5 stays as it is.
    fadeTime = std::max(fadeTime, 0.f);
    // Music and ambience share their arguments, so the track ID alone does not tell which list it
    // belongs to; the event does.
    Raise(isMusic ? OnPlayMusic : OnPlayAmbience, trackID, loop, fadeTime, startingSample);
}

void EventManager::Call_OnStopSoundtrack(bool isMusic, float fadeTime)
{
    // Clamped as in Call_OnPlaySoundtrack, so both ends of a track follow one rule. The stop
    // events name no track.
    fadeTime = std::max(fadeTime, 0.f);
    Raise(isMusic ? OnStopMusic : OnStopAmbience, fadeTime);
}

void EventManager::Call_OnPlayFootstepSound(Ref<Char> character, Ref<FootstepSounds> footstepSounds,
                                            bool isWalkingSound, Ref<Engine::AudioSource> audioSource,
                                            Ref<Engine::AudioClip> audioClip)
{
    // The flag separates walking from other footsteps. Source and clip are passed unchecked, and
    // so may be empty.
    Raise(OnPlayFootstepSound, character, footstepSounds, isWalkingSound, audioSource, audioClip);
}

void EventManager::Call_OnPlaySound(Ref<Sound> sound, Ref<Engine::AudioSource> audioSource,
                                    Ref<Engine::AudioClip> audioClip, float fadeTime)
{
    // The fade time is passed on as given, without the clamping that soundtracks get, so a
    // subscriber may see a negative one.
    Raise(OnPlaySound, sound, audioSource, audioClip, fadeTime);
}

void EventManager::Call_OnStopSound(Ref<Sound> sound, Ref<Engine::AudioSource> audioSource,
                                    Ref<Engine::AudioClip> audioClip, float fadeTime)
{
    Raise(OnStopSound, sound, audioSource, audioClip, fadeTime);
}

void EventManager::Call_OnBeginActionList(Ref<ActionList> actionList, Ref<ActionListAsset> actionListAsset,
                                          int startingIndex, bool isSkipping)
{
    // The list and its asset are both passed unchecked; a subscriber should test the one it uses.
    Raise(OnBeginActionList, actionList, actionListAsset, startingIndex, isSkipping);
}

void EventManager::Call_OnEndActionList(Ref<ActionList> actionList, Ref<ActionListAsset> actionListAsset,
                                        bool isSkipping)
{
    Raise(OnEndActionList, actionList, actionListAsset, isSkipping);
}

void EventManager::Call_OnPauseActionList(Ref<ActionList> actionList)
{
    // Takes the list alone, so pausing one that runs from an asset has to be recognised by that
    // list.
    Raise(OnPauseActionList, actionList);
}

void EventManager::Call_OnResumeActionList(Ref<ActionList> actionList)
{
    Raise(OnResumeActionList, actionList);
}

void EventManager::Call_OnSkipCutscene()
{
    Raise(OnSkipCutscene);
}

void EventManager::Call_OnQTEBegin(QTEType qteType, const std::string& inputName, float duration)
{
    // The name is the input to be pressed and the number the time allowed. The end reports
    // neither, so a subscriber that needs them then must remember them from here.
    Raise(OnQTEBegin, qteType, inputName, duration);
}

void EventManager::Call_OnQTEEnd(QTEType qteType, bool wasWon)
{
    // Exactly one of the two is raised for each call, with the same type that the beginning
    // carried.
    Raise(wasWon ? OnQTEWin : OnQTELose, qteType);
}

// Lists no fields: the events defined above are static and belong to no single object, so a
// registered EventManager has none of them to describe.
void EventManager::Describe(TypeBuilder<EventManager>&) {}
ENGINE_REGISTER(EventManager);

} // namespace Ovix
