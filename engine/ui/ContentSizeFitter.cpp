/*
 * Sets the object's own rectangle, one axis a call, to the minimum or preferred size that
 * LayoutUtility reports, and leaves an unconstrained axis as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace Engine
{

void ContentSizeFitter::SetLayout(RectAxis axis)
{
    const FitMode fit = axis == RectAxis::Horizontal ? horizontalFit : verticalFit;
    const Ref<RectTransform> rect = ownRect.Get([&] { return GetComponent<RectTransform>(); });
    if (fit == FitMode::Unconstrained || !rect)
        return;
    // Unconstrained has returned above, so what is not MinSize here is PreferredSize.
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type)
{
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}
ENGINE_REGISTER(ContentSizeFitter);

} // namespace Engine
