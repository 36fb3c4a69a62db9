/*
 * Keeps numbered scene objects findable and converts lists of values to and from saved text.
 * Components register with the state handler when enabled or started and unregister when disabled.
 * Look-ups go through that handler's registry, and a change of number is passed on to the
 * registries that hold the component. The array functions split saved text at "|" and parse it
 * part by part.
 */
#include "framework/core/ConstantID.h"

#include "framework/core/AdvGame.h"
#include "framework/core/ConstantIDManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

// All or nothing: one part that fails to parse discards the values already read, so a caller never
// gets a shortened list.
template <class T, class Parse>
std::optional<std::vector<T>> ParseParts(std::string_view text, Parse parse)
{
    if (text.empty())
        return std::nullopt;
    std::vector<T> values;
    for (std::string_view part : Text::Split(text, '|'))
    {
        const std::optional<T> value = parse(part);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

} // namespace

void ConstantID::SetConstantID(int value)
{
    const int oldID = constantID;
    // The new number is stored before any registry is told, and the old one travels along as an
    // argument because the field no longer holds it.
    constantID = value;
    if (oldID == value)
        return;
    // A registry that is gone leaves a null in its shared cell, and such cells are dropped here.
    // The loop below tests again, since a cell may be emptied while another registry is being
    // told.
    std::erase_if(registries, [](const std::shared_ptr<ConstantIDManager*>& registry) { return !*registry; });
    // A registry may drop this component from the list while being told, so walk a copy.
    const auto holders = registries;
    for (const std::shared_ptr<ConstantIDManager*>& registry : holders)
        if (*registry)
            (*registry)->Renumber(this, oldID);
}

void ConstantID::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<ConstantID>(this));
}

// Repeats the registration for a component that was enabled while no state handler existed. When
// there was one, Register gets the same component a second time.
void ConstantID::Start()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<ConstantID>(this));
}

void ConstantID::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<ConstantID>(this));
}

// The pointer is borrowed from the state handler, so fetch it for each look-up instead of storing
// it.
ConstantIDManager* ConstantID::Registry()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler ? &stateHandler->GetConstantIDManager() : nullptr;
}

Ref<ConstantID> ConstantID::GetComponent(int constantIDValue)
{
    // Unset components all carry 0, so without this test SearchScenes would return an arbitrary
    // one of them.
    if (constantIDValue == 0)
        return {};
    if (ConstantIDManager* registry = Registry())
        return registry->GetConstantID(constantIDValue, true);
    return SearchScenes(constantIDValue);
}

Ref<ConstantID> ConstantID::GetComponent(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises)
{
    ConstantIDManager* registry = Registry();
    return registry ? registry->GetConstantID(constantIDValue, scene, sceneOnlyPrioritises) : Ref<ConstantID>();
}

Ref<ConstantID> ConstantID::SearchScenes(int constantIDValue)
{
    for (const Ref<ConstantID>& component : Engine::FindObjectsOfType<ConstantID>())
        if (component->constantID == constantIDValue)
            return component;
    return {};
}

std::optional<std::vector<int>> ConstantID::StringToIntArray(std::string_view text)
{
    return ParseParts<int>(text, &Text::ParseInt);
}

std::optional<std::vector<float>> ConstantID::StringToFloatArray(std::string_view text)
{
    return ParseParts<float>(text, &Text::ParseFloat);
}

std::optional<std::vector<bool>> ConstantID::StringToBoolArray(std::string_view text)
{
    // This parser never fails, so "True|False|x" reads as true, false, true.
    return ParseParts<bool>(text, [](std::string_view part) { return std::optional<bool>(part != "False"); });
}

std::optional<std::vector<std::string>> ConstantID::StringToStringArray(std::string_view text)
{
    // Parts are restored only after the split, so a separator that un-escaping brings back stays
    // inside its element.
    return ParseParts<std::string>(
        text, [](std::string_view part) { return std::optional<std::string>(AdvGame::PrepareStringForLoading(part)); });
}

std::string ConstantID::SavedForm(std::string_view text)
{
    return AdvGame::PrepareStringForSaving(text);
}

std::string ConstantID::SavedForm(int value)
{
    return Text::FromInt(value);
}

std::string ConstantID::SavedForm(float value)
{
    // The float form never holds a "|" or ":", but the text of every element goes through the same escaping.
    return SavedForm(std::string_view(Text::FromFloat(value)));
}

// A bare char pointer would land in this overload, because pointer to bool is a built-in
// conversion and ranks above the one to string_view. Pass text as a string or a string_view.
std::string ConstantID::SavedForm(bool value)
{
    return Text::FromBool(value);
}

void ConstantID::Describe(TypeBuilder<ConstantID>& type)
{
    type.Field("constantID", &ConstantID::constantID)
        .Field("retainInPrefab", &ConstantID::retainInPrefab)
        .Field("autoManual", &ConstantID::autoManual);
}
ENGINE_REGISTER(ConstantID);

} // namespace Ovix
