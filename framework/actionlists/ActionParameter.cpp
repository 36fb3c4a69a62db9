/*
 * Holds one value of a switchable kind for an action list, with a field for each way of storing
 * it, and turns it into a label, plain text or saved text and back. parameterType decides which
 * field counts: the readers and LoadData switch on it, while the setters write their field without
 * looking at the type or changing it. The setters also empty the other references, the text and
 * the vector, so a value of an earlier kind does not linger there. GetSaveData and LoadData are a
 * pair, and a change to the text of one kind must be made in both. The type must be set before
 * LoadData runs, since the saved text does not name it.
 */
#include "framework/actionlists/ActionParameter.h"

#include "framework/characters/Char.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/save/Options.h"

#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"

#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"

namespace Ovix
{

namespace
{

// IDs count from 0 and labels from 1, so ID 0 reads "Parameter 1".
std::string DefaultLabel(int id)
{
    return "Parameter " + Text::FromInt(id + 1);
}

/// The constant ID of the object's first ConstantID, or 0.
int ConstantIDOf(Ref<GameObject> object)
{
    if (!object)
        return 0;
    const Ref<ConstantID> id = object->GetComponent<ConstantID>();
    return id ? id->GetConstantID() : 0;
}

} // namespace

std::shared_ptr<ActionParameter> ActionParameter::New(const std::vector<int>& takenIDs)
{
    int id = 0;
    // A single pass that moves on each time the candidate is met, so the IDs are expected in
    // ascending order: {0, 1, 3} steps to 1, then to 2, passes over 3 and gives 2. An empty list
    // gives 0.
    for (const int taken : takenIDs)
        if (taken == id)
            ++id;
    return WithID(id);
}

std::shared_ptr<ActionParameter> ActionParameter::WithID(int id)
{
    auto parameter = std::make_shared<ActionParameter>();
    parameter->ID = id;
    parameter->label = DefaultLabel(id);
    return parameter;
}

std::shared_ptr<ActionParameter> ActionParameter::CopyOf(const ActionParameter& other, bool alsoCopyValues)
{
    // Without the values, the copy keeps the member defaults, such as -1 in intValue and empty
    // references, until a setter or LoadData fills it.
    auto parameter = std::make_shared<ActionParameter>();
    parameter->label = other.label;
    parameter->description = other.description;
    parameter->ID = other.ID;
    parameter->parameterType = other.parameterType;
    if (alsoCopyValues)
        parameter->CopyValues(other);
    return parameter;
}

void ActionParameter::Reset()
{
    // Back to the -1 that a new parameter starts with; 0 would already be a value, such as false
    // for a Boolean.
    intValue = -1;
    gameObject = {};
    objectValue = {};
    stringValue.clear();
    vector3Value = Vector3{};
    gameObjectParameterReferences = GameObjectParameterReferences::ReferencePrefab;
    variables = {};
}

bool ActionParameter::IsIntegerBased() const
{
    return IsIntegerBased(parameterType);
}

bool ActionParameter::IsIntegerBased(ParameterType type)
{
    // A GameObject counts because its constant ID is kept in intValue beside the reference.
    // String, Float, EngineObject and Vector3 fall to the default, as would a new type until it is
    // listed here.
    switch (type)
    {
    case ParameterType::GameObject:
    case ParameterType::InventoryItem:
    case ParameterType::GlobalVariable:
    case ParameterType::LocalVariable:
    case ParameterType::Integer:
    case ParameterType::Boolean:
    case ParameterType::Document:
    case ParameterType::ComponentVariable: return true;
    default: return false;
    }
}

// The type stays the target's own, so a target of another parameterType receives the same fields
// but reads a different one of them.
void ActionParameter::CopyValues(const ActionParameter& other)
{
    intValue = other.intValue;
    floatValue = other.floatValue;
    stringValue = other.stringValue;
    gameObject = other.gameObject;
    objectValue = other.objectValue;
    vector3Value = other.vector3Value;
    gameObjectParameterReferences = other.gameObjectParameterReferences;
    variables = other.variables;
}

// Serves the integer-based kinds. A bool argument lands here too: true is promoted to int and
// stored as 1, the form in which a Boolean is kept.
void ActionParameter::SetValue(int value)
{
    intValue = value;
    floatValue = 0;
    stringValue.clear();
    gameObject = {};
    objectValue = {};
    vector3Value = Vector3{};
    variables = {};
}

void ActionParameter::SetValue(float value)
{
    floatValue = value;
    // The number is not rounded into intValue, so an integer-based reader finds the unset -1.
    intValue = -1;
    stringValue.clear();
    gameObject = {};
    objectValue = {};
    vector3Value = Vector3{};
    variables = {};
}

void ActionParameter::SetValue(std::string_view value)
{
    // Expanded once, when the value is set. The stored text is the result, so a later change to
    // what a token stands for does not reach it.
    stringValue = AdvGame::ConvertTokens(std::string(value));
    intValue = -1;
    gameObject = {};
    objectValue = {};
    vector3Value = Vector3{};
    variables = {};
}

void ActionParameter::SetValue(Vector3 value)
{
    vector3Value = value;
    intValue = -1;
    stringValue.clear();
    gameObject = {};
    objectValue = {};
    variables = {};
}

// With no constant ID given, intValue goes back to -1; the overload that takes an ID fills both
// fields.
void ActionParameter::SetValue(Ref<GameObject> value)
{
    gameObject = value;
    intValue = -1;
    floatValue = 0;
    stringValue.clear();
    objectValue = {};
    vector3Value = Vector3{};
    variables = {};
}

// Kept apart from gameObject, which is emptied; the EngineObject branches read it back.
void ActionParameter::SetValue(Ref<Object> value)
{
    objectValue = value;
    intValue = -1;
    floatValue = 0;
    stringValue.clear();
    gameObject = {};
    vector3Value = Vector3{};
    variables = {};
}

// The ID travels with the object so that lookups by intValue find the same one. The caller must
// pass a matching pair, as the ID is not compared with the object's own ConstantID here.
void ActionParameter::SetValue(Ref<GameObject> value, int constantID)
{
    gameObject = value;
    intValue = constantID;
    floatValue = 0;
    stringValue.clear();
    objectValue = {};
    vector3Value = Vector3{};
    variables = {};
}

// The ID counts within this component, so both fields are needed to name the variable: with an
// empty component GetVariable gives null, whatever the ID.
void ActionParameter::SetValue(Ref<Variables> value, int variableID)
{
    variables = value;
    intValue = variableID;
    gameObject = {};
    floatValue = 0;
    stringValue.clear();
    objectValue = {};
    vector3Value = Vector3{};
}

std::shared_ptr<GVar> ActionParameter::GetVariable() const
{
    switch (parameterType)
    {
    case ParameterType::ComponentVariable:
    {
        if (!variables)
            return nullptr;
        std::shared_ptr<GVar> variable = variables->GetVariable(intValue);
        // Brings the value up to date through the component before the variable is handed out. An
        // ID that the component does not know skips this and returns null.
        if (variable)
            variable->Download(VariableLocation::Component, variables);
        return variable;
    }
    case ParameterType::LocalVariable: return LocalVariables::GetVariable(intValue);
    case ParameterType::GlobalVariable: return GlobalVariables::GetVariable(intValue, true);
    default: return nullptr;
    }
}

std::string ActionParameter::GetLabel() const
{
    // What happens to a missing target differs by kind: a variable or document that is not found
    // shows its ID, such as "7", while a missing object or item gives an empty label.
    switch (parameterType)
    {
    case ParameterType::GlobalVariable:
    case ParameterType::LocalVariable:
    case ParameterType::ComponentVariable:
    {
        const std::shared_ptr<GVar> variable = GetVariable();
        return variable ? variable->label : GetValueAsString();
    }
    case ParameterType::Document:
        if (const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager())
            if (const std::shared_ptr<Document> document = manager->GetDocument(intValue))
                return document->GetTitleText(Options::GetLanguage());
        return GetValueAsString();
    case ParameterType::GameObject:
        if (!gameObject)
            return "";
        // The hotspot is tried before the character, so an object with both is labelled by its
        // hotspot. The object's own name is the last resort.
        if (const Ref<Hotspot> hotspot = gameObject->GetComponent<Hotspot>())
            return hotspot->GetName(Options::GetLanguage());
        if (const Ref<Char> character = gameObject->GetComponent<Char>())
            return character->GetName(Options::GetLanguage());
        return gameObject->Name();
    case ParameterType::InventoryItem:
        if (const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager())
            if (const std::shared_ptr<InvItem> item = manager->GetItem(intValue))
                return item->GetLabel(Options::GetLanguage());
        return "";
    default: return GetValueAsString();
    }
}

std::string ActionParameter::GetValueAsString() const
{
    switch (parameterType)
    {
    case ParameterType::GameObject:
    {
        if (!gameObject)
            return "";
        // The ID is preferred to the name; 0 means that the object has none.
        const int id = ConstantIDOf(gameObject);
        return id != 0 ? Text::FromInt(id) : gameObject->Name();
    }
    case ParameterType::String: return stringValue;
    case ParameterType::Float: return Text::FromFloat(floatValue);
    case ParameterType::EngineObject: return objectValue ? objectValue->Name() : "";
    case ParameterType::Vector3:
        return Text::FromFloat(vector3Value.x) + "," + Text::FromFloat(vector3Value.y) + "," +
               Text::FromFloat(vector3Value.z);
    // Covers the integer-based kinds other than GameObject: a true Boolean gives "1" and an unset
    // value "-1".
    default: return Text::FromInt(intValue);
    }
}

std::string ActionParameter::GetSaveData() const
{
    switch (parameterType)
    {
    case ParameterType::GameObject:
    {
        if (!gameObject)
            return "";
        if (const int id = ConstantIDOf(gameObject); id != 0)
            return Text::FromInt(id);
        // GetValueAsString would fall back to the name here, but LoadData parses this text as a
        // number and could not find the object by name. The value is saved as empty, and the
        // warning tells the designer which object needs an ID.
        OvixDebug::LogWarning("Could not save parameter data for '" + gameObject->Name() +
                                  "' as it has no Constant ID number.",
                              gameObject);
        return "";
    }
    case ParameterType::String: return AdvGame::PrepareStringForSaving(stringValue);
    case ParameterType::Float: return Text::FromFloat(floatValue);
    case ParameterType::EngineObject:
        // Escaped like free text: a name may hold the record separators.
        return objectValue ? AdvGame::PrepareStringForSaving(objectValue->Name()) : "";
    // The three numbers are joined with commas first and escaped as a whole, and LoadData undoes
    // this in the reverse order.
    case ParameterType::Vector3: return AdvGame::PrepareStringForSaving(GetValueAsString());
    default: return Text::FromInt(intValue);
    }
}

void ActionParameter::LoadData(std::string_view text)
{
    switch (parameterType)
    {
    case ParameterType::GameObject:
    {
        // Cleared before parsing, so text that is empty, is not a number or names no object that
        // can be found leaves no earlier object behind.
        gameObject = {};
        const std::optional<int> id = Text::ParseInt(text);
        if (!id)
            return;
        if (const Ref<ConstantID> found = ConstantID::GetComponent(*id))
        {
            gameObject = found->GetGameObject();
            // Object lookups prefer intValue, so it must name the object found, not what was there before.
            intValue = *id;
        }
        return;
    }
    case ParameterType::String: stringValue = AdvGame::PrepareStringForLoading(text); return;
    case ParameterType::Float: floatValue = Text::ParseFloat(text).value_or(0.0f); return;
    case ParameterType::EngineObject:
    {
        objectValue = {};
        if (text.empty())
            return;
        const std::string name = AdvGame::PrepareStringForLoading(text);
        // Only the name was saved, so the resource listing is searched for it and the first match
        // is loaded. An asset that is not in the listing leaves objectValue empty.
        for (const std::string& path : Engine::Resources::List<Asset>(""))
            if (Engine::Assets::NameOf(path) == name)
            {
                objectValue = Engine::Assets::Load<Asset>(path);
                return;
            }
        return;
    }
    case ParameterType::Vector3:
    {
        // Empty text keeps the vector as it was, whereas a wrong number of parts sets it to zero.
        if (text.empty())
            return;
        const std::string unescaped = AdvGame::PrepareStringForLoading(text);
        const std::vector<std::string_view> parts = Text::Split(unescaped, ',');
        if (parts.size() != 3)
        {
            vector3Value = Vector3{};
            return;
        }
        // Each part stands alone, and one that does not parse counts as 0: "1,x,3" gives (1, 0,
        // 3).
        vector3Value = Vector3{Text::ParseFloat(parts[0]).value_or(0.0f), Text::ParseFloat(parts[1]).value_or(0.0f),
                               Text::ParseFloat(parts[2]).value_or(0.0f)};
        return;
    }
    // Empty or malformed text gives 0, not the -1 of a new parameter.
    default: intValue = Text::ParseInt(text).value_or(0); return;
    }
}

void ActionParameter::Describe(TypeBuilder<ActionParameter>& type)
{
    // The names are literals, so renaming a member leaves its described name as it was. A new
    // value field belongs here and in CopyValues as well.
    type.Field("label", &ActionParameter::label)
        .Field("description", &ActionParameter::description)
        .Field("ID", &ActionParameter::ID)
        .Field("parameterType", &ActionParameter::parameterType)
        .Field("intValue", &ActionParameter::intValue)
        .Field("floatValue", &ActionParameter::floatValue)
        .Field("stringValue", &ActionParameter::stringValue)
        .Field("gameObject", &ActionParameter::gameObject)
        .Field("objectValue", &ActionParameter::objectValue)
        .Field("vector3Value", &ActionParameter::vector3Value)
        .Field("gameObjectParameterReferences", &ActionParameter::gameObjectParameterReferences)
        .Field("variables", &ActionParameter::variables);
}

} // namespace Ovix
