/*
 * Holds one typed variable: typed setters store its value and raise a change event when it
 * differs, and GetValue turns it into text, translated if a language is asked for. Translations
 * sit in a runtime cache, filled on demand, where language 1 is entry 0 and language 0 means the
 * original text. PopUp labels come from the variable itself, or from a shared set when popUpID is
 * 1 or more. Download and Upload connect a linked value to its outside source through events or
 * the stored options. Events need the variable to be owned by a shared_ptr.
 */
#include "framework/core/GVar.h"

#include "framework/core/EventManager.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/PopUpLabelData.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"
#include "framework/core/VariablesManager.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Null when there is no variables manager, so callers test the result before using it.
const PopUpLabelData* SharedLabels(int popUpID)
{
    const Ref<VariablesManager> manager = VaraZirizev::GetVariablesManager();
    return manager ? manager->GetPopUpLabelData(popUpID) : nullptr;
}

// Numbers, booleans and vectors never take translations, whatever canTranslate says.
bool TakesTranslationsFrom(const GVar& variable)
{
    return (variable.type == VariableType::String || variable.type == VariableType::PopUp) && variable.canTranslate;
}

/// The first ID from `first` on that no element equals, walking the elements in their order.
int FirstFreeID(const std::vector<int>& idArray, int first)
{
    int candidate = first;
    for (const int id : idArray)
        if (id == candidate)
            ++candidate;
    return candidate;
}

// Joins with the same separator that GetPopUpForIndex splits on, so a label's position survives
// the round trip.
std::string PopUpsString(const std::vector<std::string>& labels)
{
    return Text::Join(labels, GVar::popUpSeparator);
}

} // namespace

// The label counts from one and the ID from zero: for IDs 0, 1, 3 the new variable gets ID 2 and
// the label "Variable 3".
GVar::GVar(const std::vector<int>& idArray)
    : label("Variable " + Text::FromInt(FirstFreeID(idArray, 0) + 1)), id(FirstFreeID(idArray, 0))
{}

// The backups start from the source's current values, not from its own backups. The translation
// cache is not copied, so the copy builds its own when first asked. Copying the shared_from_this
// base does not share ownership: the copy raises events only once a shared_ptr of its own holds
// it.
GVar::GVar(const GVar& assetVar)
    : std::enable_shared_from_this<GVar>(assetVar), label(assetVar.label), id(assetVar.id), type(assetVar.type),
      val(assetVar.val), floatVal(assetVar.floatVal), textVal(assetVar.textVal), popUps(assetVar.popUps),
      vector3Val(assetVar.vector3Val), link(assetVar.link), fsmVarName(assetVar.fsmVarName),
      updateLinkOnStart(assetVar.updateLinkOnStart), canTranslate(assetVar.canTranslate), popUpID(assetVar.popUpID),
      textValLineID(assetVar.textValLineID), popUpsLineID(assetVar.popUpsLineID), backupFloatVal(assetVar.floatVal),
      backupVal(assetVar.val)
{}

void GVar::AnnounceChange()
{
    // Locking yields null for a variable that no shared_ptr owns, which then changes silently.
    // Otherwise the lock keeps it alive while handlers run.
    const std::shared_ptr<GVar> self = weak_from_this().lock();
    if (!self)
        return;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnVariableChange(self);
}

void GVar::SetIntegerValue(int value)
{
    // A PopUp value is an index, so it is clamped to the labels: with three labels, 7 becomes 2
    // and -4 becomes 0. With no labels the upper bound is -1, and the outer max still gives 0.
    if (type == VariableType::PopUp)
        value = std::max(0, std::min(value, GetNumPopUpValues() - 1));

    const int previous = val;
    val = value;
    if (val != previous)
        AnnounceChange();
}

void GVar::SetBooleanValue(bool value)
{
    const int previous = val;
    val = value ? 1 : 0;
    if (val != previous)
        AnnounceChange();
}

void GVar::SetFloatValue(float value)
{
    // The new value is stored even when it is too close to the old one to be announced.
    const float previous = floatVal;
    floatVal = value;
    if (!Math::Approximately(previous, floatVal))
        AnnounceChange();
}

void GVar::SetTextValue(std::string value)
{
    if (value == textVal)
        return;
    textVal = std::move(value);
    AnnounceChange();
}

void GVar::SetVector3Value(Vector3 value)
{
    const Vector3 previous = vector3Val;
    vector3Val = value;
    if (!Math::Approximately(previous, vector3Val))
        AnnounceChange();
}

void GVar::SetStringValue(std::string newValue, int newLineID)
{
    SetTextValue(std::move(newValue));
    // A negative line ID, or a type other than String, changes the text alone and leaves the line
    // ID and cache as they were.
    if (type == VariableType::String && newLineID >= 0)
    {
        textValLineID = newLineID;
        CreateRuntimeTranslations();
    }
}

