#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine
{

/// A component that sets rectangles in the layout pass: its own (a size fitter) or its children's (a layout group).
/// The pass runs once a frame for the canvases shown, widths first, from the root down, and then heights, so that a
/// height may depend on a width just set.
class LayoutController
{
public:
    virtual ~LayoutController() = default;

    /// Whether it sets its own rectangle, which comes before those that set their children's.
    virtual bool ControlsSelf() const { return false; }
    virtual void SetLayout(RectAxis axis) = 0;
};

} // namespace Engine
