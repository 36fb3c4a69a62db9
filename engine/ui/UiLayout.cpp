// The layout pass: once a frame, for every canvas shown, the layout controllers set the rectangles from the root down,
// widths first and then heights.

#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine
{

namespace
{

void LayOut(const CanvasTree& tree, RectAxis axis)
{
    for (const CanvasTree::Controller& entry : tree.Controllers())
        if (const Component* component = entry.component.Get(); component && component->Enabled())
            entry.controller->SetLayout(axis);
}

void LayOutCanvases()
{
    for (const RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical})
    {
        const LayoutUtility::Pass pass;
        for (Ref<Canvas> canvas : Canvas::All())
            if (canvas->GetGameObject()->ActiveInHierarchy() && (canvas->overrideSorting || canvas->IsRootCanvas()))
                LayOut(canvas->Tree(), axis);
    }
}

const PhaseHook layoutHook(Phase::UiLayout, &LayOutCanvases);

} // namespace

} // namespace Engine
