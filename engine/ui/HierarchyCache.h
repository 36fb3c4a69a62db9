#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Scenes.h"

#include <cstdint>

namespace Engine
{

/// A component found through the hierarchy (on the same object, or above it), kept until the hierarchy next changes,
/// so that what is asked every frame is not searched for every frame.
template <class T>
class HierarchyCache
{
public:
    template <class Find>
    Ref<T> Get(Find&& find) const
    {
        if (const std::uint64_t now = Scenes::HierarchyVersion(); now != version)
        {
            version = now;
            found = find();
        }
        return found;
    }

private:
    mutable Ref<T> found;
    mutable std::uint64_t version = 0;
};

} // namespace Engine
