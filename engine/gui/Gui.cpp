/*
 * Records GUI calls as textured or plain quads, one batch for each depth, and replays them when
 * the overlay is drawn. Drawing calls end in Add, which applies the current matrix and colour and
 * appends to the current layer. BeginFrame empties the batches and resets depth, colour and matrix
 * before the GUI pass, so these settings last for one frame at most. Text is laid out in a single
 * shared layout, which drawing and measuring both reuse.
 */
#include "engine/gui/Gui.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Drawing.h"
#include "engine/render/GeometryBatch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Phase.h"

#include <algorithm>
#include <cmath>

namespace Engine::Gui
{

namespace
{

/// What the GUI pass drew this frame, kept so that a capture taken later in the frame, or after it, shows it too.
struct State
{
    /// What was drawn at one depth, in the order of the calls.
    struct Layer
    {
        int depth = 0;
        GeometryBatch batch;
    };

    /// Deepest first, which is the order they are drawn in. Kept from frame to frame with their buffers.
    std::vector<Layer> layers;
    // An index rather than a pointer, because inserting a layer moves the others.
    std::size_t current = 0;
    TextLayout layout;
    Color color = Color::white;
    Matrix matrix{1};
};

RunLocal<State> state;

using Quad = std::array<Vector2, 4>;

// Positions and texture coordinates both go through this order, clockwise from the top left, so
// that corners pair up.
Quad Corners(Rect rect)
{
    return {Vector2{rect.x, rect.y}, Vector2{rect.XMax(), rect.y}, Vector2{rect.XMax(), rect.YMax()},
            Vector2{rect.x, rect.YMax()}};
}

/// Makes the layer of this depth the one drawn into.
void UseDepth(State& gui, int depth)
{
    // Finds the first layer no deeper than the one wanted. With layers 10, 0 and -5, depth 3 stops
    // at 0 and is inserted before it, at index 1.
    const auto deeper = [](const State::Layer& layer, int wanted) { return layer.depth > wanted; };
    const auto found = std::lower_bound(gui.layers.begin(), gui.layers.end(), depth, deeper);
    if (found == gui.layers.end() || found->depth != depth)
    {
        const auto added = gui.layers.insert(found, State::Layer{});
        added->depth = depth;
        gui.current = std::size_t(added - gui.layers.begin());
        return;
    }
    gui.current = std::size_t(found - gui.layers.begin());
}

void Add(State& gui, const Texture* texture, Rect position, Rect uv, Color color, bool blend = true)
{
    Quad corners = Corners(position);
    // Corners are transformed one by one, so a rotated rectangle stays a proper quad. This happens
    // at the time of the call: a later SetMatrix leaves recorded quads as they are.
    for (Vector2& corner : corners)
        corner = Vector2(gui.matrix * Vector4(corner, 0, 1));
    // Something may draw before the first BeginFrame, when no layer exists yet.
    if (gui.layers.empty())
        UseDepth(gui, 0);
    gui.layers[gui.current].batch.AddQuad(texture, corners, Corners(uv), color * gui.color, blend);
}

/// Cuts a quad and its texture coordinates to a rectangle; false when nothing is left.
bool ClipTo(Rect clip, Rect& quad, Rect& uv)
{
    const Rect kept = quad.Intersection(clip);
    // Leaving here keeps both rectangles unchanged, and keeps a quad of no width or height from
    // the divisions below.
    if (kept.width <= 0 || kept.height <= 0)
        return false;
    // Texture units per GUI unit. A quad from x 0 to 10 with coordinates 0 to 1, cut to start at
    // 5, has scale 0.1 and keeps the coordinates 0.5 to 1.
    const Vector2 scale{uv.width / quad.width, uv.height / quad.height};
    uv = {uv.x + (kept.x - quad.x) * scale.x, uv.y + (kept.y - quad.y) * scale.y, kept.width * scale.x,
          kept.height * scale.y};
    quad = kept;
    return true;
}

FontFace* FaceFor(const GuiStyle& style)
{
    // 0 asks for the usual size.
    return Font::FaceOf(style.font, style.fontSize > 0 ? style.fontSize : GuiStyle{}.fontSize);
}

void BeginFrame()
{
    State& gui = *state;
    // Layers stay in the list with empty batches, so a depth used in one frame is found again in
    // the next.
    for (State::Layer& layer : gui.layers)
        layer.batch.Clear();
    UseDepth(gui, 0);
    gui.color = Color::white;
    gui.matrix = Matrix{1};
}

// Reads the batches without emptying them, so it can run more than once for a frame. It creates no
// state if nothing has used the GUI.
void DrawRecorded(SDL_Renderer* renderer)
{
    if (State* gui = state.IfCreated())
        for (const State::Layer& layer : gui->layers)
            layer.batch.Draw(renderer);
}

// Before the GUI pass, which follows the drawing of the cameras.
const PhaseHook beginHook(Phase::Draw, &BeginFrame, -1);
const Drawing::Overlay overlay(&DrawRecorded);

} // namespace

void DrawTexture(Rect position, Ref<Texture> texture, ScaleMode scaleMode, bool alphaBlend, Color tint)
{
    const Texture* image = texture.Get();
    if (!image)
    {
        Log::WarningOnce("Gui::DrawTexture was given no texture");
        return;
    }
    // A negative width or height mirrors the texture.
    if (image->Width() <= 0 || image->Height() <= 0 || position.width == 0 || position.height == 0)
        return;
    const float imageAspect = float(image->Width()) / float(image->Height());
    // Mirroring must not affect the fit, so the sign is left out here and put back by copysign
    // below.
    const float rectAspect = std::abs(position.width / position.height);
    Rect uv{0, 0, 1, 1};
    switch (scaleMode)
    {
    case ScaleMode::StretchToFill: break;
    case ScaleMode::ScaleToFit:
    {
        // The tighter side decides. A 200 by 100 image in a 100 by 100 rectangle has aspect 2
        // against 1, so it becomes 100 by 50, centred.
        const float width = std::abs(position.width), height = std::abs(position.height);
        const Vector2 fitted =
            imageAspect > rectAspect ? Vector2{width, width / imageAspect} : Vector2{height * imageAspect, height};
        const Vector2 size{std::copysign(fitted.x, position.width), std::copysign(fitted.y, position.height)};
        position = Rect::FromCenter(position.Center(), size);
        break;
    }
    case ScaleMode::ScaleAndCrop:
        // The rectangle stays whole and the coordinates shrink instead. The same 200 by 100 image
        // in a square shows its middle half, from 0.25 to 0.75 across.
        if (imageAspect > rectAspect)
            uv = Rect::FromCenter({0.5f, 0.5f}, {rectAspect / imageAspect, 1});
        else
            uv = Rect::FromCenter({0.5f, 0.5f}, {1, imageAspect / rectAspect});
        break;
    }
    Add(*state, image, position, uv, tint, alphaBlend);
}

// Draws a chosen part of the texture, flipping the vertical axis: the bottom quarter, y 0 with
// height 0.25, becomes y 0.75 with height 0.25.
void DrawTextureWithTexCoords(Rect position, Ref<Texture> texture, Rect texCoords, bool alphaBlend, Color tint)
{
    const Texture* image = texture.Get();
    if (!image)
    {
        Log::WarningOnce("Gui::DrawTextureWithTexCoords was given no texture");
        return;
    }
    // The coordinates count from the bottom; the renderer's from the top.
    const Rect uv{texCoords.x, 1 - texCoords.YMax(), texCoords.width, texCoords.height};
    Add(*state, image, position, uv, tint, alphaBlend);
}

void DrawRect(Rect position, Color color)
{
    Add(*state, nullptr, position, {0, 0, 1, 1}, color);
}

void Box(Rect position, std::string_view text, const GuiStyle& style)
{
    // A background colour with zero alpha counts as unset: a background texture is then drawn
    // untinted, and without a texture no background is drawn. The text comes last because quads of
    // one layer are drawn in call order.
    if (const Texture* background = style.background.Get())
        Add(*state, background, position, {0, 0, 1, 1},
            style.backgroundColor.a > 0 ? style.backgroundColor : Color::white);
    else if (style.backgroundColor.a > 0)
        DrawRect(position, style.backgroundColor);
    if (!text.empty())
        Label(position, text, style);
}

void Label(Rect position, std::string_view text, const GuiStyle& style)
{
    FontFace* face = FaceFor(style);
    if (!face || text.empty())
        return;
    State& gui = *state;
    // A wrap width of 0 leaves lines unwrapped.
    gui.layout.Lay(*face, text, style.wordWrap ? position.width : 0, style.lineSpacing, style.richText);
    const Vector2 block{gui.layout.Width(), gui.layout.Height()};
    const Vector2 offset = TextLayout::AnchorOffset(style.alignment, block, position.Size());
    // Whole pixels keep the glyphs sharp.
    const Vector2 origin{std::round(position.x + offset.x), std::round(position.y + offset.y)};
    const bool clip = style.clipping == TextClipping::Clip;

    // The offset above places the block as a whole in the rectangle; the block's width is passed
    // so that shorter lines can be aligned within it.
    gui.layout.ForEachGlyph(text, TextLayout::AlignmentOf(style.alignment), block.x, style.textColor,
                            [&](Texture& page, Rect quad, Rect source, Color color) {
                                quad = quad.Moved(origin);
                                // The origin is whole, but a glyph's own x may still carry a
                                // fraction.
                                quad.x = std::round(quad.x);
                                // Both axes are divided by the page's width, which relies on pages
                                // being square.
                                const float side = float(page.Width());
                                Rect uv{source.x / side, source.y / side, source.width / side, source.height / side};
                                // Clipping comes before the matrix is applied, so the clip
                                // rectangle turns and scales with the text.
                                if (clip && !ClipTo(position, quad, uv))
                                    return;
                                Add(gui, &page, quad, uv, color);
                            });
}

bool Button(Rect position, std::string_view text, const GuiStyle& style)
{
    Box(position, text, style);
    if (!Input::GetMouseButtonDown(0))
        return false;
    // The pointer counts from the bottom left, the GUI from the top left.
    const Vector2 pointer = Input::MousePosition();
    // On a screen 720 high, a pointer at 700 from the bottom is 20 from the top. The left and top
    // edges belong to the button and the right and bottom ones do not, so of two buttons that
    // touch, one takes the press.
    const float y = static_cast<float>(Application::GetPlatform().ScreenSize().y) - pointer.y;
    return pointer.x >= position.x && pointer.x < position.x + position.width && y >= position.y &&
           y < position.y + position.height;
}

Vector2 CalcSize(std::string_view text, const GuiStyle& style)
{
    FontFace* face = FaceFor(style);
    if (!face)
        return {};
    TextLayout& layout = state->layout;
    // Word wrap is ignored here even if the style asks for it, since there is no width to wrap to.
    layout.Lay(*face, text, 0, style.lineSpacing, style.richText);
    return {layout.Width(), layout.Height()};
}

float CalcHeight(std::string_view text, float width, const GuiStyle& style)
{
    FontFace* face = FaceFor(style);
    if (!face)
        return 0;
    TextLayout& layout = state->layout;
    // Wraps by the same rule as Label, so the height fits a Label of this width and style.
    layout.Lay(*face, text, style.wordWrap ? width : 0, style.lineSpacing, style.richText);
    return layout.Height();
}

int Depth()
{
    State& gui = *state;
    // Before any layer exists the answer is 0, the depth Add would then create.
    return gui.layers.empty() ? 0 : gui.layers[gui.current].depth;
}

const std::vector<KeyEvent>& KeyEvents()
{
    return Input::KeyEvents();
}

void SetDepth(int depth)
{
    UseDepth(*state, depth);
}

Color GetColor()
{
    return state->color;
}

void SetColor(Color color)
{
    state->color = color;
}

// Refers to the live matrix, which SetMatrix and the next frame overwrite; copy it to restore it
// later.
const Matrix& GetMatrix()
{
    return state->matrix;
}

void SetMatrix(const Matrix& matrix)
{
    state->matrix = matrix;
}

} // namespace Engine::Gui
