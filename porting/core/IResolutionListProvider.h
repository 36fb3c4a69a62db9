#pragma once

#include "porting/core/Vocabulary.h"

#include <vector>

namespace Kestrum
{

/// The window sizes that the game offers, with the display's own size always among them. A size is (width, height)
/// in pixels; an index counts in the list that the same fullscreen flag gives.
class IResolutionListProvider
{
public:
    virtual ~IResolutionListProvider() = default;

    virtual Engine::Vector2Int GetNativeResolution() const = 0;
    virtual std::vector<Engine::Vector2Int> GetResolutions(bool fullscreen) const = 0;
    virtual int GetResolutionsCount(bool fullscreen) const = 0;
    /// The index itself when it names an entry, else the native size's.
    virtual int GetValidResolutionIndex(int index, bool fullscreen) const = 0;
    virtual Engine::Vector2Int GetResolution(int index, bool fullscreen) const = 0;
};

} // namespace Kestrum
