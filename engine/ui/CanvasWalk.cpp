/*
 * Supplies the steps that the walk in CanvasWalk::Graphics is made of. StartOf seeds the state of
 * the canvas's own node, Apply folds in each enabled group, and MaskArea gives the rectangle that
 * the walk cuts the children's clip down to.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/RunLocal.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace Engine
{

namespace
{

RunLocal<std::vector<CanvasWalk::State>> scratch;

} // namespace

// Entries still hold the last walk's values, but a node's state is written before a child reads
// it.
std::vector<CanvasWalk::State>& CanvasWalk::Scratch()
{
    return *scratch;
}

// Starts from the parent object, because the walk itself applies the groups on the canvas's own
// object.
CanvasWalk::State CanvasWalk::StartOf(const Canvas& canvas)
{
    State state;
    const Ref<Transform> parent = canvas.GetTransform()->Parent();
    if (!canvas.IsRootCanvas() && parent)
    {
        const CanvasGroup::Effect above = CanvasGroup::Of(*parent->GetGameObject());
        state.alpha = above.alpha;
        state.blocksRaycasts = above.blocksRaycasts;
    }
    return state;
}

// Under an alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its parents.
void CanvasWalk::Apply(const CanvasGroup& group, State& state)
{
    state.alpha = group.ignoreParentGroups ? group.alpha : state.alpha * group.alpha;
    state.blocksRaycasts =
        group.ignoreParentGroups ? group.blocksRaycasts : state.blocksRaycasts && group.blocksRaycasts;
}

Rect CanvasWalk::RefreshRoot(const RectTransform& rect)
{
    Vector3 corners[4];
    // The world corners bring the chain above up to date.
    rect.GetWorldCorners(corners);
    return rect.GetRect();
}

bool CanvasWalk::MaskArea(const CanvasTree::Node& node, Rect local, Rect& area, bool& showsGraphic)
{
    const Mask* mask = node.mask.Get();
    const RectMask2D* rectMask = node.rectMask.Get();
    const bool byMask = mask && mask->Enabled();
    const bool byRectMask = rectMask && rectMask->Enabled();
    const RectTransform* rect = node.rect.Get();
    if ((!byMask && !byRectMask) || !rect)
        return false;
    area = rect->ScreenRect();
    if (byRectMask)
    {
        // The padding is in canvas units; the screen rectangle is the rectangle's own, scaled.
        const Vector2 scale{local.width != 0 ? area.width / local.width : 0,
                            local.height != 0 ? area.height / local.height : 0};
        const Vector4 padding = rectMask->padding;
        // At scale 2, padding of 10 left and 20 right moves an area 400 wide by 20 and narrows it
        // to 340.
        area = {area.x + padding.x * scale.x, area.y + padding.y * scale.y,
                area.width - (padding.x + padding.z) * scale.x, area.height - (padding.y + padding.w) * scale.y};
    }
    showsGraphic = !byMask || mask->showMaskGraphic;
    return true;
}

} // namespace Engine
