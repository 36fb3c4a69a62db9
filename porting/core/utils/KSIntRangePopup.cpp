/*
 * Puts the two bounds in order and builds the drop-down's labels: (3, 1) gives "1", "2", "3".
 */
#include "porting/core/utils/KSIntRangePopup.h"

#include <algorithm>

namespace Kestrum
{

KSIntRangePopup::KSIntRangePopup(int min, int max) : Min(std::min(min, max)), Max(std::max(min, max))
{
    GuiContent.reserve(std::size_t(Max - Min) + 1);
    for (int value = Min; value <= Max; ++value)
        GuiContent.push_back(std::to_string(value));
}

} // namespace Kestrum
