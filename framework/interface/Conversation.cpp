#include "framework/interface/Conversation.h"

namespace Ovix
{

void Conversation::Describe(TypeBuilder<Conversation>& type)
{
    type.Field("options", &Conversation::options)
        .Field("lastOption", &Conversation::lastOption)
        .Field("isTimed", &Conversation::isTimed);
}
ENGINE_REGISTER(Conversation);

} // namespace Ovix
