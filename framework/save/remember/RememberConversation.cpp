/*
 * Stores a conversation's options as five parallel lists, one for each property, plus the last
 * option chosen. Position ties them together: element i of a list belongs to option i on saving
 * and on loading, so reordering the options in the scene would give saved values to other options.
 * Loading changes the options in place and neither adds nor removes one.
 */
#include "framework/save/remember/RememberConversation.h"

#include "framework/interface/Conversation.h"
#include "framework/save/remember/ConversationData.h"

namespace Ovix
{

namespace
{

/// Element i of a list read back from a save, when the list was there and is long enough.
template <class T>
std::optional<T> ElementAt(const std::optional<std::vector<T>>& list, std::size_t i)
{
    // Covers both a list that could not be read and an option past the end of the saved list; the
    // caller then leaves that property as it is.
    if (!list || i >= list->size())
        return std::nullopt;
    return (*list)[i];
}

} // namespace

std::string RememberConversation::SaveData()
{
    ConversationData data;
    if (const Ref<Conversation> own = GetConversation())
    {
        std::vector<bool> states;
        std::vector<bool> locks;
        std::vector<bool> chosens;
        std::vector<std::string> labels;
        std::vector<int> lineIDs;
        for (const std::shared_ptr<ButtonDialog>& option : own->options)
        {
            // A null option is written with a blank one's values. Skipping it would move the later
            // options one place forward in the lists, and loading would give them the wrong
            // values.
            const ButtonDialog blank;
            const ButtonDialog& written = option ? *option : blank;
            states.push_back(written.isOn);
            locks.push_back(written.isLocked);
            chosens.push_back(written.hasBeenChosen);
            labels.push_back(written.label);
            lineIDs.push_back(written.lineID);
        }
        data._optionStates = ArrayToString(states);
        data._optionLocks = ArrayToString(locks);
        data._optionChosens = ArrayToString(chosens);
        data._optionLabels = ArrayToString(labels);
        data._optionLineIDs = ArrayToString(lineIDs);
        data.lastOption = own->lastOption;
    }
    return WriteRecord(data);
}

void RememberConversation::LoadData(const std::string& stringData)
{
    const std::optional<ConversationData> data = ReadRecord<ConversationData>(stringData);
    const Ref<Conversation> own = GetConversation();
    if (!data || !own)
        return;

    // The lists are parsed separately, so one that cannot be read costs just its own property.
    const auto states = StringToBoolArray(data->_optionStates);
    const auto locks = StringToBoolArray(data->_optionLocks);
    const auto chosens = StringToBoolArray(data->_optionChosens);
    const auto labels = StringToStringArray(data->_optionLabels);
    const auto lineIDs = StringToIntArray(data->_optionLineIDs);
    // With three options here and two in the save, the third keeps its present values; saved
    // elements beyond the last option are ignored.
    for (std::size_t i = 0; i < own->options.size(); ++i)
    {
        ButtonDialog* option = own->options[i].get();
        if (!option)
            continue;
        if (const std::optional<bool> isOn = ElementAt(states, i))
            option->isOn = *isOn;
        if (const std::optional<bool> isLocked = ElementAt(locks, i))
            option->isLocked = *isLocked;
        if (const std::optional<bool> hasBeenChosen = ElementAt(chosens, i))
            option->hasBeenChosen = *hasBeenChosen;
        if (std::optional<std::string> label = ElementAt(labels, i))
            option->label = std::move(*label);
        if (const std::optional<int> lineID = ElementAt(lineIDs, i))
            option->lineID = *lineID;
    }
    own->lastOption = data->lastOption;
}

Ref<Conversation> RememberConversation::GetConversation()
{
    if (!conversation)
        conversation = GetGameObject()->GetComponent<Conversation>();
    return conversation;
}

void RememberConversation::Describe(TypeBuilder<RememberConversation>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberConversation);

} // namespace Ovix
