#include "framework/moveables/DragBase.h"

namespace Ovix
{

void DragBase::Describe(TypeBuilder<DragBase>& type)
{
    type.Base<Moveable>();
}
ENGINE_REGISTER(DragBase);

} // namespace Ovix
