#pragma once

#include <string>
#include <vector>

namespace Kestrum
{

/// Marks a whole-number field that a designer picks from a drop-down of the integers from `Min` to `Max`.
class KSIntRangePopup
{
public:
    /// The bounds in either order.
    KSIntRangePopup(int min, int max);

    int Min;
    int Max;
    /// The decimal text of each integer from `Min` to `Max`, as the drop-down shows them.
    std::vector<std::string> GuiContent;
    /// Never read.
    std::string label;
};

} // namespace Kestrum
