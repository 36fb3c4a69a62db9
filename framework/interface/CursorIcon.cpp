/*
 * Turns a texture, or a sheet of equal cells, into the picture an icon shows now: a drawn
 * rectangle, a cut-out texture or a sprite. frameIndex is a fractional play position that
 * GetAnimatedRect() without an index moves on; the drawing methods, GetAnimatedTexture and the
 * bool form of GetAnimatedSprite share it, so each further advancing call in a frame speeds the
 * animation up. Cut-out cells are cached until ClearCache and ClearSprites, which Copy and a
 * change through ReplaceTexture call. CursorIcon adds an ID and a label with its translation.
 */
#include "framework/interface/CursorIcon.h"

#include "engine/assets/Assets.h"
#include "engine/gui/Gui.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/core/FreeID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/OvixScreen.h"

#include <algorithm>
#include <cmath>

namespace Ovix
{

namespace
{

/// The frame time used while the game's clock stands still, so that icons still move.
constexpr float stillClockFrameTime = 0.02f;

} // namespace

int CursorIconBase::Rows() const
{
    // A sheet with no rows set counts as one row, so 1 / Rows() is never a division by zero.
    return std::max(numRows, 1);
}

int CursorIconBase::Cols() const
{
    return std::max(numCols, 1);
}

int CursorIconBase::FrameCell(int index) const
{
    // Keeps a frame count larger than the grid within it: with 2 rows and 3 columns, index 7 gives
    // cell 5.
    return std::clamp(index, 0, Rows() * Cols() - 1);
}

Rect CursorIconBase::FrameRect(int cell) const
{
    // Cells count from the top left, y from the bottom. With 4 columns and 2 rows, cell 5 is
    // column 2 of row 2: x = 0.25 * 1 = 0.25 and y = 0.5 * 0 = 0, the lower row.
    const int column = cell % Cols() + 1;
    const int row = cell / Cols() + 1;
    return {frameWidth * float(column - 1), frameHeight * float(Rows() - row), frameWidth, frameHeight};
}

float CursorIconBase::FrameSpeed(int index) const
{
    return index >= 0 && index < int(frameSpeeds.size()) ? frameSpeeds[std::size_t(index)] : 1.f;
}

bool CursorIconBase::IsStill() const
{
    return !isAnimated || numFrames <= 0;
}

Rect CursorIconBase::ToPixelRect(Rect textureCoordinates, int width, int height)
{
    // For x 0.25, y 0, width 0.25 and height 0.5 of a 256 by 128 sheet this gives x 64, y (1 - 0 -
    // 0.5) * 128 = 64, and 64 by 64 pixels.
    const float x = std::round(textureCoordinates.x * float(width));
    const float w = std::round(textureCoordinates.width * float(width));
    const float h = std::round(textureCoordinates.height * float(height));
    // Texture coordinates count from the bottom; pixel rows from the top.
    const float y = std::round((1 - textureCoordinates.y - textureCoordinates.height) * float(height));
    return {x, y, w, h};
}

Rect CursorIconBase::IconRect(Vector2 centre) const
{
    const float screenWidth = float(OvixScreen::Width());
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    float side = size * screenWidth;
    if (cursors && cursors->cursorRendering == CursorRendering::Hardware && texture)
        side = float(texture->Width());
    // centre counts y from the bottom, the interface from the top: 200 of 1080 becomes 880.
    const float guiY = float(OvixScreen::Height()) - centre.y;
    // clickOffset is measured in sides: 0.5 moves a picture with a side of 96 by 48 left or up, so
    // the click falls on another point of it.
    return {centre.x - side / 2 - clickOffset.x * side, guiY - side / 2 - clickOffset.y * side, side, side};
}

Ref<Engine::Texture> CursorIconBase::Draw(Vector2 centre, bool canAnimate)
{
    if (!texture)
        return {};
    const Rect rect = IconRect(centre);
    if (IsStill())
    {
        Engine::Gui::DrawTexture(rect, texture, Engine::ScaleMode::ScaleToFit);
        return texture;
    }
    Rect frame;
    if (!canAnimate && !alwaysAnimate)
    {
        // Parks the animation at the frame where a loop begins, so it starts there when it may
        // move again.
        frameIndex = skipFirstFrameWhenLooping && numFrames >= 2 ? 1.f : 0.f;
        frame = GetAnimatedRect(int(frameIndex));
    }
    else
        frame = GetAnimatedRect();
    // Drawn by its part of the sheet: no frame is copied out for drawing.
    Engine::Gui::DrawTextureWithTexCoords(rect, texture, frame);
    return texture;
}

void CursorIconBase::DrawAsInteraction(Rect _rect, bool isActive)
{
    if (!texture)
        return;
    if (IsStill())
    {
        Engine::Gui::DrawTexture(_rect, texture);
        return;
    }
    // Unlike Draw, an inactive icon shows cell 0 without touching frameIndex, so it goes on from
    // its old place once active.
    const Rect frame = isActive || alwaysAnimate ? GetAnimatedRect() : GetAnimatedRect(0);
    Engine::Gui::DrawTextureWithTexCoords(_rect, texture, frame);
}

Rect CursorIconBase::GetAnimatedRect()
{
    if (frameWidth < 0 || frameHeight < 0)
    {
        frameWidth = 1.f / float(Cols());
        frameHeight = 1.f / float(Rows());
    }
    // With 4 frames, an animation that ends stops advancing at 3; a looping one goes on up to 4
    // and wraps below.
    const bool canAdvance = endAnimOnLastFrame ? frameIndex < float(numFrames - 1) : frameIndex < float(numFrames);
    if (canAdvance)
    {
        const float delta = Time::DeltaTime();
        // At frame speed 1 and animSpeed 4, a step of 0.02 seconds adds 0.08 of a frame. The speed
        // is that of the current frame, so a low value holds that frame longer.
        frameIndex += FrameSpeed(int(frameIndex)) * (delta > 0 ? delta : stillClockFrameTime) * animSpeed;
        if (frameIndex < 0)
            frameIndex = 0;
    }
    int index = int(frameIndex);
    if (frameIndex >= float(numFrames))
    {
        if (!endAnimOnLastFrame)
        {
            // Any overshoot is dropped: with 4 frames, 3.95 + 0.08 = 4.03 restarts at 0, or at 1
            // when the first frame is skipped.
            frameIndex = skipFirstFrameWhenLooping && numFrames >= 2 ? 1.f : 0.f;
            index = int(frameIndex);
        }
        else
        {
            index = std::max(numFrames - 1, 0);
            frameIndex = float(index);
        }
    }
    const int cell = FrameCell(index);
    // Column and row count from 1: cell 5 in 4 columns adds 22 to the name.
    uniqueIdentifier = (texture ? texture->Name() : std::string()) + std::to_string(cell % Cols() + 1) +
                       std::to_string(cell / Cols() + 1);
    return FrameRect(cell);
}

Rect CursorIconBase::GetAnimatedRect(int _frameIndex)
{
    if (_frameIndex < 0)
        return GetAnimatedRect();
    if (frameWidth < 0 || frameHeight < 0)
    {
        frameWidth = 1.f / float(Cols());
        frameHeight = 1.f / float(Rows());
    }
    return FrameRect(FrameCell(_frameIndex));
}

Ref<Engine::Texture> CursorIconBase::GetAnimatedTexture(bool canAnimate)
{
    if (!texture)
        return {};
    if (IsStill())
        return texture;
    if (texture->IsPlaceholder() || texture->Pixels().empty())
    {
        OvixDebug::LogWarning("Cannot cut the frames of an animated icon from the texture '" + texture->Name() +
                              "', since its pixels cannot be read.");
        return texture;
    }
    const Rect frame = canAnimate || alwaysAnimate ? GetAnimatedRect() : GetAnimatedRect(0);
    // Read after the call above, which moves frameIndex; the other way round the cached cell might
    // not fit the rectangle.
    const int cell = canAnimate || alwaysAnimate ? FrameCell(int(frameIndex)) : 0;
    const std::size_t cells = std::size_t(Rows()) * std::size_t(Cols());
    if (textures.size() < cells)
        textures.resize(cells);
    Ref<Engine::Texture>& cached = textures[std::size_t(cell)];
    if (cached)
        return cached;

    const Rect pixels = ToPixelRect(frame, texture->Width(), texture->Height());
    const int width = std::max(int(pixels.width), 1);
    const int height = std::max(int(pixels.height), 1);
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4, 0);
    const std::vector<std::uint8_t>& source = texture->Pixels();
    const int sourceWidth = texture->Width();
    const int sourceHeight = texture->Height();
    for (int y = 0; y < height; ++y)
    {
        const int sy = int(pixels.y) + y;
        if (sy < 0 || sy >= sourceHeight)
            continue;
        for (int x = 0; x < width; ++x)
        {
            const int sx = int(pixels.x) + x;
            if (sx < 0 || sx >= sourceWidth)
                continue;
            // Four bytes a pixel, row by row: x 3, y 2 in a sheet 256 wide starts at (2 * 256 + 3)
            // * 4 = 2060.
            std::copy_n(&source[(std::size_t(sy) * std::size_t(sourceWidth) + std::size_t(sx)) * 4], 4,
                        &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]);
        }
    }
    // The cache holds the copy until ClearCache releases it, so callers should not keep it past a
    // change of texture.
    cached = Engine::Assets::Create<Engine::Texture>(width, height);
    cached->SetPixels(width, height, std::move(rgba));
    cached->SetFilterMode(texture->GetFilterMode());
    cached->SetName(texture->Name() + "_" + std::to_string(cell));
    return cached;
}

