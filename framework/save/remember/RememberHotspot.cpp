/*
 * Writes and restores a hotspot's state, and applies startState as long as no save has been
 * loaded. The button states travel as one text, built by ButtonStatesToString and taken apart by
 * StringToButtonStates; the two must agree on the order of the sections and on the conditions
 * under which a group of buttons counts. loadedData links LoadData to Awake, so that a start state
 * does not override a loaded one.
 */
#include "framework/save/remember/RememberHotspot.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/save/remember/HotspotData.h"

namespace Ovix
{

namespace
{

constexpr std::string_view sectionSeparator = "|";
constexpr std::string_view buttonSeparator = ",";

/// The look button is kept only where the interaction method offers it: under context-sensitive interaction, or
/// without settings.
bool LookIsSaved()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return !settings || settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive;
}

std::string ButtonSection(bool provided, const std::vector<std::shared_ptr<Button>>& buttons)
{
    // The "0" holds the section's place, so the inventory section stays third even when there are
    // no use buttons.
    if (!provided || buttons.empty())
        return "0";
    std::string section;
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        if (i > 0)
            section += buttonSeparator;
        // A null button still takes a place; without it the buttons after it would get their
        // neighbours' values on load.
        section += buttons[i] ? RememberHotspot::GetButtonDisabledValue(*buttons[i]) : "0";
    }
    return section;
}

void ApplyButtonSection(Hotspot& hotspot, const std::vector<std::shared_ptr<Button>>& buttons, std::string_view section)
{
    const std::vector<std::string_view> values = Text::Split(section, buttonSeparator);
    // The values "1,0,1" on two buttons enable the first and disable the second, and the third
    // value is dropped. Buttons past the end of the text keep their state.
    const std::size_t count = std::min(values.size(), buttons.size());
    for (std::size_t i = 0; i < count; ++i)
        hotspot.SetButtonState(buttons[i], !RememberHotspot::SetButtonDisabledValue(values[i]));
}

void PlaceOnLayer(GameObject& object, bool isOn)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    // A negative number means that no layer has this name, and the object then stays on the layer
    // it is on.
    const int layer = Engine::Layers::NameToLayer(isOn ? settings->hotspotLayer : settings->deactivatedLayer);
    if (layer >= 0)
        object.SetLayer(layer);
}

} // namespace

void RememberHotspot::Awake()
{
    const Ref<Hotspot> hotspot = OwnHotspot();
    // The start state also needs the settings to exist, this component to be enabled and its
    // object to be active in the hierarchy.
    if (loadedData || !hotspot || !VaraZirizev::GetSettingsManager() || !Enabled() ||
        !GetGameObject()->ActiveInHierarchy())
        return;
    SwitchHotspot(*hotspot, startState == Ovix_OnOff::On);
}

std::string RememberHotspot::SaveData()
{
    HotspotData data;
    if (const Ref<Hotspot> hotspot = OwnHotspot())
    {
        data.isOn = hotspot->IsOn();
        data.buttonStates = ButtonStatesToString(*hotspot);
        data.hotspotName = hotspot->GetName(0);
        data.displayLineID = hotspot->displayLineID;
    }
    return WriteRecord(data);
}

void RememberHotspot::LoadData(const std::string& stringData)
{
    const std::optional<HotspotData> data = ReadRecord<HotspotData>(stringData);
    if (!data)
        return;

    // Done apart from the hotspot, so the object changes layer even when it has no Hotspot
    // component.
    PlaceOnLayer(*GetGameObject(), data->isOn);
    if (const Ref<Hotspot> hotspot = OwnHotspot())
    {
        SwitchHotspot(*hotspot, data->isOn);
        StringToButtonStates(*hotspot, data->buttonStates);
        // An empty saved name leaves both the present name and its line ID alone.
        if (!data->hotspotName.empty())
            hotspot->SetName(data->hotspotName, data->displayLineID);
        hotspot->ResetMainIcon();
    }
    // Not reached when the record could not be read, so a later Awake can still apply startState.
    loadedData = true;
}

std::string RememberHotspot::ButtonStatesToString(const Hotspot& hotspot)
{
    // An enabled look button, two use buttons of which the second is disabled, and no inventory
    // interaction give "1|1,0|0".
    std::string look = "0";
    if (LookIsSaved() && hotspot.provideLookInteraction && hotspot.lookButton)
        look = GetButtonDisabledValue(*hotspot.lookButton);
    return look + std::string(sectionSeparator) + ButtonSection(hotspot.provideUseInteraction, hotspot.useButtons) +
           std::string(sectionSeparator) + ButtonSection(hotspot.provideInvInteraction, hotspot.invButtons);
}

void RememberHotspot::StringToButtonStates(Hotspot& hotspot, std::string_view stateString)
{
    // No text means no recorded states, so the buttons stay as they are. Returning here also lets
    // the look section be read below without a check on the number of sections.
    if (stateString.empty())
        return;
    const std::vector<std::string_view> sections = Text::Split(stateString, sectionSeparator);

    if (LookIsSaved() && hotspot.provideLookInteraction && hotspot.lookButton)
        hotspot.SetButtonState(hotspot.lookButton, sections[0] == "1");
    // A text with fewer sections leaves the groups it does not reach untouched.
    if (hotspot.provideUseInteraction && !hotspot.useButtons.empty() && sections.size() >= 2)
        ApplyButtonSection(hotspot, hotspot.useButtons, sections[1]);
    if (hotspot.provideInvInteraction && !hotspot.invButtons.empty() && sections.size() >= 3)
        ApplyButtonSection(hotspot, hotspot.invButtons, sections[2]);
}

void RememberHotspot::SwitchHotspot(Hotspot& hotspot, bool isOn)
{
    if (isOn)
        hotspot.TurnOn();
    else
        hotspot.TurnOff();
}

std::string RememberHotspot::GetButtonDisabledValue(const Button& button)
{
    return button.isDisabled ? "0" : "1";
}

bool RememberHotspot::SetButtonDisabledValue(std::string_view text)
{
    return text != "1";
}

Ref<Hotspot> RememberHotspot::OwnHotspot()
{
    if (!ownHotspot)
        ownHotspot = GetGameObject()->GetComponent<Hotspot>();
    return ownHotspot;
}

void RememberHotspot::Describe(TypeBuilder<RememberHotspot>& type)
{
    type.Base<Remember>().Field("startState", &RememberHotspot::startState);
}
ENGINE_REGISTER(RememberHotspot);

} // namespace Ovix
