#pragma once

#include "porting/core/IResolutionListProvider.h"

namespace Kestrum
{

/// The settings' sizes that fit the display, or else the display's own modes that do, worked out once. With
/// fullscreen limited to the native size by the settings, a fullscreen list holds that size alone.
class ResolutionListProvider final : public IResolutionListProvider
{
public:
    ResolutionListProvider();

    Engine::Vector2Int GetNativeResolution() const override { return _nativeResolution; }
    std::vector<Engine::Vector2Int> GetResolutions(bool fullscreen) const override;
    int GetResolutionsCount(bool fullscreen) const override;
    int GetValidResolutionIndex(int index, bool fullscreen) const override;
    Engine::Vector2Int GetResolution(int index, bool fullscreen) const override;

    /// The display's size: its desktop mode, which a window cannot pass.
    static Engine::Vector2Int DetermineNativeResolution();

private:
    bool NativeOnly(bool fullscreen) const;

    Engine::Vector2Int _nativeResolution{0, 0};
    int _nativeResolutionIndex = -1;
    std::vector<Engine::Vector2Int> _allowedResolutions;
};

} // namespace Kestrum
