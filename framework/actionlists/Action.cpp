/*
 * Supplies what the steps of an action list share: the default hooks for running and skipping, the
 * choice of what follows a step, logging, and the lookup of values that parameters may override.
 * End turns the step's stored ending into an ActionEnd whose skip target is an index in the list.
 * The Assign functions for plain values take a field's own value and return the parameter's
 * instead when the ID finds a fitting one. Object lookups with parameters go through
 * FindSceneObjects, which reports where an object came from, so that its callers can choose their
 * own fallback.
 */
#include "framework/actionlists/Action.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/ActionsManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"
#include "framework/save/Options.h"

#include "engine/core/Enum.h"

namespace Ovix
{

Action::Action(ActionCategory category, std::string title, std::string description)
    : category(category), title(std::move(title)), description(std::move(description))
{}

float Action::Run()
{
    return 0;
}

// By default skipping still runs the action and only drops the result of Run.
void Action::Skip()
{
    Run();
}

ActionEnd Action::End(const ActionSteps& actions)
{
    return GenerateActionEnd(endAction, linkedAsset, linkedCutscene, skipAction, skipActionActual, actions);
}

void Action::AssignParentList(ActionList*) {}

void Action::AssignValues(const ParameterList*)
{
    AssignValues();
}

void Action::AssignValues() {}

// Clears only the running flag; lastResult and the ending fields are kept.
void Action::Reset(ActionList*)
{
    isRunning = false;
}

void Action::SetLastResult(const ActionEnd& actionEnd)
{
    lastResult = actionEnd;
}

// Copies the ending field by field into the ones that End reads, so a later End follows it.
void Action::SetOutput(const ActionEnd& actionEnd)
{
    endAction = actionEnd.resultAction;
    skipAction = actionEnd.skipAction;
    skipActionActual = actionEnd.skipActionActual;
    linkedCutscene = actionEnd.linkedCutscene;
    linkedAsset = actionEnd.linkedAsset;
}

std::string Action::TypeLabel() const
{
    return std::string(Engine::EnumName(category)) + ": " + title;
}

void Action::PrintComment(const ActionList* actionList, Ref<ActionListAsset> actionListAsset) const
{
    if (!actionList || comment.empty())
        return;

    std::string text = AdvGame::ConvertTokens(comment, Options::GetLanguage(), {}, actionList->ParametersInUse());
    const Ref<ActionsManager> actionsManager = VaraZirizev::GetActionsManager();
    // The quote opened here is closed in both branches below; the index is -1 when the list
    // doesn't hold this action.
    text += "\n(From Action '(" + std::to_string(IndexOf(actionList->GetActions(), this)) + ") " +
            (actionsManager ? actionsManager->GetActionTypeLabel(this) : TypeLabel());
    if (actionListAsset)
    {
        text += "' in ActionList asset '" + actionListAsset->Name() + "')";
        OvixDebug::Log(text, actionListAsset);
    }
    else
    {
        text += "' in ActionList '" + actionList->Name() + "')";
        OvixDebug::Log(text, actionList);
    }
}

ActionEnd Action::GenerateActionEnd(ResultAction resultAction, Ref<ActionListAsset> linkedAsset,
                                    Ref<Cutscene> linkedCutscene, int skipAction, Ref<Action> skipActionActual,
                                    const ActionSteps& actions)
{
    // The index starts as -1 and is worked out only for Skip; other endings keep -1 and ignore the
    // skipAction passed in.
    ActionEnd ending{resultAction, -1, skipActionActual, linkedCutscene, linkedAsset};
    if (resultAction != ResultAction::Skip)
        return ending;

    // The linked action wins over the stored index, so the target stays right when the list is
    // reordered.
    const int target = skipActionActual ? IndexOf(actions, skipActionActual.Get()) : -1;
    // -1 is "no index chosen" and means the first action; another index below the list ends it, as the runner does.
    ending.skipAction = target >= 0 ? target : (skipAction == -1 ? 0 : skipAction);
    // With a stored index of 3 and a linked action found at 5 the result is 5; with no link it is
    // 3, and with -1 stored it is 0.
    return ending;
}

ActionEnd Action::GenerateStopActionEnd()
{
    return ActionEnd::FromStopAfter(true);
}

// Compares by identity, not by content; -1 stands both for a null action and for one that isn't in
// the list.
int Action::IndexOf(const ActionSteps& actions, const Action* action)
{
    if (!action)
        return -1;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i].get() == action)
            return static_cast<int>(i);
    return -1;
}

