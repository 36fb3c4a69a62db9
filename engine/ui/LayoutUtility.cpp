/*
 * Runs layout over a tree and combines what an object's layout items say about its size.
 * RebuildLayout walks the tree once for widths and once for heights, and LayOut runs an object's
 * controllers before going on to its children. Each walk holds a Pass, whose number lets layout
 * groups reuse their totals through CurrentPass. GetSizes asks the enabled items and merges their
 * answers in Combined.
 */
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

/// Among the items that have a say, those of the greatest priority win, and the largest value among them.
struct Combined
{
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    void Offer(float offered, int offeredPriority)
    {
        // Offers of 40 at priority 0, then 100 and 60 at priority 1, give 100; a -1 at priority 5
        // is dropped here and so cannot shut out the others.
        if (offered < 0)
            return;
        if (offeredPriority > priority)
        {
            value = offered;
            priority = offeredPriority;
        }
        else if (offeredPriority == priority && offered > value)
            value = offered;
    }
};

void LayOut(GameObject& object, RectAxis axis)
{
    if (!object.ActiveInHierarchy())
        return;
    // A fitter sizes its own rectangle before a group on it places the children in it.
    for (const bool self : {true, false})
        object.ForEachComponent<LayoutController>([&](LayoutController& controller) {
            // A controller need not be a Component; one that is not has no enabled state to test
            // and is run.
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
        // Made inside the loop so that the height walk gets a new number, and totals kept during
        // the width walk are not taken as current.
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
    // Counting up first makes the first pass 1, since 0 means no pass. The count is not reset when
    // a pass ends, so a number kept from an old pass does not match a later one.
    state.current = ++state.count;
}

Pass::~Pass()
{
    // Goes back to 0, not to the number of an enclosing pass, so once a nested pass ends, groups
    // work out their totals afresh.
    passes->current = 0;
}

Sizes GetSizes(const RectTransform& rect, RectAxis axis)
{
    Combined min, preferred, flexible;
    for (const RectTransform::LayoutItemEntry& entry : rect.LayoutItems())
    {
        // Checked before the item is dereferenced: an entry whose component is gone or disabled
        // has no say.
        const Component* component = entry.component.Get();
        if (!component || !component->Enabled())
            continue;
        LayoutItem& item = *entry.item;
        // Asked afresh each time, so that a size is right without a layout pass; what is measured is kept.
        item.CalculateLayoutInput(axis);
        const int priority = item.LayoutPriority();
        min.Offer(item.MinSize(axis), priority);
        preferred.Offer(item.PreferredSize(axis), priority);
        flexible.Offer(item.FlexibleSize(axis), priority);
    }
    // A minimum of 50 with a preferred size of 30 gives 50 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float GetMinSize(const RectTransform& rect, RectAxis axis)
{
    return GetSizes(rect, axis).min;
}

float GetPreferredSize(const RectTransform& rect, RectAxis axis)
{
    return GetSizes(rect, axis).preferred;
}

float GetFlexibleSize(const RectTransform& rect, RectAxis axis)
{
    return GetSizes(rect, axis).flexible;
}

bool IgnoresLayout(const RectTransform& rect)
{
    const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
    return element && element->Enabled() && element->ignoreLayout;
}

} // namespace Engine::LayoutUtility
