#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine
{

/// The sizes that the layout items of an object give together: for each, the value of the items with the greatest
/// priority that have a say, the largest among them; 0 when none has. The preferred size is never below the least.
namespace LayoutUtility
{

float GetMinSize(const RectTransform& rect, RectAxis axis);
float GetPreferredSize(const RectTransform& rect, RectAxis axis);
float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
/// Whether a layout group passes the object over (a LayoutElement with ignoreLayout).
bool IgnoresLayout(const RectTransform& rect);

} // namespace LayoutUtility

} // namespace Engine
