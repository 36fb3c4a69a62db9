#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class Variables;
enum class Ovix_TextType;

enum class VariableType
{
    Boolean = 0,
    Integer = 1,
    String = 2,
    Float = 3,
    PopUp = 4,
    Vector3 = 5,
};

enum class VariableLocation
{
    Global = 0,
    Local = 1,
    Component = 2,
};

/// What a variable's value is kept in besides itself.
enum class VarLink
{
    None = 0,
    /// A variable of an optional state-machine package, which is never present: the link never acts.
    FsmPackageVariable = 1,
    /// The options of the active profile.
    OptionsData = 2,
    /// Game scripts, through the event hub's download and upload events.
    CustomScript = 3,
};

/// One typed value that scripts, menus and conditions read and write by ID. Global, scene-local and component
/// variables, and item properties, are all of this record. It is shared: hold it by shared pointer, and look it up by
/// ID again after a load, which replaces the lists with new records.
class GVar : public std::enable_shared_from_this<GVar>, public ITranslatable
{
public:
    std::string label;
    int id = 0;
    VariableType type = VariableType::Boolean;
    /// Boolean (1 or 0), Integer, and PopUp (the index of the chosen label).
    int val = 0;
    float floatVal = 0;
    std::string textVal;
    /// The variable's own labels, used while popUpID is below 1.
    std::vector<std::string> popUps;
    Vector3 vector3Val{};
    VarLink link = VarLink::None;
    std::string fsmVarName;
    /// At start-up, take the value from the link (true) or push it there (false).
    bool updateLinkOnStart = false;
    bool canTranslate = true;
    /// A shared label set of the variables manager; 0 or less means the own popUps.
    int popUpID = 0;
    int textValLineID = -1;
    int popUpsLineID = -1;
    float backupFloatVal = 0;
    int backupVal = 0;
    /// Entry k - 1 holds language k. Built while the game runs and never saved.
    std::vector<std::string> runtimeTranslations;

    /// The label separator of the pop-up labels string and its translations.
    static constexpr std::string_view popUpSeparator = "]";

    GVar() = default;
    /// A new variable with the first ID that `idArray` leaves free, labelled "Variable " and that ID plus one.
    explicit GVar(const std::vector<int>& idArray);
    /// A run-time copy of a designer variable: its value becomes the backup, and the translations are not copied.
    GVar(const GVar& assetVar);
    GVar& operator=(const GVar&) = delete;
    ~GVar() override = default;

    // Every setter stores the value, then raises OnVariableChange when it differs from the old one.
    int IntegerValue() const { return val; }
    /// A PopUp value is clamped to its labels; without labels it is 0.
    void SetIntegerValue(int value);
    bool BooleanValue() const { return val == 1; }
    void SetBooleanValue(bool value);
    float FloatValue() const { return floatVal; }
    void SetFloatValue(float value);
    const std::string& TextValue() const { return textVal; }
    /// Keeps the line ID.
    void SetTextValue(std::string value);
    Vector3 Vector3Value() const { return vector3Val; }
    void SetVector3Value(Vector3 value);
    /// Sets the text; for a String variable, a line ID of 0 or more replaces textValLineID and rebuilds the
    /// translations.
    void SetStringValue(std::string newValue, int newLineID);

    /// Covers val and floatVal only.
    void BackupValue();
    void RestoreBackupValue();

    /// Takes another variable's value, converting it to this variable's type.
    void CopyFromVariable(const std::shared_ptr<GVar>& oldVar, VariableLocation oldLocation);

    /// The display text in a language (0 is the untranslated text); the language counts only with canTranslate.
    std::string GetValue(int languageNumber = 0);
    std::string GetPopUpForIndex(int index, int language);
    std::string GetPopUpsString() const;
    int GetNumPopUpValues() const;

    void CreateRuntimeTranslations();
    bool HasTranslations() const;
    const std::vector<std::string>& GetTranslations() const { return runtimeTranslations; }

    /// Refresh the value from its link before use, and push it there after a change. A Component location names the
    /// owning component; the others pass none. Neither acts for the Local location.
    void Download(VariableLocation location, Ref<Variables> variables = {});
    void Upload(VariableLocation location, Ref<Variables> variables = {});

    /// Whether this very record is one of the run-time globals.
    bool IsGlobalVariable() const;

    // Its translatable text: the String's text or the pop-up labels. The index is ignored.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    virtual Ovix_TextType GetTranslationType(int index) const;

    static void Describe(TypeBuilder<GVar>& type);

protected:
    /// Raises OnVariableChange on this record, while it is shared.
    void AnnounceChange();
};

} // namespace Ovix
