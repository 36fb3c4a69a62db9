#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <SDL_render.h>

#include <array>
#include <vector>

namespace Engine
{

/// Quads in screen pixels, gathered in drawing order and drawn with one call for each run that shares a texture, a
/// blending and a clip. Its buffers are kept from one use to the next.
class GeometryBatch
{
public:
    /// In pixels from the top left of the screen; a rectangle of no size clips nothing.
    struct Clip
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool IsOn() const { return width > 0 || height > 0; }
        bool operator==(const Clip&) const = default;
    };

    enum class Blending
    {
        None,
        Blend,
        Add,
    };

    void Clear();
    void SetClip(Clip clip) { currentClip = clip; }

    /// Corners in order round the quad, in pixels with y down; texture coordinates 0..1 from the top left. A null
    /// texture fills with the colour. A textured quad whose colour passes 1 in a channel is drawn again, adding what
    /// passes 1, so that a colour of 2 doubles the picture's brightness.
    void AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                 Color color, bool blend = true);

    void Draw(SDL_Renderer* renderer) const;
    bool IsEmpty() const { return runs.empty(); }
    /// How many calls Draw makes.
    int RunCount() const { return int(runs.size()); }

private:
    struct Run
    {
        Ref<Texture> texture;
        bool hasTexture = false;
        Blending blending = Blending::Blend;
        Clip clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Add(const Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
             Color color, Blending blending);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
    Clip currentClip;
};

} // namespace Engine
