#pragma once

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace Engine
{

/// Text drawn in the world on its object, and sorted like a sprite.
class TextMesh : public Renderer
{
public:
    /// UTF-8; "\n" breaks a line.
    std::string text;
    /// The default font when absent.
    Ref<Font> font;
    /// The size its glyphs are drawn at, in pixels.
    int fontSize = 32;
    /// Scales the whole text: a pixel of the font is a tenth of this in world units.
    float characterSize = 1;
    Color color = Color::white;
    /// Which point of the block sits on the object.
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    /// Scales the distance between baselines.
    float lineSpacing = 1;
    /// Reads the text's style tags, <b>, <i>, <color=...> and <size=...>, and hides them.
    bool richText = true;

    bool GetCorners(Vector3 (&corners)[8]) override;
    void Draw(const CameraProjection& projection, GeometryBatch& batch) override;
    std::uint64_t BatchKey() override;

    static void Describe(TypeBuilder<TextMesh>& type);

private:
    /// Lays the text out again when it or its look has changed; null when no font can be had.
    FontFace* Refresh();
    /// The block's rectangle in the object's space.
    Rect LocalRect() const;
    float UnitsPerPixel() const { return characterSize / 10; }

    TextLayout layout;
    FontFace* laidFace = nullptr;
    std::string laidText;
    float laidSpacing = 0;
    bool laidRich = true;
};

} // namespace Engine
