#pragma once

#include "framework/actionlists/Action.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class GVar;
class Variables;

/// The kinds of value a list parameter holds. The integer-based ones keep their value in intValue.
enum class ParameterType
{
    GameObject = 0,
    InventoryItem = 1,
    GlobalVariable = 2,
    LocalVariable = 3,
    String = 4,
    Float = 5,
    Integer = 6,
    Boolean = 7,
    EngineObject = 8,
    Vector3 = 9,
    Document = 10,
    ComponentVariable = 11,
};

/// How a GameObject value is passed into an asset: the object alone, or the object with its constant ID.
enum class GameObjectParameterReferences
{
    ReferencePrefab = 0,
    ReferenceSceneInstance = 1,
};

/// One typed parameter of a list or an asset. Actions bind fields to its ID and take its value when they run, so that
/// one script serves many objects, items or values. Shared: a list, the asset it runs and the actions read the same
/// record.
class ActionParameter
{
public:
    std::string label;
    std::string description;
    int ID = 0;
    ParameterType parameterType = ParameterType::GameObject;
    /// Constant ID (GameObject), item ID, variable ID, integer, boolean (1 true), document ID, or the variable's ID
    /// within its component (ComponentVariable).
    int intValue = -1;
    float floatValue = 0;
    std::string stringValue;
    Ref<GameObject> gameObject;
    Ref<Object> objectValue;
    Vector3 vector3Value{};
    GameObjectParameterReferences gameObjectParameterReferences = GameObjectParameterReferences::ReferencePrefab;
    Ref<Variables> variables;

    ActionParameter() = default;
    /// A new parameter: the first ID that none of `takenIDs`, walked in order, equals; labelled after it.
    static std::shared_ptr<ActionParameter> New(const std::vector<int>& takenIDs);
    /// Labelled "Parameter <ID + 1>".
    static std::shared_ptr<ActionParameter> WithID(int id);
    /// Label, description, ID and type; the values and the references setting too with `alsoCopyValues`.
    static std::shared_ptr<ActionParameter> CopyOf(const ActionParameter& other, bool alsoCopyValues);

    /// Clears every value but the float.
    void Reset();
    bool IsIntegerBased() const;
    static bool IsIntegerBased(ParameterType type);
    /// Every value field and the references setting; not label, ID or type.
    void CopyValues(const ActionParameter& other);

    // Each sets one kind of value and clears the others (see each for what stays).
    void SetValue(int value);
    void SetValue(float value);
    /// Tokens are expanded first. The float stays.
    void SetValue(std::string_view value);
    /// The float stays.
    void SetValue(Vector3 value);
    void SetValue(Ref<GameObject> value);
    void SetValue(Ref<Object> value);
    void SetValue(Ref<GameObject> value, int constantID);
    void SetValue(Ref<Variables> value, int variableID);

    /// The variable that a variable parameter names, synchronised first; none for the other types.
    std::shared_ptr<GVar> GetVariable() const;
    /// Text for display, in the current language.
    std::string GetLabel() const;
    std::string GetValueAsString() const;

    /// The value as saved text. Numbers are locale-free; free text, names and vectors are save-escaped.
    std::string GetSaveData() const;
    /// Lenient: what does not parse restores as nothing.
    void LoadData(std::string_view text);

    static void Describe(TypeBuilder<ActionParameter>& type);
};

} // namespace Ovix
