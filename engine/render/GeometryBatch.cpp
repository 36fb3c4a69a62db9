/*
 * Collects quads as vertices and indices and cuts them into runs, each drawn with one
 * SDL_RenderGeometry call. A quad joins the last run only if texture, blending and clip all match;
 * earlier runs are not searched, which keeps the drawing order. Draw changes none of the lists, so
 * the same batch can be drawn again until Clear.
 */
#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

Uint8 ToByte(float channel)
{
    return Uint8(std::lround(Math::Clamp01(channel) * 255));
}

SDL_BlendMode ToSdl(GeometryBatch::Blending blending)
{
    switch (blending)
    {
    case GeometryBatch::Blending::None: return SDL_BLENDMODE_NONE;
    case GeometryBatch::Blending::Add: return SDL_BLENDMODE_ADD;
    case GeometryBatch::Blending::Blend: break;
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace

void GeometryBatch::Clear()
{
    // Clearing a vector keeps its memory, so refilling the batch to the same size allocates
    // nothing.
    vertices.clear();
    indices.clear();
    runs.clear();
    currentClip = {};
}

void GeometryBatch::AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners,
                            const std::array<Vector2, 4>& uv, Color color, bool blend)
{
    Add(texture, corners, uv, color, blend ? Blending::Blend : Blending::None);
    // What passes 1 goes into a second, additive quad, since vertex colours stop at 255. A red of
    // 1.5 draws once at 1 and adds 0.5; a red of 3 leaves 2, which is cut to 1, so the picture is
    // at most doubled.
    const Color beyond{std::max(color.r - 1, 0.f), std::max(color.g - 1, 0.f), std::max(color.b - 1, 0.f),
                       Math::Clamp01(color.a)};
    if (texture && (beyond.r > 0 || beyond.g > 0 || beyond.b > 0))
        Add(texture, corners, uv, beyond, Blending::Add);
}

void GeometryBatch::Add(const Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                        Color color, Blending blending)
{
    const Ref<Texture> key = texture;
    // Kept apart from the reference, so that Draw can tell a texture that is gone, whose run it
    // skips, from a plain colour fill.
    const bool hasTexture = texture != nullptr;
    if (runs.empty() || runs.back().texture != key || runs.back().hasTexture != hasTexture ||
        runs.back().blending != blending || runs.back().clip != currentClip)
        runs.push_back({key, hasTexture, blending, currentClip, int(vertices.size()), 0, int(indices.size()), 0});

    Run& run = runs.back();
    const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // Indices count from the run's first vertex, because Draw passes SDL a pointer to that vertex.
    // The second quad of a run gets 4, 5, 6 and 4, 6, 7.
    const int first = run.vertexCount;
    for (int i = 0; i < 4; ++i)
        vertices.push_back({{corners[i].x, corners[i].y}, tint, {uv[i].x, uv[i].y}});
    for (const int corner : {0, 1, 2, 0, 2, 3})
        indices.push_back(first + corner);
    run.vertexCount += 4;
    run.indexCount += 6;
}

void GeometryBatch::Draw(SDL_Renderer* renderer) const
{
    if (!renderer)
        return;
    for (const Run& run : runs)
    {
        SDL_Texture* native = nullptr;
        if (run.hasTexture)
        {
            Texture* texture = run.texture.Get();
            native = texture ? texture->Native(renderer) : nullptr;
            if (!native)
                continue;
            // SDL keeps the blend mode on the texture, so it is set for each run: one texture may
            // be drawn with Blend and then with Add.
            SDL_SetTextureBlendMode(native, ToSdl(run.blending));
        }
        else
            SDL_SetRenderDrawBlendMode(renderer, ToSdl(run.blending));

        const SDL_Rect clip{run.clip.x, run.clip.y, run.clip.width, run.clip.height};
        SDL_RenderSetClipRect(renderer, run.clip.IsOn() ? &clip : nullptr);
        SDL_RenderGeometry(renderer, native, &vertices[std::size_t(run.firstVertex)], run.vertexCount,
                           &indices[std::size_t(run.firstIndex)], run.indexCount);
    }
    // The last run's clip would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace Engine
