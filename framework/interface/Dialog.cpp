#include "framework/interface/Dialog.h"

namespace Ovix
{

void Dialog::Describe(TypeBuilder<Dialog>&) {}
ENGINE_REGISTER(Dialog);

} // namespace Ovix
