#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The base of the walkable areas.
class NavMeshBase : public Component
{
public:
    static void Describe(TypeBuilder<NavMeshBase>& type);
};

} // namespace Ovix
