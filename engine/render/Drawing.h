#pragma once

struct SDL_Renderer;

namespace Engine
{
class Camera;
struct CameraProjection;
} // namespace Engine

/// The frame's picture: the screen cleared, the cameras drawn from the lowest depth up, and the overlays over them.
/// It is drawn each frame when the platform shows every frame, and otherwise only when somebody asks for pixels.
namespace Engine::Drawing
{

/// The platform's renderer, opened on first use; null, after an error, when nothing can be drawn.
SDL_Renderer* Target();

/// Draws the whole frame now.
void DrawFrame(SDL_Renderer* renderer);
void DrawCameras(SDL_Renderer* renderer);
void DrawOverlays(SDL_Renderer* renderer);

/// How many calls drew the cameras' geometry in the last frame drawn.
int LastBatchCount();

/// Something drawn over the cameras, such as the GUI, from the lowest order up. Make one in a source file:
/// `const Overlay overlay(&Draw);`
class Overlay
{
public:
    explicit Overlay(void (*draw)(SDL_Renderer*), int order = 0);
};

/// Something drawn with each camera, after its scene and within its rectangle, such as the UI that the camera shows.
class CameraLayer
{
public:
    explicit CameraLayer(void (*draw)(SDL_Renderer*, const Camera&, const CameraProjection&));
};

/// Something drawn with each camera once it has cleared its rectangle and before its scene, such as a video behind it.
class CameraUnderlay
{
public:
    explicit CameraUnderlay(void (*draw)(SDL_Renderer*, const Camera&, const CameraProjection&));
};

} // namespace Engine::Drawing
