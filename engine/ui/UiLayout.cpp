// The layout pass: once a frame, for every canvas shown, the layout controllers set the rectangles from the root down,
// widths first and then heights.

#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine
{

namespace
{

void LayOutCanvases()
{
    for (Ref<Canvas> canvas : Canvas::All())
        if (canvas->IsRootCanvas())
            if (const Ref<RectTransform> rect = canvas->GetComponent<RectTransform>())
                LayoutUtility::RebuildLayout(*rect);
}

const PhaseHook layoutHook(Phase::UiLayout, &LayOutCanvases);

} // namespace

} // namespace Engine
