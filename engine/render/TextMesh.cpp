/*
 * Lays out a block of text and adds a textured quad to the batch for each glyph it draws, placed
 * by the object's transform. GetCorners and Draw go through Refresh first, because LocalRect and
 * the glyph loop read the layout it leaves behind. That layout is in font pixels with y growing
 * downward, while the object's space has y growing upward, so y is flipped as each corner is
 * placed.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/CameraProjection.h"
#include "engine/render/GeometryBatch.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

FontFace* TextMesh::Refresh()
{
    FontFace* face = Font::FaceOf(font, fontSize);
    if (!face)
        return nullptr;
    // A change of font or size shows up as another face. Anchor, alignment, color and
    // characterSize are read after the layout, so changing them needs no new one.
    if (face != laidFace || text != laidText || lineSpacing != laidSpacing || richText != laidRich)
    {
        layout.Lay(*face, text, 0, lineSpacing, richText);
        laidRich = richText;
        laidFace = face;
        laidText = text;
        laidSpacing = lineSpacing;
    }
    return face;
}

Rect TextMesh::LocalRect() const
{
    const float unitsPerPixel = UnitsPerPixel();
    const Vector2 size{layout.Width() * unitsPerPixel, layout.Height() * unitsPerPixel};
    // The anchor's point of the block sits on the origin; the block's top is at its greatest y.
    const Vector2 offset = TextLayout::AnchorOffset(anchor, size, {0, 0});
    // With an offset of 0, 0 and a size of 4 by 2 units this gives y = -2 and height 2, so the top
    // edge lies at y = 0.
    return {offset.x, -offset.y - size.y, size.x, size.y};
}

bool TextMesh::GetCorners(Vector3 (&corners)[8])
{
    if (text.empty() || !Refresh())
        return false;
    PlaceRectangle(LocalRect(), corners);
    return true;
}

void TextMesh::Draw(const CameraProjection& projection, GeometryBatch& batch)
{
    FontFace* face = Refresh();
    if (!face || text.empty())
        return;
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    const float unitsPerPixel = UnitsPerPixel();
    const Rect block = LocalRect();
    const Vector2 topLeft{block.x, block.YMax()};

    bool behind = false;
    const auto place = [&](float x, float y) {
        const Vector3 world(toWorld * Vector4(topLeft.x + x * unitsPerPixel, topLeft.y - y * unitsPerPixel, 0, 1));
        behind = behind || (!projection.orthographic && projection.Depth(world) < projection.nearClipPlane);
        return projection.ToRendererPixels(world);
    };
    layout.ForEachGlyph(text, alignment, layout.Width(), color, [&](Texture& page, Rect quad, Rect source, Color tint) {
        const float side = float(page.Width());
        const std::array<Vector2, 4> corners{place(quad.x, quad.y), place(quad.XMax(), quad.y),
                                             place(quad.XMax(), quad.YMax()), place(quad.x, quad.YMax())};
        if (behind)
            return;
        // Both axes are divided by the page's width, which is right only for square pages. On a
        // page 256 wide, x = 64 becomes 0.25.
        const float left = source.x / side, right = source.XMax() / side;
        const float top = source.y / side, bottom = source.YMax() / side;
        batch.AddQuad(&page, corners,
                      {Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}, Vector2{left, bottom}}, tint);
    });
}

std::uint64_t TextMesh::BatchKey()
{
    // Goes by the face of the last layout and does not refresh it; 0 until a face with a page has
    // been laid.
    return laidFace && laidFace->PageCount() > 0 ? Ref<Texture>(&laidFace->Page(0)).Key() : 0;
}

void TextMesh::Describe(TypeBuilder<TextMesh>& type)
{
    type.Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("richText", &TextMesh::richText);
}
ENGINE_REGISTER(TextMesh);

} // namespace Engine
