#pragma once

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace Engine
{

enum class TextClipping
{
    /// Text may run out of its rectangle.
    Overflow = 0,
    /// What lies outside the rectangle is cut away.
    Clip = 1,
};

/// How the immediate GUI draws a label or a box.
struct GuiStyle
{
    /// The default font when absent.
    Ref<Font> font;
    /// In pixels; 0 for this usual size.
    int fontSize = 16;
    Color textColor = Color::white;
    /// Where the text sits in its rectangle; its lines line up on the same side.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines by words to fit the rectangle's width.
    bool wordWrap = false;
    TextClipping clipping = TextClipping::Overflow;
    /// What a box is filled with: the texture, stretched and tinted, or else the colour alone.
    Ref<Texture> background;
    Color backgroundColor = Color::clear;
    /// Scales the distance between baselines.
    float lineSpacing = 1;
    /// Reads the text's style tags, <b>, <i>, <color=...> and <size=...>, and hides them.
    bool richText = true;

    static void Describe(TypeBuilder<GuiStyle>& type);
};

} // namespace Engine
