#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Tests on engine objects that the framework asks often.
class GameObjectExtensions
{
public:
    /// True when the object lives in the keep-alive scene, which outlasts scene changes.
    static bool IsPersistent(Ref<GameObject> gameObject);
};

} // namespace Ovix
