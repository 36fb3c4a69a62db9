#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutItem.h"

#include <limits>

namespace Engine::LayoutUtility
{

namespace
{

template <class Read>
float Combined(const RectTransform& rect, RectAxis axis, Read&& read)
{
    float result = 0;
    int priority = std::numeric_limits<int>::min();
    rect.GetGameObject()->ForEachComponent<LayoutItem>([&](LayoutItem& item) {
        if (const auto* component = dynamic_cast<const Component*>(&item); component && !component->Enabled())
            return;
        // Asked afresh each time, so that a size is right without a layout pass; what is measured is kept.
        item.CalculateLayoutInput(axis);
        const float value = read(item);
        if (value < 0)
            return;
        const int own = item.LayoutPriority();
        if (own > priority)
        {
            result = value;
            priority = own;
        }
        else if (own == priority && value > result)
            result = value;
    });
    return result;
}

} // namespace

float GetMinSize(const RectTransform& rect, RectAxis axis)
{
    return Combined(rect, axis, [&](const LayoutItem& item) { return item.MinSize(axis); });
}

float GetPreferredSize(const RectTransform& rect, RectAxis axis)
{
    const float preferred = Combined(rect, axis, [&](const LayoutItem& item) { return item.PreferredSize(axis); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, RectAxis axis)
{
    return Combined(rect, axis, [&](const LayoutItem& item) { return item.FlexibleSize(axis); });
}

bool IgnoresLayout(const RectTransform& rect)
{
    const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
    return element && element->Enabled() && element->ignoreLayout;
}

} // namespace Engine::LayoutUtility
