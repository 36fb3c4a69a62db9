/*
 * Keeps the record of one run of an action list, so that it can be paused, resumed, skipped, saved
 * and restored. A run started from an asset has actionListAsset set and uses a run-time copy as
 * its actionList; a scene list has only actionList, and Skip and GetSaveData choose their path by
 * this. Around a pause, UpdateParameterData stores the parameter values, and Resume later hands
 * them to the list with the resume indices. LoadData reads the colon-separated text that
 * GetSaveData writes, and the order of the fields must stay the same in both.
 */
#include "framework/actionlists/ActiveList.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/core/AdvGame.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Conversation.h"
#include "framework/save/SubScene.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace Ovix
{

namespace
{

// The number of colon-separated fields in a saved record; the parameter data is the last of them.
constexpr int fieldCount = 7;

// Without a state handler the game counts as not paused.
bool GameIsPaused()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsPaused();
}

/// The constant ID of the object that a component sits on, or 0.
int ConstantIDOf(Ref<Component> component)
{
    if (!component)
        return 0;
    const Ref<ConstantID> id = component->GetComponent<ConstantID>();
    return id ? id->GetConstantID() : 0;
}

Ref<Engine::Scene> SceneOf(Ref<SubScene> subScene)
{
    return subScene ? subScene->GetGameObject()->GetScene() : Ref<Engine::Scene>();
}

// With a sub-scene the search is limited to its scene, so an object of another open scene is not
// taken for it.
Ref<ConstantID> FindConstantID(int id, Ref<SubScene> subScene)
{
    return subScene ? ConstantID::GetComponent(id, SceneOf(subScene), false) : ConstantID::GetComponent(id);
}

// The indices {2, 5} become "2]5", and LoadData splits them at the same bracket. A separator other
// than the colon is needed because the colon divides the record's fields.
std::string JoinIndices(const std::vector<int>& indices)
{
    std::string text;
    for (const int index : indices)
        Text::AppendPart(text, "]", Text::FromInt(index));
    return text;
}

} // namespace

// A null list leaves a record with isRunning set, but IsRunning still answers false because it
// tests the reference as well.
ActiveList::ActiveList(Ref<ActionList> list, bool inSkipQueue, int startIndex)
    : actionList(list), startIndex(startIndex), inSkipQueue(inSkipQueue), isRunning(true),
      gamePausedWhenStarted(GameIsPaused())
{
    if (!list)
        return;
    conversationOnEnd = list->conversation;
    // Only a run-time copy has a source asset. For a scene list actionListAsset stays empty, which
    // marks the record as one of a scene list.
    if (const Ref<RuntimeActionList> copy = list.As<RuntimeActionList>())
        actionListAsset = copy->assetSource;
}

bool ActiveList::IsRunning() const
{
    return actionList && isRunning;
}

bool ActiveList::IsNecessary() const
{
    // Resume indices keep the record of a paused list, which is neither running nor necessarily in
    // the skip queue.
    return IsRunning() || inSkipQueue || !resumeIndices.empty();
}

void ActiveList::ClearNecessity()
{
    // Removes only one of the three reasons to keep the record: a running or skippable list stays
    // necessary.
    resumeIndices.clear();
}

void ActiveList::Reset(bool removeFromSkipQueue)
{
    isRunning = false;
    if (const Ref<ActionList> list = actionList)
    {
        list->ResetList();
        // A run-time copy exists for this run alone and is destroyed with it, while a scene list
        // is only reset and can run again.
        if (const Ref<RuntimeActionList> copy = list.As<RuntimeActionList>())
            copy->DestroySelf();
    }
    if (removeFromSkipQueue)
        inSkipQueue = false;
}

bool ActiveList::CanResetSkipVars() const
{
    return !isRunning && !inSkipQueue;
}

bool ActiveList::IsFor(Ref<ActionList> list) const
{
    // The argument is tested first, since a null list would otherwise equal the empty reference of
    // a record that has no list.
    return list && actionList == list;
}

