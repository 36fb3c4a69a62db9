#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// A named point of the scene that characters go to and face.
class Marker : public Component
{
public:
    static void Describe(TypeBuilder<Marker>& type);
};

} // namespace Ovix
