#pragma once

#include "engine/core/Registry.h"

namespace Engine
{

class Camera;
class Renderer;

/// What is drawn: the enabled cameras and renderers of the run, in the order in which they were enabled.
namespace Drawables
{

Registry<Camera>& Cameras();
Registry<Renderer>& Renderers();

} // namespace Drawables

} // namespace Engine
