#pragma once

#include "framework/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Engine
{
class Sprite;
class Texture;
} // namespace Engine

namespace Ovix
{

/// An icon's picture, shared by cursors, interaction menus, hotspots and items: a texture, or a sheet of frames that
/// runs left to right from the top row.
class CursorIconBase
{
public:
    Ref<Engine::Texture> texture;
    /// The texture is a sheet of frames.
    bool isAnimated = false;
    int numFrames = 1;
    int numRows = 1;
    int numCols = 1;
    /// Width as a share of the screen's width, when drawn by the framework.
    float size = 0.015f;
    /// Frames a second at a frame speed of 1.
    float animSpeed = 4;
    bool endAnimOnLastFrame = false;
    bool skipFirstFrameWhenLooping = false;
    /// The point that clicks, as a share of the icon's size from its centre.
    Vector2 clickOffset{0, 0};
    /// A speed factor for each frame; missing ones count 1.
    std::vector<float> frameSpeeds;
    bool alwaysAnimate = false;

    /// Draws the icon centred on a screen point (y up) and answers the texture drawn; with canAnimate false a sheet
    /// shows its first frame unless it always animates.
    Ref<Engine::Texture> Draw(Vector2 centre, bool canAnimate = true);
    /// Draws it stretched into a GUI rectangle (y down), animating while active.
    void DrawAsInteraction(Rect _rect, bool isActive);
    /// Advances the sheet by a frame's time and answers the current frame, in texture coordinates with y up.
    Rect GetAnimatedRect();
    /// The rectangle of that frame without advancing; a negative index advances as the other form does.
    Rect GetAnimatedRect(int _frameIndex);
    /// The current frame as a texture of its own, cut once and kept.
    Ref<Engine::Texture> GetAnimatedTexture(bool canAnimate = true);
    /// A sprite of the whole texture, made once.
    Ref<Engine::Sprite> GetSprite();
    /// A sprite of that frame, made once.
    Ref<Engine::Sprite> GetAnimatedSprite(int _frameIndex);
    /// A sprite of the current frame, advancing while active.
    Ref<Engine::Sprite> GetAnimatedSprite(bool isActive);
    /// Restarts the animation.
    void Reset();
    void Copy(const CursorIconBase& _icon);
    void ReplaceTexture(Ref<Engine::Texture> newTexture);
    void ClearCache();
    void ClearSprites();
    /// One speed for each frame, keeping those given and filling the rest with 1.
    void SyncFrameSpeeds();
    /// The texture's name and the current column and row: one name for each frame.
    const std::string& GetName() const { return uniqueIdentifier; }
    Ref<Engine::Texture> Texture2D() const { return texture; }
    float FrameIndex() const { return frameIndex; }
    /// The frame's rectangle in the texture's pixels, with y down, for drawing a part of it.
    static Rect ToPixelRect(Rect textureCoordinates, int width, int height);

    static void Describe(TypeBuilder<CursorIconBase>& type);

private:
    std::string uniqueIdentifier;
    float frameIndex = 0;
    float frameWidth = -1;
    float frameHeight = -1;
    std::vector<Ref<Engine::Sprite>> sprites;
    std::vector<Ref<Engine::Texture>> textures;
    Ref<Engine::Sprite> wholeSprite;
    Rect firstFrameRect;

    int Rows() const;
    int Cols() const;
    /// The frame that an index stands for, kept within the sheet.
    int FrameCell(int index) const;
    Rect FrameRect(int cell) const;
    float FrameSpeed(int index) const;
    bool IsStill() const;
    /// A square of size × the screen width about the point, moved by the click offset; y down.
    Rect IconRect(Vector2 centre) const;
};

} // namespace Ovix