bool ActiveList::IsFor(Ref<ActionListAsset> asset) const
{
    return asset && actionListAsset == asset;
}

void ActiveList::Skip()
{
    if (!inSkipQueue)
        return;

    if (const Ref<ActionListAsset> asset = actionListAsset)
    {
        // Copies, since resetting the asset's records can drop this one.
        const int index = startIndex;
        const Ref<Conversation> conversation = conversationOnEnd;
        if (const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager())
            manager->DestroyAssetList(asset);
        isRunning = true;
        inSkipQueue = true;
        // An asset is skipped in a new copy, from the same start index and with the same
        // conversation, after its existing lists were destroyed. The record then follows the new
        // copy.
        if (const Ref<RuntimeActionList> copy = AdvGame::SkipActionListAsset(asset, index, conversation))
            actionList = copy;
        return;
    }

    // A scene list needs no new copy and is skipped in place from where this run began.
    if (const Ref<ActionList> list = actionList)
        list->Skip(startIndex);
}

// Taken while the list still exists, because GetSaveData and Resume may need the values after a
// run-time copy has gone.
void ActiveList::UpdateParameterData()
{
    if (const Ref<ActionList> list = actionList)
        parameterData = list->GetParameterData();
}

bool ActiveList::CanUnfreezePauseMenus() const
{
    const Ref<ActionListAsset> asset = actionListAsset;
    // The pause state is that of the moment the run began or was resumed, not the current one, so
    // a game paused later does not meet the condition.
    return asset && asset->unfreezePauseMenus && asset->actionListType == ActionListType::PauseGameplay &&
           gamePausedWhenStarted;
}

void ActiveList::RunConversation()
{
    // Forgotten first: the conversation may start this list again, which records a new one.
    const Ref<Conversation> conversation = conversationOnEnd;
    conversationOnEnd = {};
    if (conversation)
        conversation->Interact();
}

void ActiveList::Resume(Ref<RuntimeActionList> runtimeActionList, bool rerunPausedActions)
{
    // An asset's run passes in its new copy; a null argument keeps the scene list already
    // recorded.
    if (runtimeActionList)
        actionList = runtimeActionList;
    // Read again because a resume counts as a new start for CanUnfreezePauseMenus.
    gamePausedWhenStarted = GameIsPaused();
    const Ref<ActionList> list = actionList;
    if (!list)
        return;
    // Copies: the list's resume replaces this record in its manager.
    list->Resume(startIndex, resumeIndices, parameterData, rerunPausedActions);
}

std::string ActiveList::ShowGUI() const
{
    return IsRunning() ? actionList->GetGameObject()->Name() : "";
}

std::string ActiveList::GetSaveData(Ref<SubScene> subScene) const
{
    // A list in progress has no saved form. It gives empty text, for which LoadData returns false.
    if (IsRunning())
        return "";

    std::string listText;
    const Ref<ActionList> list = actionList;
    // The asset is tried first, as its name can be found again without the run-time copy. A scene
    // list is named by its constant ID.
    if (const Ref<ActionListAsset> asset = actionListAsset)
        listText = AdvGame::PrepareStringForSaving(asset->Name());
    else if (list)
    {
        // Only lists of the scene being saved are written: the sub-scene's own, compared by build
        // index, or else the active scene's. A list of any other scene gives empty text.
        const Ref<Engine::Scene> scene = list->GetGameObject()->GetScene();
        const bool ownScene = subScene ? scene && scene->BuildIndex() == SceneOf(subScene)->BuildIndex()
                                       : scene == Engine::Scenes::Active();
        if (!ownScene)
            return "";
        const int id = ConstantIDOf(list);
        // Without an ID, LoadData would have nothing to find the list by, so the whole record is
        // dropped.
        if (id == 0)
        {
            OvixDebug::LogWarning("Data for the ActionList '" + list->GetGameObject()->Name() +
                                      "' was not saved because it has no Constant ID.",
                                  list->GetGameObject());
            return "";
        }
        listText = Text::FromInt(id);
    }

    std::string conversationText;
    if (const int id = ConstantIDOf(conversationOnEnd); id != 0)
        conversationText = Text::FromInt(id);

    // A paused copy is gone by the time of a save, so the values taken at the pause come first.
    std::string parameters = parameterData;
    // Without values stored at a pause, the list's present ones are used if it still exists.
    if (parameters.empty() && list)
        parameters = list->GetParameterData();

    // A list with ID 1234, paused at actions 2 and 5, started at 0, not skippable and with neither
    // conversation nor parameters, gives "1234:2]5:0:0:0::". The isRunning field can only be 1
    // here when the list itself is gone, since a running one returned at the top.
    return listText + ":" + JoinIndices(resumeIndices) + ":" + Text::FromInt(startIndex) + ":" +
           (inSkipQueue ? "1" : "0") + ":" + (isRunning ? "1" : "0") + ":" + conversationText + ":" + parameters;
}

