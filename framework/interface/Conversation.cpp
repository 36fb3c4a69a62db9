#include "framework/interface/Conversation.h"

namespace Ovix
{

void Conversation::Describe(TypeBuilder<Conversation>&) {}
ENGINE_REGISTER(Conversation);

} // namespace Ovix
