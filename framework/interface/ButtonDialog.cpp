/*
 * Sets up one conversation option, decides whether it can be shown, and carries an old icon over
 * to the cursor icon. The constructors differ in what they attach: a dialogue option, an action
 * list asset or nothing. The first two take the follow-up action from a flag through ActionFor.
 */
#include "framework/interface/ButtonDialog.h"

#include "engine/render/Texture.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/DialogueOption.h"
#include "framework/core/FreeID.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Conversation.h"

namespace Ovix
{

namespace
{

ConversationAction ActionFor(bool endsConversation)
{
    return endsConversation ? ConversationAction::Stop : ConversationAction::ReturnToConversation;
}

} // namespace

ButtonDialog::ButtonDialog(const std::vector<int>& idArray) : ID(LowestFreeID(idArray, 1)) {}

// In each initialiser the name outside the brackets is the member and the one inside is the
// parameter, so the label is moved from the argument. The asset link keeps its default.
ButtonDialog::ButtonDialog(int value, std::string label, bool startEnabled, Ref<DialogueOption> dialogueOption,
                           bool endsConversation)
    : label(std::move(label)), isOn(startEnabled), conversationAction(ActionFor(endsConversation)), ID(value),
      dialogueOption(dialogueOption)
{}

// The counterpart for an asset: here dialogueOption keeps its default.
ButtonDialog::ButtonDialog(int value, std::string label, bool startEnabled, Ref<ActionListAsset> assetFile,
                           bool endsConversation)
    : label(std::move(label)), isOn(startEnabled), conversationAction(ActionFor(endsConversation)), ID(value),
      assetFile(assetFile)
{}

// Nothing is attached to run, and the conversation action is always Stop.
ButtonDialog::ButtonDialog(int value, std::string label, bool isOn)
    : label(std::move(label)), isOn(isOn), conversationAction(ConversationAction::Stop), ID(value)
{}

bool ButtonDialog::CanShow() const
{
    if (!isOn)
        return false;
    // Without an inventory link isOn alone decides, and the inventory is not consulted.
    if (!linkToInventory)
        return true;
    const Ref<RuntimeInventory> runtimeInventory = VaraZirizev::GetRuntimeInventory();
    // A linked option stays hidden when there is no runtime inventory to ask.
    return runtimeInventory && runtimeInventory->IsCarryingItem(linkedInventoryID);
}

bool ButtonDialog::Upgrade()
{
    if (!icon)
        return false;
    // A cursor texture that is already set wins. With both set, the old icon is dropped and the
    // result is false.
    const bool moved = !cursorIcon.texture;
    if (moved)
        cursorIcon.texture = icon;
    // Cleared in both cases, so a second call returns false at the first check.
    icon = {};
    return moved;
}

void ButtonDialog::Describe(TypeBuilder<ButtonDialog>& type)
{
    // Both icon and cursorIcon are listed, since Upgrade reads the one to fill the other.
    type.Field("label", &ButtonDialog::label)
        .Field("lineID", &ButtonDialog::lineID)
        .Field("icon", &ButtonDialog::icon)
        .Field("cursorIcon", &ButtonDialog::cursorIcon)
        .Field("isOn", &ButtonDialog::isOn)
        .Field("isLocked", &ButtonDialog::isLocked)
        .Field("conversationAction", &ButtonDialog::conversationAction)
        .Field("newConversation", &ButtonDialog::newConversation)
        .Field("ID", &ButtonDialog::ID)
        .Field("hasBeenChosen", &ButtonDialog::hasBeenChosen)
        .Field("linkToInventory", &ButtonDialog::linkToInventory)
        .Field("linkedInventoryID", &ButtonDialog::linkedInventoryID)
        .Field("dialogueOption", &ButtonDialog::dialogueOption)
        .Field("assetFile", &ButtonDialog::assetFile)
        .Field("customScriptObject", &ButtonDialog::customScriptObject)
        .Field("customScriptFunction", &ButtonDialog::customScriptFunction);
}

} // namespace Ovix