// Covers only val and floatVal; text and vector values have no backup.
void GVar::BackupValue()
{
    backupVal = val;
    backupFloatVal = floatVal;
}

// Writes the fields directly, so no change event is raised.
void GVar::RestoreBackupValue()
{
    val = backupVal;
    floatVal = backupFloatVal;
}

void GVar::CopyFromVariable(const std::shared_ptr<GVar>& oldVar, VariableLocation oldLocation)
{
    if (!oldVar)
        return;
    // Handlers of a linked global may refresh its value here, so this comes before anything is
    // read from it.
    if (oldLocation == VariableLocation::Global)
        oldVar->Download(VariableLocation::Global);

    const bool takeTranslations = TakesTranslationsFrom(*oldVar);
    switch (type)
    {
    case VariableType::String:
        // A PopUp's cache holds every label of a language; a String wants only the chosen one.
        textVal = oldVar->GetValue(0);
        // A String source hands over its cache whole. From a PopUp source with val 1 and two
        // cached languages, the result is two entries, each the second label in its language.
        runtimeTranslations.clear();
        if (takeTranslations && oldVar->type == VariableType::String)
            runtimeTranslations = oldVar->runtimeTranslations;
        else if (takeTranslations)
            for (int language = 1; language <= static_cast<int>(oldVar->runtimeTranslations.size()); ++language)
                runtimeTranslations.push_back(oldVar->GetPopUpForIndex(oldVar->val, language));
        return;

    case VariableType::Vector3: SetVector3Value(oldVar->vector3Val); return;

    case VariableType::Float:
        switch (oldVar->type)
        {
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp: SetFloatValue(static_cast<float>(oldVar->val)); return;
        // Text that does not parse as a number counts as 0.
        case VariableType::String: SetFloatValue(Text::ParseFloat(oldVar->textVal).value_or(0.0f)); return;
        case VariableType::Float:
        case VariableType::Vector3: SetFloatValue(oldVar->floatVal); return;
        }
        return;

    case VariableType::Boolean:
    case VariableType::Integer:
    case VariableType::PopUp:
    {
        // Boolean, Integer, PopUp and Vector3 sources give their val as it stands; String and
        // Float sources go through a float first.
        int value = oldVar->val;
        if (oldVar->type == VariableType::String)
            value = Math::TruncateToInt(Text::ParseFloat(oldVar->textVal).value_or(0.0f));
        else if (oldVar->type == VariableType::Float)
            value = Math::TruncateToInt(oldVar->floatVal);

        // A String's cache would replace a PopUp's own label translations; the PopUp keeps its labels'.
        if (type == VariableType::PopUp && takeTranslations && oldVar->type == VariableType::PopUp)
            runtimeTranslations = oldVar->runtimeTranslations;
        else if (type != VariableType::PopUp)
            runtimeTranslations.clear();
        // Going through the setter clamps a PopUp index to this variable's own label count, not
        // the source's.
        SetIntegerValue(value);
        return;
    }
    }
}

std::string GVar::GetValue(int languageNumber)
{
    // Language 0 skips the cache below, so an untranslatable variable always gives its original
    // text.
    if (!canTranslate)
        languageNumber = 0;

    switch (type)
    {
    case VariableType::Boolean: return val == 1 ? "True" : "False";
    case VariableType::Integer: return Text::FromInt(val);
    case VariableType::String:
        if (languageNumber > 0)
        {
            if (runtimeTranslations.empty())
                CreateRuntimeTranslations();
            // A language beyond the cache falls through to the original text: with two entries,
            // language 3 gives textVal.
            if (static_cast<int>(runtimeTranslations.size()) >= languageNumber)
                return runtimeTranslations[languageNumber - 1];
        }
        return textVal;
    case VariableType::Float: return Text::FromFloat(floatVal);
    case VariableType::PopUp: return GetPopUpForIndex(val, languageNumber);
    case VariableType::Vector3:
        return "(" + Text::FromFloat(vector3Val.x) + ", " + Text::FromFloat(vector3Val.y) + ", " +
               Text::FromFloat(vector3Val.z) + ")";
    }
    return {};
}

std::string GVar::GetPopUpForIndex(int index, int language)
{
    if (index < 0)
        return {};

    if (language > 0)
    {
        if (runtimeTranslations.empty())
            CreateRuntimeTranslations();
        if (static_cast<int>(runtimeTranslations.size()) >= language)
        {
            // Each entry holds all the labels of one language. Once an entry exists, an index past
            // its labels gives an empty string, not the original label.
            const auto parts = Text::Split(runtimeTranslations[language - 1], popUpSeparator);
            return index < static_cast<int>(parts.size()) ? std::string(parts[index]) : std::string();
        }
    }

    // Below 1, popUpID means the variable uses its own labels.
    if (popUpID < 1)
        return index < static_cast<int>(popUps.size()) ? popUps[index] : std::string();
    const PopUpLabelData* shared = SharedLabels(popUpID);
    return shared ? shared->GetValue(index) : std::string();
}

