#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutItem.h"

namespace Engine
{

/// A texture, or a part of it, stretched over a rectangle of the UI.
class RawImage : public Graphic, public LayoutItem
{
public:
    Ref<Texture> texture;
    /// The part of the texture shown, 0..1 from its bottom left; more than 1 repeats its edge.
    Rect uvRect{0, 0, 1, 1};

    void Paint(CanvasPainter& painter) override;
    float PreferredSize(RectAxis axis) const override;

    static void Describe(TypeBuilder<RawImage>& type);
};

} // namespace Engine