void Action::Log(std::string_view message, Ref<Object> context) const
{
    OvixDebug::Log(message, context ? context : Ref<Object>(this));
}

void Action::LogWarning(std::string_view message, Ref<Object> context) const
{
    OvixDebug::LogWarning(message, context ? context : Ref<Object>(this));
}

void Action::LogError(std::string_view message, Ref<Object> context) const
{
    OvixDebug::LogError(message, context ? context : Ref<Object>(this));
}

// A negative ID finds nothing, even if a parameter should carry one; empty slots in the list are
// passed over and the first match wins.
std::shared_ptr<ActionParameter> Action::GetParameterWithID(const ParameterList* parameters, int id)
{
    if (!parameters || id < 0)
        return nullptr;
    for (const std::shared_ptr<ActionParameter>& parameter : *parameters)
        if (parameter && parameter->ID == id)
            return parameter;
    return nullptr;
}

namespace
{

/// The parameter with the ID when it is of one of the types.
template <class... Types>
std::shared_ptr<ActionParameter> OfType(const ParameterList* parameters, int id, Types... types)
{
    // A parameter of another type counts as not found, so callers keep their field rather than
    // read a value meant for something else.
    std::shared_ptr<ActionParameter> parameter = Action::GetParameterWithID(parameters, id);
    if (parameter && ((parameter->parameterType == types) || ...))
        return parameter;
    return nullptr;
}

} // namespace

// The pattern for most functions below: the parameter's value if a fitting one is found, else the
// field. With ID -1 the field comes back unchanged.
int Action::AssignInteger(const ParameterList* parameters, int parameterID, int field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::Integer);
    return parameter ? parameter->intValue : field;
}

float Action::AssignFloat(const ParameterList* parameters, int parameterID, float field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::Float);
    return parameter ? parameter->floatValue : field;
}

std::string Action::AssignString(const ParameterList* parameters, int parameterID, const std::string& field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::String);
    return parameter ? parameter->stringValue : field;
}

BoolValue Action::AssignBoolean(const ParameterList* parameters, int parameterID, BoolValue field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::Boolean);
    if (!parameter)
        return field;
    // Booleans are kept in the integer value; only 1 is true, so 2 or -1 gives False.
    return parameter->intValue == 1 ? BoolValue::True : BoolValue::False;
}

Vector3 Action::AssignVector3(const ParameterList* parameters, int parameterID, Vector3 field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::Vector3);
    return parameter ? parameter->vector3Value : field;
}

int Action::AssignVariableID(const ParameterList* parameters, int parameterID, int field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::GlobalVariable, ParameterType::LocalVariable);
    // The integer value holds the variable's ID here, for global and local variables alike.
    return parameter ? parameter->intValue : field;
}

std::shared_ptr<GVar> Action::AssignVariable(const ParameterList* parameters, int parameterID,
                                             std::shared_ptr<GVar> field)
{
    // No type is asked for here, so once a parameter is found the field is no longer used,
    // whatever GetVariable returns.
    const std::shared_ptr<ActionParameter> parameter = GetParameterWithID(parameters, parameterID);
    return parameter ? parameter->GetVariable() : field;
}

