/*
 * Keeps both registries in one RunLocal struct and hands out references to them, so that callers
 * read and change the same lists.
 */
#include "engine/render/Drawables.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine::Drawables
{

namespace
{

struct Lists
{
    Registry<Camera> cameras;
    Registry<Renderer> renderers;
};

RunLocal<Lists> lists;

} // namespace

Registry<Camera>& Cameras()
{
    return lists->cameras;
}

Registry<Renderer>& Renderers()
{
    return lists->renderers;
}

} // namespace Engine::Drawables
