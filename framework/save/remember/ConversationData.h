#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// The states of a conversation's dialogue options, as lists joined by "|", and the last option chosen.
struct ConversationData : RememberData
{
    std::string _optionStates;
    std::string _optionLocks;
    std::string _optionChosens;
    int lastOption = 0;
    std::string _optionLabels;
    std::string _optionLineIDs;

    static void Describe(TypeBuilder<ConversationData>& type)
    {
        type.Base<RememberData>()
            .Field("_optionStates", &ConversationData::_optionStates)
            .Field("_optionLocks", &ConversationData::_optionLocks)
            .Field("_optionChosens", &ConversationData::_optionChosens)
            .Field("lastOption", &ConversationData::lastOption)
            .Field("_optionLabels", &ConversationData::_optionLabels)
            .Field("_optionLineIDs", &ConversationData::_optionLineIDs);
    }
};

} // namespace Ovix