Ref<Variables> Action::AssignVariablesComponent(const ParameterList* parameters, int parameterID, Ref<Variables> field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::ComponentVariable);
    // A fitting parameter replaces the field even when its own reference is empty.
    return parameter ? parameter->variables : field;
}

int Action::AssignInvItemID(const ParameterList* parameters, int parameterID, int field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::InventoryItem);
    return parameter ? parameter->intValue : field;
}

int Action::AssignDocumentID(const ParameterList* parameters, int parameterID, int field)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::Document);
    return parameter ? parameter->intValue : field;
}

Action::ObjectValue Action::ParameterObject(const ParameterList* parameters, int parameterID)
{
    const auto parameter = OfType(parameters, parameterID, ParameterType::EngineObject);
    if (!parameter)
        return {};
    // True marks the parameter as found, so that an empty object in it can be told from no
    // parameter at all.
    return {true, parameter->objectValue};
}

void Action::WarnCannotConvert(Ref<Object> object, std::string_view typeName)
{
    OvixDebug::LogWarning("Cannot convert " + object->Name() + " to type '" + std::string(typeName) + "'");
}

void Action::WarnMissingComponent(Ref<Object> object, std::string_view typeName)
{
    OvixDebug::LogWarning("No " + std::string(typeName) + " component attached to " + object->Name() + "!", object);
}

namespace
{

Ref<GameObject> ObjectWithConstantID(int constantID)
{
    // 0 stands for no constant ID, so nothing is looked up.
    if (constantID == 0)
        return {};
    const Ref<ConstantID> found = ConstantID::GetComponent(constantID);
    return found ? found->GetGameObject() : Ref<GameObject>{};
}

} // namespace

// Tries the parameter first and the constant ID passed in after it; the source in the result lets
// callers tell these cases from the field.
Action::SceneObjects Action::FindSceneObjects(const ParameterList* parameters, int parameterID, int constantID)
{
    using Source = SceneObjects::Source;
    const std::shared_ptr<ActionParameter> parameter = GetParameterWithID(parameters, parameterID);
    if (parameter && parameter->parameterType == ParameterType::ComponentVariable)
    {
        // A component variable parameter without Variables ends the search, so the constant ID
        // isn't tried.
        if (!parameter->variables)
            return {};
        return {Source::ComponentVariableParameter, {}, parameter->variables->GetGameObject()};
    }
    // Both candidates are handed over: the object that the parameter's integer names as a constant
    // ID, and its direct reference. The ID passed in isn't consulted.
    if (parameter && parameter->parameterType == ParameterType::GameObject)
        return {Source::GameObjectParameter, ObjectWithConstantID(parameter->intValue), parameter->gameObject};

    if (const Ref<GameObject> object = ObjectWithConstantID(constantID))
        return {Source::ConstantID, object, {}};
    return {};
}

Ref<GameObject> Action::AssignFile(const ParameterList* parameters, int parameterID, int constantID,
                                   Ref<GameObject> field)
{
    const SceneObjects found = FindSceneObjects(parameters, parameterID, constantID);
    if (found.source == SceneObjects::Source::Field)
        return field;
    // The object found by ID goes before the direct reference; when both are empty the result is
    // empty and the field isn't used.
    return found.byConstantID ? found.byConstantID : found.parameterObject;
}

Ref<Transform> Action::AssignFile(const ParameterList* parameters, int parameterID, int constantID,
                                  Ref<Transform> field)
{
    const SceneObjects found = FindSceneObjects(parameters, parameterID, constantID);
    if (found.byConstantID)
        return found.byConstantID->GetTransform();
    // Only this member falls back on the field when the parameter's constant ID finds nothing.
    if (found.source == SceneObjects::Source::Field ||
        (found.source == SceneObjects::Source::GameObjectParameter && field))
        return field;
    // Reached with a component variable parameter, or with a GameObject parameter when the field
    // is empty.
    return found.parameterObject ? found.parameterObject->GetTransform() : Ref<Transform>{};
}

