/*
 * Tells whether a button differs from a fresh one, copies its settings and builds the label shown
 * for it. The label depends on the hotspot, which reports the kind of interaction this button is
 * to it; that kind decides where the prefix comes from, and the hotspot's name is then joined on.
 */
#include "framework/gameplay/Button.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Interaction.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/interface/CursorManager.h"

namespace Ovix
{

bool Button::IsButtonModified() const
{
    // The item, icon and parameter IDs and selectItemMode do not count as changes. Proximity is
    // compared approximately with 1, its default in the class.
    return interaction || assetFile || customScriptObject || !customScriptFunction.empty() || isDisabled ||
           playerAction != PlayerAction::DoNothing || setProximity || !Math::Approximately(proximity, 1.0f) ||
           faceAfter || isBlocking;
}

void Button::CopyButton(const Button& other)
{
    // The whole object is assigned and the one exception put back afterwards, so a field added to
    // the class later is copied without a change here.
    const SelectItemMode ownMode = selectItemMode;
    *this = other;
    selectItemMode = ownMode;
}

std::string Button::GetFullLabel(const Hotspot* hotspot, const std::shared_ptr<InvInstance>& invInstance,
                                 int language) const
{
    if (!hotspot)
        return {};
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    std::string prefix;
    // The hotspot is given this button's address, so the call must be made on the button the
    // hotspot holds and not on a copy.
    switch (hotspot->GetButtonInteractionType(this))
    {
    case Hotspot::HotspotInteractionType::Examine:
        // Without a cursor manager the prefix stays empty, and the label is still built from the
        // hotspot's name.
        if (cursors)
            prefix = cursors->GetLabelFromID(cursors->lookCursor_ID, language);
        break;
    case Hotspot::HotspotInteractionType::Use:
        if (cursors)
            prefix = cursors->GetLabelFromID(iconID, language);
        break;
    case Hotspot::HotspotInteractionType::Inventory:
        // An inventory label needs the item for its prefix, so without a valid instance the whole
        // label is empty, not just the prefix.
        if (!InvInstance::IsValid(invInstance))
            return {};
        prefix = invInstance->GetHotspotPrefixLabel(language, true);
        break;
    default: return {};
    }
    return Hotspot::JoinLabel(prefix, hotspot->GetName(language), hotspot->canBeLowerCase, language);
}

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Field("interaction", &Button::interaction)
        .Field("assetFile", &Button::assetFile)
        .Field("customScriptObject", &Button::customScriptObject)
        .Field("customScriptFunction", &Button::customScriptFunction)
        .Field("isDisabled", &Button::isDisabled)
        .Field("invID", &Button::invID)
        .Field("iconID", &Button::iconID)
        .Field("selectItemMode", &Button::selectItemMode)
        .Field("playerAction", &Button::playerAction)
        .Field("setProximity", &Button::setProximity)
        .Field("proximity", &Button::proximity)
        .Field("faceAfter", &Button::faceAfter)
        .Field("isBlocking", &Button::isBlocking)
        .Field("parameterID", &Button::parameterID)
        .Field("invParameterID", &Button::invParameterID);
}

} // namespace Ovix
