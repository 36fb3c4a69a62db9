/*
 * Describes the row layout group as its base's fields alone and registers it.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace Engine
{

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type)
{
    type.Base<HorizontalOrVerticalLayoutGroup>();
}
ENGINE_REGISTER(HorizontalLayoutGroup);

} // namespace Engine