Ref<GameObject> Action::AssignFile(int constantID, Ref<GameObject> field)
{
    const Ref<GameObject> object = ObjectWithConstantID(constantID);
    return object ? object : field;
}

Ref<Transform> Action::AssignFile(int constantID, Ref<Transform> field)
{
    const Ref<GameObject> object = ObjectWithConstantID(constantID);
    return object ? object->GetTransform() : field;
}

Ref<Player> Action::AssignPlayer(int playerID, const ParameterList* parameters, int playerParameterID)
{
    // The parameter must be applied first, as the checks below go by the final ID.
    playerID = AssignInteger(parameters, playerParameterID, playerID);

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Unless switching is allowed the ID has no effect: asking for player 2 still gives
    // GetPlayer's result, as a negative ID does.
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow || playerID < 0)
        return VaraZirizev::GetPlayer();

    const PlayerPrefab* entry = settings->GetPlayerPrefab(playerID);
    if (!entry)
    {
        OvixDebug::LogWarning("No Player prefab found with ID = " + std::to_string(playerID));
        return {};
    }
    // The prefab entry only confirms the ID; the player returned is an existing object with that
    // id, so a known ID without such an object gives an empty reference and no warning.
    for (const Ref<Player>& player : Engine::FindObjectsOfType<Player>())
        if (player->id == entry->ID)
            return player;
    return {};
}

bool Action::BelongsTo(Ref<ActionListAsset> asset, const ActionList* runningList) const
{
    if (!asset)
        return false;
    if (IndexOf(asset->actions, this) >= 0)
        return true;
    // A list run from an asset may hold copies of its actions, which IndexOf can't match by
    // identity, so the running list's source is compared instead. The cast gives null for another
    // kind of list or for no list.
    const auto* copy = dynamic_cast<const RuntimeActionList*>(runningList);
    return copy && copy->assetSource == asset;
}

Ref<Char> Action::AssignCharacter(const ParameterList* parameters, bool isPlayer, int playerID, int playerParameterID,
                                  int parameterID, int constantID, Ref<Char> field)
{
    // For the player the object parameter, the constant ID and the field aren't looked at.
    if (isPlayer)
        return AssignPlayer(playerID, parameters, playerParameterID).As<Char>();
    return AssignFile<Char>(parameters, parameterID, constantID, field);
}

void ActionEnd::Describe(TypeBuilder<ActionEnd>& type)
{
    type.Field("resultAction", &ActionEnd::resultAction)
        .Field("skipAction", &ActionEnd::skipAction)
        .Field("skipActionActual", &ActionEnd::skipActionActual)
        .Field("linkedCutscene", &ActionEnd::linkedCutscene)
        .Field("linkedAsset", &ActionEnd::linkedAsset);
}

void Action::Describe(TypeBuilder<Action>& type)
{
    type.Field("id", &Action::id)
        .Field("category", &Action::category)
        .Field("title", &Action::title)
        .Field("description", &Action::description)
        .Field("isDisplayed", &Action::isDisplayed)
        .Field("showComment", &Action::showComment)
        .Field("comment", &Action::comment)
        .Field("numSockets", &Action::numSockets)
        .Field("willWait", &Action::willWait)
        .Field("isRunning", &Action::isRunning)
        .Field("lastResult", &Action::lastResult)
        .Field("endAction", &Action::endAction)
        .Field("skipAction", &Action::skipAction)
        .Field("skipActionActual", &Action::skipActionActual)
        .Field("linkedCutscene", &Action::linkedCutscene)
        .Field("linkedAsset", &Action::linkedAsset)
        .Field("isEnabled", &Action::isEnabled)
        .Field("isAssetFile", &Action::isAssetFile)
        .Field("isMarked", &Action::isMarked)
        .Field("isBreakPoint", &Action::isBreakPoint);
}
ENGINE_REGISTER(Action);

} // namespace Ovix
