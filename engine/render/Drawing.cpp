/*
 * Draws a frame in stages started by phase hooks: the cameras, then the overlays, then the
 * present. The hooks share a flag, drawnThisFrame, so that the later two do nothing unless the
 * cameras were drawn first. For each camera, the renderers it sees are gathered, sorted, put into
 * one GeometryBatch and sent to SDL, with the underlays before them and the light and the layers
 * after. DrawFrame runs the cameras and overlays directly and leaves the flag alone, so it leads
 * to no present.
 */
#include "engine/render/Drawing.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawables.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/LightMap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace Engine::Drawing
{

namespace
{

// The sort key of one renderer that a camera sees, made anew for each camera, since the depth
// depends on which camera looks. Layer outranks order and order outranks depth: an item in layer 1
// is drawn before one in layer 2, however near it is.
struct Item
{
    int layer;
    int order;
    float depth;
    /// Among equals, those that draw with the same texture go together, so that they draw in one call.
    std::uint64_t batch;
    int sequence;
    Renderer* renderer;

    bool operator<(const Item& other) const
    {
        if (layer != other.layer)
            return layer < other.layer;
        if (order != other.order)
            return order < other.order;
        // Farther first, so that nearer things cover them.
        if (depth != other.depth)
            return depth > other.depth;
        if (batch != other.batch)
            return batch < other.batch;
        // No two items of a camera share a sequence, so ties keep the order of the renderer list
        // although std::sort is not stable.
        return sequence < other.sequence;
    }
};

struct CameraItem
{
    float depth;
    int sequence;
    Camera* camera;

    bool operator<(const CameraItem& other) const
    {
        // Lowest depth first, so that a camera at depth 1 paints over one at depth 0.
        return depth != other.depth ? depth < other.depth : sequence < other.sequence;
    }
};

/// Kept from frame to frame, so that a frame at rest allocates nothing.
struct State
{
    std::vector<CameraItem> cameras;
    std::vector<Item> items;
    GeometryBatch batch;
    int lastBatchCount = 0;
    bool drawnThisFrame = false;
    bool targetFailed = false;
};

RunLocal<State> state;

struct OverlayEntry
{
    void (*draw)(SDL_Renderer*);
    int order;
};

std::vector<OverlayEntry>& Overlays()
{
    // Made on the first call, so that an Overlay constructed while another source file starts up
    // finds the list ready.
    static std::vector<OverlayEntry> overlays;
    return overlays;
}

using CameraDraw = void (*)(SDL_Renderer*, const Camera&, const CameraProjection&);

std::vector<CameraDraw>& CameraLayers()
{
    static std::vector<CameraDraw> layers;
    return layers;
}

std::vector<CameraDraw>& CameraUnderlays()
{
    static std::vector<CameraDraw> underlays;
    return underlays;
}

SDL_Rect ToRendererRect(Rect pixels, float screenHeight)
{
    // Flips y, which grows upwards in the camera's pixels and downwards in SDL. Edges are rounded
    // rather than sizes, so that rectangles that touch still do: one that ends at 100.5 and one
    // that starts there both round to 101.
    const int x = int(std::lround(pixels.x));
    const int y = int(std::lround(screenHeight - pixels.YMax()));
    return {x, y, int(std::lround(pixels.XMax())) - x, int(std::lround(screenHeight - pixels.y)) - y};
}

void Clear(SDL_Renderer* renderer, const Camera& camera, const SDL_Rect& area)
{
    // Skybox is filled with the plain background colour too; other flags leave standing what
    // earlier cameras drew.
    if (camera.clearFlags != CameraClearFlags::SolidColor && camera.clearFlags != CameraClearFlags::Skybox)
        return;
    const Color color = camera.backgroundColor;
    const auto byte = [](float channel) { return Uint8(std::lround(Math::Clamp01(channel) * 255)); };
    // Without blending the colour replaces what is there, even at an alpha below 1. A filled
    // rectangle keeps to this camera's area, where SDL_RenderClear would wipe the whole target.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    SDL_RenderFillRect(renderer, &area);
}

void DrawCamera(SDL_Renderer* renderer, Camera& camera, State& frame)
{
    const CameraProjection projection = camera.Projection();
    if (projection.pixelRect.width <= 0 || projection.pixelRect.height <= 0)
        return;
    const SDL_Rect area = ToRendererRect(projection.pixelRect, projection.screenHeight);
    Clear(renderer, camera, area);
    for (CameraDraw draw : CameraUnderlays())
        draw(renderer, camera, projection);

    frame.items.clear();
    int sequence = 0;
    for (Ref<Renderer> member : Drawables::Renderers())
    {
        Renderer& drawn = *member;
        Guarded(member, [&] {
            Vector3 corners[8];
            // Sees reads the corners that GetCorners fills in, so it has to come last.
            if (!camera.cullingMask.Contains(drawn.GetGameObject()->Layer()) || !drawn.GetCorners(corners) ||
                !projection.Sees(corners))
                return;
            frame.items.push_back({drawn.SortingLayerIndex(), drawn.sortingOrder,
                                   camera.SortDistance(projection, drawn.GetTransform()->Position()), drawn.BatchKey(),
                                   sequence++, &drawn});
        });
    }
    std::sort(frame.items.begin(), frame.items.end());

    // Clear also resets the clip, so SetClip has to follow it.
    frame.batch.Clear();
    frame.batch.SetClip({area.x, area.y, area.w, area.h});
    for (const Item& item : frame.items)
        Guarded(item.renderer, [&] { item.renderer->Draw(projection, frame.batch); });
    // The queued quads must be drawn before the light is applied; the camera layers come after
    // both, over the lit picture.
    frame.batch.Draw(renderer);
    LightMap::Apply(renderer, camera, projection, area);
    // Summed over the cameras; DrawCameras starts it at 0.
    frame.lastBatchCount += frame.batch.RunCount();
    for (CameraDraw draw : CameraLayers())
        draw(renderer, camera, projection);
}

void DrawIfEveryFrame()
{
    Platform& platform = Application::GetPlatform();
    if (!platform.DrawsEveryFrame())
        return;
    if (SDL_Renderer* renderer = Target())
    {
        state->drawnThisFrame = true;
        DrawCameras(renderer);
    }
}

void DrawOverlaysIfDrawn()
{
    // IfCreated gives null while nothing has made the state, in which case no camera has been
    // drawn either.
    if (State* frame = state.IfCreated(); frame && frame->drawnThisFrame)
        DrawOverlays(Target());
}

void PresentIfDrawn()
{
    State* frame = state.IfCreated();
    if (!frame || !frame->drawnThisFrame)
        return;
    // Reset here, so that the next frame is presented only if its own Draw phase draws.
    frame->drawnThisFrame = false;
    Application::GetPlatform().Present();
}

const PhaseHook drawHook(Phase::Draw, &DrawIfEveryFrame);
const PhaseHook overlayHook(Phase::AfterGui, &DrawOverlaysIfDrawn);
const PhaseHook presentHook(Phase::Present, &PresentIfDrawn);
const PhaseHook shutdownHook(Phase::Shutdown, &Texture::ReleaseAllNative);

} // namespace

SDL_Renderer* Target()
{
    State& frame = *state;
    // A failure is remembered, so that the error is logged once and not at each frame.
    if (frame.targetFailed)
        return nullptr;
    SDL_Renderer* renderer = Application::GetPlatform().Renderer();
    if (!renderer)
    {
        frame.targetFailed = true;
        Log::Error("Nothing can be drawn: the platform has no renderer");
    }
    return renderer;
}

void DrawCameras(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    State& frame = *state;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // The whole screen turns black first, since the cameras may cover only part of it.
    SDL_RenderClear(renderer);

    frame.cameras.clear();
    int sequence = 0;
    for (Ref<Camera> camera : Drawables::Cameras())
        frame.cameras.push_back({camera->depth, sequence++, camera.Get()});
    std::sort(frame.cameras.begin(), frame.cameras.end());

    frame.lastBatchCount = 0;
    for (const CameraItem& item : frame.cameras)
        Guarded(item.camera, [&] { DrawCamera(renderer, *item.camera, frame); });
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawOverlays(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    for (const OverlayEntry& overlay : Overlays())
        overlay.draw(renderer);
}

void DrawFrame(SDL_Renderer* renderer)
{
    DrawCameras(renderer);
    DrawOverlays(renderer);
    // What was queued goes to the screen now, even when nothing presents it.
    if (renderer)
        SDL_RenderFlush(renderer);
}

int LastBatchCount()
{
    const State* frame = state.IfCreated();
    return frame ? frame->lastBatchCount : 0;
}

Overlay::Overlay(void (*draw)(SDL_Renderer*), int order)
{
    // Kept in order as they are made, since source files start in no set order.
    auto& overlays = Overlays();
    // Finds the first entry of a higher order, so that equal orders stay as they were made: a new
    // 0 added to 0 and 10 goes between them.
    const auto place =
        std::find_if(overlays.begin(), overlays.end(), [&](const OverlayEntry& entry) { return entry.order > order; });
    overlays.insert(place, {draw, order});
}

CameraLayer::CameraLayer(void (*draw)(SDL_Renderer*, const Camera&, const CameraProjection&))
{
    CameraLayers().push_back(draw);
}

CameraUnderlay::CameraUnderlay(void (*draw)(SDL_Renderer*, const Camera&, const CameraProjection&))
{
    CameraUnderlays().push_back(draw);
}

} // namespace Engine::Drawing