std::string GVar::GetPopUpsString() const
{
    if (popUpID < 1)
        return PopUpsString(popUps);
    const PopUpLabelData* shared = SharedLabels(popUpID);
    return shared ? shared->GetPopUpsString() : std::string();
}

// A shared set that cannot be found counts as zero labels, which makes SetIntegerValue settle on
// 0.
int GVar::GetNumPopUpValues() const
{
    if (popUpID < 1)
        return static_cast<int>(popUps.size());
    const PopUpLabelData* shared = SharedLabels(popUpID);
    return shared ? shared->Length() : 0;
}

void GVar::CreateRuntimeTranslations()
{
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    if (!languages)
        return;

    // Clearing comes before the check, so a variable that no longer translates also drops its old
    // entries.
    runtimeTranslations.clear();
    if (!HasTranslations())
        return;

    // The line depends on who owns the text: a String uses textValLineID, a PopUp with its own
    // labels popUpsLineID, and one with shared labels the set's line, or -1 if that set is missing
    // or untranslatable.
    int lineID = textValLineID;
    if (type == VariableType::PopUp && popUpID < 1)
        lineID = popUpsLineID;
    else if (type == VariableType::PopUp)
    {
        const PopUpLabelData* shared = SharedLabels(popUpID);
        lineID = shared && shared->CanTranslate() ? shared->LineID() : -1;
    }

    // Without a result the cache stays empty, and the next translated read tries again.
    if (auto translations = languages->GetTranslations(lineID))
        runtimeTranslations = std::move(*translations);
}

bool GVar::HasTranslations() const
{
    return TakesTranslationsFrom(*this);
}

void GVar::Download(VariableLocation location, Ref<Variables> variables)
{
    if (location == VariableLocation::Local)
        return;
    // The state-machine package is never present, so its links never act.
    if (link != VarLink::CustomScript)
        return;

    // The value itself is not touched here; the event passes the variable to its handlers. The
    // Variables component goes along only for a Component location, and is null for a global.
    const std::shared_ptr<GVar> self = weak_from_this().lock();
    const Ref<EventManager> eventManager = VaraZirizev::GetEventManager();
    if (self && eventManager)
        eventManager->Call_OnDownloadVariable(self, location == VariableLocation::Component ? variables : nullptr);
}

void GVar::Upload(VariableLocation location, Ref<Variables> variables)
{
    if (location == VariableLocation::Local)
        return;

    if (link == VarLink::CustomScript)
    {
        const std::shared_ptr<GVar> self = weak_from_this().lock();
        const Ref<EventManager> eventManager = VaraZirizev::GetEventManager();
        if (self && eventManager)
            eventManager->Call_OnUploadVariable(self, location == VariableLocation::Component ? variables : nullptr);
    }
    else if (link == VarLink::OptionsData)
        GlobalVariables::StoreOptionsLinked();
}

bool GVar::IsGlobalVariable() const
{
    const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables();
    if (!runtimeVariables)
        return false;
    // Compares addresses, not IDs, so a copy of a global variable does not count as global.
    return std::any_of(runtimeVariables->globalVars.begin(), runtimeVariables->globalVars.end(),
                       [this](const std::shared_ptr<GVar>& global) { return global.get() == this; });
}

// A PopUp offers all its labels as one joined string, so they are translated as a single line.
std::string GVar::GetTranslatableString(int) const
{
    if (type == VariableType::String)
        return textVal;
    if (type == VariableType::PopUp)
        return GetPopUpsString();
    return {};
}

int GVar::GetTranslationID(int) const
{
    return type == VariableType::String ? textValLineID : popUpsLineID;
}

Ovix_TextType GVar::GetTranslationType(int) const
{
    return Ovix_TextType::Variable;
}

void GVar::Describe(TypeBuilder<GVar>& type)
{
    // The translation cache is left out, since it can be rebuilt from the line IDs registered
    // here.
    type.Field("label", &GVar::label)
        .Field("id", &GVar::id)
        .Field("type", &GVar::type)
        .Field("val", &GVar::val)
        .Field("floatVal", &GVar::floatVal)
        .Field("textVal", &GVar::textVal)
        .Field("popUps", &GVar::popUps)
        .Field("vector3Val", &GVar::vector3Val)
        .Field("link", &GVar::link)
        .Field("fsmVarName", &GVar::fsmVarName)
        .Field("updateLinkOnStart", &GVar::updateLinkOnStart)
        .Field("canTranslate", &GVar::canTranslate)
        .Field("popUpID", &GVar::popUpID)
        .Field("textValLineID", &GVar::textValLineID)
        .Field("popUpsLineID", &GVar::popUpsLineID)
        .Field("backupFloatVal", &GVar::backupFloatVal)
        .Field("backupVal", &GVar::backupVal);
}

} // namespace Ovix
