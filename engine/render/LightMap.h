#pragma once

struct SDL_Rect;
struct SDL_Renderer;

namespace Engine
{
class Camera;
struct CameraProjection;
} // namespace Engine

/// The light of a camera's 2D lights, gathered in a picture of the camera's rectangle and laid over what it drew.
namespace Engine::LightMap
{

/// Lights what the camera drew in `area` (renderer pixels), when it sees any enabled 2D light; else leaves it as it is.
void Apply(SDL_Renderer* renderer, const Camera& camera, const CameraProjection& projection, const SDL_Rect& area);

} // namespace Engine::LightMap
