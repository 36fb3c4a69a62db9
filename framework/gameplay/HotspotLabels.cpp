/*
 * Builds the text shown for a hotspot: a prefix such as a verb or the selected item's label,
 * joined to the translated name. GetFullLabel ties the parts together, and most of the choice lies
 * in GetLabelPrefix, which depends on the interaction method, the cursor, the selected item and
 * the interaction menu. Managers are looked up on every call and nothing is cached here.
 */
#include "framework/gameplay/Hotspot.h"

#include "framework/core/AdvGame.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

// An empty `hotspotName` falls back to the object's name. Languages of 0 or below return the name
// untranslated; above that, `displayLineID` is the key for the translation, not `lineID`.
std::string Hotspot::GetName(int language) const
{
    std::string name = hotspotName.empty() ? Name() : hotspotName;
    if (language <= 0)
        return name;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetTranslation(name, displayLineID, language, Ovix_TextType::Hotspot) : name;
}

std::string Hotspot::JoinLabel(const std::string& prefix, std::string name, bool lowerCaseName, int language)
{
    // With no prefix the name starts the label and keeps its capitals: "Old Door" alone stays as
    // it is, but after "Use" it becomes "old door".
    if (lowerCaseName && !prefix.empty())
        name = Text::ToLower(name);
    return AdvGame::CombineLanguageString(prefix, name, language, true);
}

std::string Hotspot::GetFullLabel(int language, int cursorID) const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // While dialogue options are shown the label is empty, unless one of the two settings lets the
    // player act during conversations. Missing settings count as not allowing it.
    if (stateHandler && stateHandler->GetGameState() == GameState::DialogOptions &&
        !(settings &&
          (settings->allowInventoryInteractionsDuringConversations || settings->allowGameplayDuringConversations)))
        return {};
    return JoinLabel(GetLabelPrefix(language, cursorID), GetName(language), canBeLowerCase, language);
}

namespace
{

bool ItemIsSelected()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    return inventory && InvInstance::IsValid(inventory->SelectedInstance());
}

} // namespace

std::string Hotspot::ContextSensitivePrefix(int language) const
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors || ItemIsSelected() || !provideUseInteraction || !GetFirstUseButton())
        return {};
    return cursors->GetLabelFromID(GetFirstUseIcon(), language);
}

std::string Hotspot::GetLabelPrefix(int language, int cursorID) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!settings || !cursors)
        return {};
    const Ovix_InteractionMethod method = settings->interactionMethod;

    // Recorded now because `cursorID` may be overwritten below, and the walk prefix applies only
    // when the caller named no cursor.
    const bool givenUnset = cursorID < 0;
    const bool itemSelected = ItemIsSelected();
    // Only exactly −1 asks for the single interaction's icon; another negative value, such as −2,
    // goes straight to the player's selected cursor.
    if (cursorID == -1 && !itemSelected && IsSingleInteraction() && method != Ovix_InteractionMethod::ContextSensitive)
        cursorID = GetFirstUseIcon();
    else if (cursorID < 0)
    {
        const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
        cursorID = cursor ? cursor->GetSelectedCursorID() : -1;
    }

    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    std::string prefix;
    // A selected item's label takes precedence over the verbs, since the switch below runs only
    // without one.
    const std::shared_ptr<InvInstance> selected = inventory ? inventory->SelectedInstanceForLabels() : nullptr;
    if (selected)
        prefix = selected->GetHotspotPrefixLabel(language, true);

    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    const int i = playerInteraction ? playerInteraction->InteractionIndex() : -1;
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    const bool menuIsOn = playerMenus && playerMenus->IsInteractionMenuOn();

    if (!selected && cursors->addHotspotPrefix)
        switch (method)
        {
        case Ovix_InteractionMethod::ContextSensitive: prefix = ContextSensitivePrefix(language); break;
        case Ovix_InteractionMethod::ChooseInteractionThenHotspot:
        case Ovix_InteractionMethod::CustomScript: prefix = cursors->GetLabelFromID(cursorID, language); break;
        case Ovix_InteractionMethod::ChooseHotspotThenInteraction:
            if (settings->SelectInteractionMethod() != SelectInteractions::CyclingMenuAndClickingHotspot)
                prefix = cursors->GetLabelFromID(cursorID, language);
            else if (i >= 0 && menuIsOn)
            {
                // With 3 use buttons, index 1 names `useButtons[1]`, while index 4 goes on to the
                // inventory matches, as the one at 4 − 3 = 1.
                if (i < NumUseButtons())
                    prefix = cursors->GetLabelFromID(useButtons[i]->iconID, language);
                else if (matchingInvInteractionData)
                {
                    const std::shared_ptr<Button> button = GetInvButtonAtInteraction(i, *matchingInvInteractionData);
                    if (const std::shared_ptr<InvInstance> carried =
                            button && inventory ? inventory->GetInstance(button->invID) : nullptr)
                    {
                        // The mode is set before the label is requested, so asking for a label
                        // also changes the instance that the inventory returned.
                        carried->SetSelectItemMode(button->selectItemMode);
                        prefix = carried->GetHotspotPrefixLabel(language, true);
                    }
                }
            }
            else if (IsSingleInteraction())
                prefix = ContextSensitivePrefix(language);
            break;
        }

    // Replaces whatever prefix was found above. A lone use interaction with icon 0 has already
    // turned `cursorID` into 0 and so gets no walk prefix. Context-sensitive mode skips that step
    // and can still hold −1 here, hence the separate test for a use button.
    const bool walkPrefix = givenUnset && cursorID == -1 && !itemSelected && cursors->addWalkPrefix && !menuIsOn &&
                            !(method == Ovix_InteractionMethod::ContextSensitive && GetFirstUseButton());
    return walkPrefix ? cursors->walkPrefix.GetLabel(language) : prefix;
}

} // namespace Ovix