Ref<Engine::Sprite> CursorIconBase::GetSprite()
{
    if (!texture)
        return {};
    if (!wholeSprite)
    {
        wholeSprite = Engine::Sprite::Create(texture, Rect{0, 0, float(texture->Width()), float(texture->Height())},
                                             {0.5f, 0.5f});
        wholeSprite->SetName(texture->Name() + "_0");
    }
    return wholeSprite;
}

Ref<Engine::Sprite> CursorIconBase::GetAnimatedSprite(int _frameIndex)
{
    if (!texture)
        return {};
    if (IsStill())
        return GetSprite();
    const int cell = FrameCell(_frameIndex);
    const std::size_t cells = std::size_t(Rows()) * std::size_t(Cols());
    if (sprites.size() < cells)
        sprites.resize(cells);
    Ref<Engine::Sprite>& cached = sprites[std::size_t(cell)];
    if (!cached)
    {
        // cell is never negative after FrameCell, so this only looks up the cell and does not
        // advance the animation.
        const Rect frame = GetAnimatedRect(cell);
        // A sprite's rectangle counts pixels from the bottom, as texture coordinates do.
        const Rect pixels{frame.x * float(texture->Width()), frame.y * float(texture->Height()),
                          frame.width * float(texture->Width()), frame.height * float(texture->Height())};
        cached = Engine::Sprite::Create(texture, pixels, {0.5f, 0.5f});
        cached->SetName(texture->Name() + "_" + std::to_string(cell));
    }
    return cached;
}

