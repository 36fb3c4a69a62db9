#include "framework/moveables/DragBase.h"

namespace Ovix
{

void DragBase::Describe(TypeBuilder<DragBase>&) {}
ENGINE_REGISTER(DragBase);

} // namespace Ovix
