#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutItem.h"

#include "engine/core/RunLocal.h"

#include <limits>

namespace Engine::LayoutUtility
{

namespace
{

struct Passes
{
    std::uint64_t count = 0;
    std::uint64_t current = 0;
};

RunLocal<Passes> passes;

template <class Read>
float Combined(const RectTransform& rect, RectAxis axis, Read&& read)
{
    float result = 0;
    int priority = std::numeric_limits<int>::min();
    for (const RectTransform::LayoutItemEntry& entry : rect.LayoutItems())
    {
        const Component* component = entry.component.Get();
        if (!component || !component->Enabled())
            continue;
        LayoutItem& item = *entry.item;
        // Asked afresh each time, so that a size is right without a layout pass; what is measured is kept.
        item.CalculateLayoutInput(axis);
        const float value = read(item);
        if (value < 0)
            continue;
        const int own = item.LayoutPriority();
        if (own > priority)
        {
            result = value;
            priority = own;
        }
        else if (own == priority && value > result)
            result = value;
    }
    return result;
}

void LayOut(GameObject& object, RectAxis axis)
{
    if (!object.ActiveInHierarchy())
        return;
    // A fitter sizes its own rectangle before a group on it places the children in it.
    for (const bool self : {true, false})
        object.ForEachComponent<LayoutController>([&](LayoutController& controller) {
            const auto* component = dynamic_cast<const Component*>(&controller);
            if (controller.ControlsSelf() == self && (!component || component->Enabled()))
                controller.SetLayout(axis);
        });
    const auto& children = object.GetTransform()->Children();
    for (std::size_t index = 0; index < children.size(); ++index)
        if (const Ref<Transform> child = children[index])
            LayOut(*child->GetGameObject(), axis);
}

} // namespace

void RebuildLayout(const RectTransform& root)
{
    GameObject& object = *root.GetGameObject();
    for (const RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical})
    {
        const Pass pass;
        LayOut(object, axis);
    }
}

std::uint64_t CurrentPass()
{
    const Passes* state = passes.IfCreated();
    return state ? state->current : 0;
}

Pass::Pass()
{
    Passes& state = *passes;
    state.current = ++state.count;
}

Pass::~Pass()
{
    passes->current = 0;
}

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