Ref<Engine::Sprite> CursorIconBase::GetAnimatedSprite(bool isActive)
{
    if (IsStill())
        return GetSprite();
    if (isActive || alwaysAnimate)
    {
        GetAnimatedRect();
        return GetAnimatedSprite(int(frameIndex));
    }
    // The literal is an int, so this picks the frame overload and does not call itself.
    return GetAnimatedSprite(0);
}

void CursorIconBase::Reset()
{
    if (!isAnimated)
        return;
    if (numFrames < 1)
    {
        OvixDebug::LogWarning("Cannot have an animated cursor with less than one frame!");
        return;
    }
    frameIndex = 0;
    // Worked out anew here, since GetAnimatedRect does so only while a size is negative and would
    // miss a change of rows or columns.
    frameWidth = 1.f / float(Cols());
    frameHeight = 1.f / float(Rows());
    animSpeed = std::max(animSpeed, 0.f);
    firstFrameRect = {0, 1 - frameHeight, frameWidth, frameHeight};
}

void CursorIconBase::Copy(const CursorIconBase& _icon)
{
    texture = _icon.texture;
    isAnimated = _icon.isAnimated;
    numFrames = _icon.numFrames;
    numRows = _icon.numRows;
    numCols = _icon.numCols;
    size = _icon.size;
    animSpeed = _icon.animSpeed;
    endAnimOnLastFrame = _icon.endAnimOnLastFrame;
    skipFirstFrameWhenLooping = _icon.skipFirstFrameWhenLooping;
    clickOffset = _icon.clickOffset;
    frameSpeeds = _icon.frameSpeeds;
    alwaysAnimate = _icon.alwaysAnimate;
    // The cached pieces come from the old texture and grid; kept, they would be shown for the new
    // icon. The play position is not copied.
    ClearCache();
    ClearSprites();
    Reset();
}

