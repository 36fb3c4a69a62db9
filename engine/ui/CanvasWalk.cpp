#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace Engine
{

bool CanvasWalk::MaskArea(const GameObject& object, Rect& area, bool& showsGraphic)
{
    const Ref<Mask> mask = object.GetComponent<Mask>();
    const Ref<RectMask2D> rectMask = object.GetComponent<RectMask2D>();
    const bool byMask = mask && mask->Enabled();
    const bool byRectMask = rectMask && rectMask->Enabled();
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if ((!byMask && !byRectMask) || !rect)
        return false;
    area = rect->ScreenRect();
    if (byRectMask)
    {
        // The padding is in canvas units; the screen rectangle is the rectangle's own, scaled.
        const Rect local = rect->GetRect();
        const Vector2 scale{local.width != 0 ? area.width / local.width : 0,
                            local.height != 0 ? area.height / local.height : 0};
        const Vector4 padding = rectMask->padding;
        area = {area.x + padding.x * scale.x, area.y + padding.y * scale.y,
                area.width - (padding.x + padding.z) * scale.x, area.height - (padding.y + padding.w) * scale.y};
    }
    showsGraphic = !byMask || mask->showMaskGraphic;
    return true;
}

} // namespace Engine
