#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/input/KeyEvent.h"

#include <string_view>
#include <vector>

namespace Engine
{

/// How a texture fills a rectangle of another shape.
enum class ScaleMode
{
    StretchToFill = 0,
    /// Fills the rectangle and cuts off what overhangs, keeping the texture's shape.
    ScaleAndCrop = 1,
    /// Fits inside the rectangle, keeping the texture's shape.
    ScaleToFit = 2,
};

/// Drawing called from OnGUI, over the scene, by depth and then in the order of the calls. Rectangles are in pixels
/// with y down from the top left of the screen. Each frame starts with white and no transform.
namespace Gui
{

void DrawTexture(Rect position, Ref<Texture> texture, ScaleMode scaleMode = ScaleMode::StretchToFill,
                 bool alphaBlend = true, Color tint = Color::white);
/// `texCoords` picks the part of the texture, 0..1 from its bottom left.
void DrawTextureWithTexCoords(Rect position, Ref<Texture> texture, Rect texCoords, bool alphaBlend = true,
                              Color tint = Color::white);
void DrawRect(Rect position, Color color);
/// The style's background, with the text over it.
void Box(Rect position, std::string_view text, const GuiStyle& style);
/// UTF-8 text in a rectangle.
void Label(Rect position, std::string_view text, const GuiStyle& style = {});
/// A box with its text that answers true in the frame that the left mouse button goes down over it.
bool Button(Rect position, std::string_view text, const GuiStyle& style = {});

/// The size of the text on one line, without wrapping (line breaks still count), in pixels.
Vector2 CalcSize(std::string_view text, const GuiStyle& style = {});
/// The height of the text wrapped to the width, when the style wraps.
float CalcHeight(std::string_view text, float width, const GuiStyle& style = {});

/// What is drawn after it lies over what was drawn at a greater depth and under what was drawn at a lesser one; at one
/// depth, later calls lie on top. Each frame starts at 0: a component that wants its own sets it as its OnGUI begins.
/// The key presses of this frame, for a GUI that takes typing: each with its key's name and the character it typed.
const std::vector<KeyEvent>& KeyEvents();

int Depth();
void SetDepth(int depth);
/// Multiplies everything drawn after it.
Color GetColor();
void SetColor(Color color);
/// Applied to every point drawn after it, such as a scale for a screen of another size.
const Matrix& GetMatrix();
void SetMatrix(const Matrix& matrix);

} // namespace Gui

} // namespace Engine
