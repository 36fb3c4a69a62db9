#pragma once

#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Engine
{

/// The sizes that the layout items of an object give together: for each, the value of the items with the greatest
/// priority that have a say, the largest among them; 0 when none has. The preferred size is never below the least.
namespace LayoutUtility
{

struct Sizes
{
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// All three at once, asking each item once.
Sizes GetSizes(const RectTransform& rect, RectAxis axis);
float GetMinSize(const RectTransform& rect, RectAxis axis);
float GetPreferredSize(const RectTransform& rect, RectAxis axis);
float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
/// Whether a layout group passes the object over (a LayoutElement with ignoreLayout).
bool IgnoresLayout(const RectTransform& rect);
/// Runs the layout of the rectangle and everything under it now, as the frame's layout pass would.
void RebuildLayout(const RectTransform& root);

/// While a layout pass runs along one axis, what a layout group works out from its children holds for the rest of
/// that pass: sizes along an axis do not depend on the layout along it. 0 outside a pass, so that a question asked
/// then is answered afresh.
std::uint64_t CurrentPass();

/// Marks a pass along one axis for as long as it lives.
class Pass
{
public:
    Pass();
    Pass(const Pass&) = delete;
    ~Pass();
};

} // namespace LayoutUtility

} // namespace Engine
