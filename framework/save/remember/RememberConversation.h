#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

class Conversation;

/// Keeps which of a conversation's dialogue options show, are locked and have been chosen, their labels, and the
/// last option chosen.
class RememberConversation final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberConversation>& type);

private:
    Ref<Conversation> GetConversation();

    Ref<Conversation> conversation;
};

} // namespace Ovix