void CursorIconBase::ReplaceTexture(Ref<Engine::Texture> newTexture)
{
    if (texture == newTexture)
        return;
    // Assigning texture without the clearing below would leave pieces of the old sheet in use.
    texture = newTexture;
    ClearCache();
    ClearSprites();
}

void CursorIconBase::ClearCache()
{
    for (Ref<Engine::Texture>& cached : textures)
        if (cached)
            Engine::Assets::Release(cached);
    textures.clear();
}

void CursorIconBase::ClearSprites()
{
    for (Ref<Engine::Sprite>& cached : sprites)
        if (cached)
            Engine::Assets::Release(cached);
    sprites.clear();
    if (wholeSprite)
        Engine::Assets::Release(wholeSprite);
    wholeSprite = {};
}

void CursorIconBase::SyncFrameSpeeds()
{
    // Added frames get speed 1 and surplus speeds are cut off: going from 3 to 5 frames appends
    // two.
    frameSpeeds.resize(std::size_t(std::max(numFrames, 0)), 1.f);
}

void CursorIconBase::Describe(TypeBuilder<CursorIconBase>& type)
{
    type.Field("texture", &CursorIconBase::texture)
        .Field("isAnimated", &CursorIconBase::isAnimated)
        .Field("numFrames", &CursorIconBase::numFrames)
        .Field("numRows", &CursorIconBase::numRows)
        .Field("numCols", &CursorIconBase::numCols)
        .Field("size", &CursorIconBase::size)
        .Field("animSpeed", &CursorIconBase::animSpeed)
        .Field("endAnimOnLastFrame", &CursorIconBase::endAnimOnLastFrame)
        .Field("skipFirstFrameWhenLooping", &CursorIconBase::skipFirstFrameWhenLooping)
        .Field("clickOffset", &CursorIconBase::clickOffset)
        .Field("frameSpeeds", &CursorIconBase::frameSpeeds)
        .Field("alwaysAnimate", &CursorIconBase::alwaysAnimate);
}

// CursorIcon

CursorIcon::CursorIcon(const std::vector<int>& idArray) : id(LowestFreeID(idArray, 0))
{
    // Labels count from 1, IDs from 0: id 0 is labelled Icon 1.
    label = "Icon " + std::to_string(id + 1);
}

std::string CursorIcon::GetButtonName() const
{
    if (label.empty())
        return "Icon_" + std::to_string(id);
    // Look at becomes Icon_Lookat, so labels that differ only in spaces share a name.
    std::string name = "Icon_";
    for (const char c : label)
        if (c != ' ')
            name += c;
    return name;
}

void CursorIcon::Copy(const CursorIcon& _cursorIcon, bool includeTranslation)
{
    CursorIconBase::Copy(_cursorIcon);
    dontCycle = _cursorIcon.dontCycle;
    label = _cursorIcon.label;
    id = _cursorIcon.id;
    if (includeTranslation)
        lineID = _cursorIcon.lineID;
}

std::string CursorIcon::GetLabel(int language) const
{
    // Language 0 and below mean the label as written, which is also the fallback when there is no
    // languages object.
    if (language <= 0)
        return label;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetTranslation(label, lineID, language, Ovix_TextType::CursorIcon) : label;
}

std::string CursorIcon::GetTranslatableString(int) const
{
    return label;
}

int CursorIcon::GetTranslationID(int) const
{
    return lineID;
}

void CursorIcon::Describe(TypeBuilder<CursorIcon>& type)
{
    type.Base<CursorIconBase>()
        .Field("dontCycle", &CursorIcon::dontCycle)
        .Field("label", &CursorIcon::label)
        .Field("lineID", &CursorIcon::lineID)
        .Field("id", &CursorIcon::id);
}

} // namespace Ovix
