#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The designer's organisation of scene objects. It carries no run-time data: the game only checks that it is there.
class SceneManager final : public Asset
{
public:
    static void Describe(TypeBuilder<SceneManager>& type);
};

} // namespace Ovix
