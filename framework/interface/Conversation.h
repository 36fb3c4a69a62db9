#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/ButtonDialog.h"
#include "framework/save/LoadingGame.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class ActionConversation;
class ActionList;
class ActionListAsset;
class ActiveList;
enum class Ovix_TextType;

/// A set of dialogue options that the player chooses from; a list may start one when it ends.
///
/// Shown, it is the player input's active conversation, and the game is in its dialogue-options state; a chosen option
/// makes it the pending conversation until the option's script starts after the dialogue's delay. A timed one runs
/// its default option when its time is up. Slots count the options that can show; options are told apart by ID.
class Conversation : public Component, public ITranslatable
{
public:
    InteractionSource interactionSource = InteractionSource::InScene;
    /// In the designer's order.
    std::vector<std::shared_ptr<ButtonDialog>> options;
    /// The option that the designer's tools show.
    std::shared_ptr<ButtonDialog> selectedOption;
    /// The index of the last option run; -1 for none.
    int lastOption = -1;
    /// With exactly one option that can show, it runs at once.
    bool autoPlay = false;
    bool isTimed = false;
    /// Seconds of game time.
    float timer = 5;
    /// The index of the option that runs when the time is up; -1 ends the conversation instead.
    int defaultOption = 0;
    /// Game time when the options were shown.
    float startTime = 0;
    /// A script waiting at its conversation action, which reads lastOption to pick its branch.
    std::shared_ptr<ActiveList> overrideActiveList;
    /// Where a script that waited for the conversation goes on once it ends.
    std::shared_ptr<ActiveList> onFinishActiveList;

    /// Shows the options.
    void Interact();
    /// Shows the options for a running list's conversation action, which may wait or take the branch chosen.
    void Interact(Ref<ActionList> actionList, const ActionConversation* actionConversation);
    void TurnOn() { Interact(); }
    /// Ends it when it is the active conversation.
    void TurnOff();
    /// The active conversation or the one whose option is about to run; with `includeResponses`, also while an
    /// option's script runs.
    bool IsActive(bool includeResponses) const;

    /// The option in that slot, after the dialogue's delay; a custom script at once.
    void RunOption(int slot, bool force = false);
    void RunOption(const std::shared_ptr<ButtonDialog>& option);
    /// When the time is up.
    void RunDefault();

    /// The index in options of the slot-th option that can show (of every option with `force`); -1 for none.
    int ConvertSlotToOption(int slot, bool force = false) const;
    /// Translated, tokens replaced, and each "\n" written out in the label made a line break.
    std::string GetOptionName(int slot) const;
    const CursorIconBase* GetOptionIcon(int slot) const;
    std::shared_ptr<ButtonDialog> GetOption(int slot) const;
    bool OptionHasBeenChosen(int slot) const;
    std::shared_ptr<ButtonDialog> GetOptionWithID(int id) const;
    /// The options that are on.
    int GetNumEnabledOptions() const;
    /// The options that can show, which the slots count.
    int GetNumShowableOptions() const;
    int GetCount() const { return static_cast<int>(options.size()); }
    /// Ascending.
    std::vector<int> GetIDArray() const;

    /// A locked option stays as it is, with a message.
    void TurnOptionOn(int id);
    void TurnOptionOff(int id);
    /// A locked option keeps its state and lock; then the menus show the options again.
    void SetOptionState(int id, bool flag, bool isLocked);
    void TurnAllOptionsOn(bool includingLocked);
    void RenameOption(int id, std::string newLabel, int newLineID);

    /// The part of the time still left: 1 at the start, 0 at the end, and 0 without a timer.
    float GetTimeRemaining() const;
    bool HasActionListOverride() const { return overrideActiveList != nullptr; }

    /// The label of option `index`.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const;

    void OnEnable() override;

    static void Describe(TypeBuilder<Conversation>& type);

private:
    TaskHandle defaultRun;
    TaskHandle delayedOption;
    /// While one of its options runs, so that showing it again from there does not auto-play.
    bool runningOption = false;

    Task RunDefaultAfter(float seconds);
    Task RunOptionAfter(float seconds, std::shared_ptr<ButtonDialog> option);
    void CancelDefault() { defaultRun.Stop(); }
    /// Where a list that shows this conversation through its action goes on.
    void RememberCaller(Ref<ActionList> actionList, const ActionConversation* actionConversation);
    /// A scene list or asset, which returns to a conversation by the option's action.
    void RunOptionScript(const ButtonDialog& option);
    void SetOptionOn(int id, bool isOn);
    int IndexOf(const ButtonDialog* option) const;
    void OnEndActionList(Ref<ActionList> list, Ref<ActionListAsset> asset, bool isSkipping);
    void OnEndConversation(Ref<Conversation> conversation);
    void OnAfterChangeScene(LoadingGame kind);
};

} // namespace Ovix
