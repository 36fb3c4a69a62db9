#pragma once

#include "engine/ui/HierarchyCache.h"
#include "engine/ui/LayoutController.h"

namespace Engine
{

enum class FitMode
{
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
};

/// Sizes its own rectangle to what its layout items ask, such as a text's natural size or a group's contents.
class ContentSizeFitter : public Component, public LayoutController
{
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    bool ControlsSelf() const override { return true; }
    void SetLayout(RectAxis axis) override;

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

private:
    HierarchyCache<RectTransform> ownRect;
};

} // namespace Engine
