#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/interface/CursorIconBase.h"

#include <string>
#include <vector>

namespace Engine
{
class Texture;
}

namespace Ovix
{

class ActionListAsset;
class Conversation;
class DialogueOption;

/// What follows a dialogue option's script.
enum class ConversationAction
{
    ReturnToConversation = 0,
    Stop = 1,
    RunOtherConversation = 2,
};

/// One dialogue option of a conversation: its label, and whether it shows, may be chosen and has been.
class ButtonDialog
{
public:
    std::string label;
    /// The label's translation line; -1 for none.
    int lineID = -1;
    /// The picture of older data; Upgrade moves it into cursorIcon.
    Ref<Engine::Texture> icon;
    CursorIconBase cursorIcon;
    bool isOn = true;
    bool isLocked = false;
    ConversationAction conversationAction = ConversationAction::ReturnToConversation;
    Ref<Conversation> newConversation;
    int ID = 0;
    bool hasBeenChosen = false;
    /// Shows only while the player carries linkedInventoryID.
    bool linkToInventory = false;
    int linkedInventoryID = 0;
    Ref<DialogueOption> dialogueOption;
    Ref<ActionListAsset> assetFile;
    Ref<GameObject> customScriptObject;
    std::string customScriptFunction;

    ButtonDialog() = default;
    /// A new option with the lowest ID from 1 that `idArray` leaves free.
    explicit ButtonDialog(const std::vector<int>& idArray);
    /// Options made by scripts: `endsConversation` makes the action Stop.
    ButtonDialog(int value, std::string label, bool startEnabled, Ref<DialogueOption> dialogueOption,
                 bool endsConversation);
    ButtonDialog(int value, std::string label, bool startEnabled, Ref<ActionListAsset> assetFile,
                 bool endsConversation);
    /// Stops the conversation.
    ButtonDialog(int value, std::string label, bool isOn);

    /// On, and either not linked to an item or the player carries it.
    bool CanShow() const;
    /// Moves the old icon into the cursor icon when that has none; true when it moved.
    bool Upgrade();

    static void Describe(TypeBuilder<ButtonDialog>& type);
};

} // namespace Ovix