bool ActiveList::LoadData(std::string_view text, Ref<SubScene> subScene)
{
    if (text.empty())
        return false;

    const std::vector<std::string_view> fields = Text::Split(text, ':');
    // Fields absent from the end read as empty, so a short record still loads.
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
    const std::string name = AdvGame::PrepareStringForLoading(fields[0]);

    resumeIndices.clear();
    // Pieces that are negative or not numbers are dropped: "2]x]-1]5" restores {2, 5}.
    if (!field(1).empty())
        for (const std::string_view piece : Text::Split(field(1), ']'))
            if (const std::optional<int> index = Text::ParseInt(piece); index && *index >= 0)
                resumeIndices.push_back(*index);
    // Here and for the two flags below, a field that does not parse keeps the record's present
    // value.
    if (const std::optional<int> value = Text::ParseInt(field(2)))
        startIndex = *value;
    if (const std::optional<int> value = Text::ParseInt(field(3)))
        inSkipQueue = *value == 1;
    if (const std::optional<int> value = Text::ParseInt(field(4)))
        isRunning = *value == 1;
    if (const std::optional<int> id = Text::ParseInt(field(5)); id && *id != 0)
        if (const Ref<ConstantID> found = FindConstantID(*id, subScene))
            conversationOnEnd = found->GetGameObject()->GetComponent<Conversation>();
    if (fields.size() >= fieldCount)
        parameterData = std::string(fields[6]);

    // A number is the constant ID of a scene list, and other text is an asset's name. The
    // remaining fields are already restored by now, so a false result leaves a record that is
    // filled but has no list found for it.
    const std::optional<int> listID = Text::ParseInt(name);
    if (!listID)
    {
        // Only the asset is restored here; the copy that runs it comes in through Resume.
        actionListAsset = AssetLoader::RetrieveActionListAssets(name);
        if (actionListAsset)
            return true;
        OvixDebug::LogWarning("Could not restore data related to the ActionList asset '" + name +
                              "' - to restore it correctly, the asset must be placed in a folder named Resources.");
        return false;
    }

    const Ref<ConstantID> found = FindConstantID(*listID, subScene);
    if (!found)
        return false;
    actionList = found->GetGameObject()->GetComponent<ActionList>();
    // False when the object was found but carries no ActionList.
    return static_cast<bool>(actionList);
}

void ActiveList::Describe(TypeBuilder<ActiveList>& type)
{
    // The names are literals, so renaming a member does not change the name it is described by.
    type.Field("actionList", &ActiveList::actionList)
        .Field("actionListAsset", &ActiveList::actionListAsset)
        .Field("startIndex", &ActiveList::startIndex)
        .Field("inSkipQueue", &ActiveList::inSkipQueue)
        .Field("isRunning", &ActiveList::isRunning)
        .Field("resumeIndices", &ActiveList::resumeIndices)
        .Field("conversationOnEnd", &ActiveList::conversationOnEnd)
        .Field("parameterData", &ActiveList::parameterData)
        .Field("gamePausedWhenStarted", &ActiveList::gamePausedWhenStarted);
}

} // namespace Ovix
