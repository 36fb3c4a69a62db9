/*
 * Draws a texture region over the graphic's rectangle and reports that region's size to layout.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void RawImage::Paint(CanvasPainter& painter)
{
    painter.AddRect(texture.Get(), painter.GraphicRect(), uvRect, DrawnColor());
}

float RawImage::PreferredSize(RectAxis axis) const
{
    // A texture 256 wide with a uvRect width of 0.5 prefers 128; without a texture it prefers 0.
    return texture ? float(texture->Size()[int(axis)]) * uvRect.Size()[int(axis)] : 0;
}

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}
ENGINE_REGISTER(RawImage);

} // namespace Engine
