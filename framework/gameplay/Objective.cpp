#include "framework/gameplay/Objective.h"

namespace Ovix
{

void Objective::Describe(TypeBuilder<Objective>& type)
{
    type.Field("ID", &Objective::ID)
        .Field("title", &Objective::title)
        .Field("titleLineID", &Objective::titleLineID)
        .Field("description", &Objective::description)
        .Field("descriptionLineID", &Objective::descriptionLineID)
        .Field("perPlayer", &Objective::perPlayer);
}

} // namespace Ovix
