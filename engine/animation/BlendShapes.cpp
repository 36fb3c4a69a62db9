/*
 * Keeps a weight for each named blend shape. The names come from content, while the weights are
 * set as the game runs and their list grows only then.
 */
#include "engine/animation/BlendShapes.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Engine
{

void BlendShapes::Describe(TypeBuilder<BlendShapes>& type)
{
    type.Field("shapeNames", &BlendShapes::shapeNames);
}
ENGINE_REGISTER(BlendShapes);

float BlendShapes::GetBlendShapeWeight(int index) const
{
    // Tested against the weights, not the names: a shape whose weight was never set gives 0 as
    // well.
    if (index < 0 || static_cast<std::size_t>(index) >= weights.size())
        return 0;
    return weights[static_cast<std::size_t>(index)];
}

void BlendShapes::SetBlendShapeWeight(int index, float weight)
{
    if (index < 0 || index >= BlendShapeCount())
    {
        Log::Warning(fmt::format("{}: BlendShapes: no blend shape {} among {}", GetGameObject()->Name(), index,
                                 BlendShapeCount()));
        return;
    }
    // The names may have grown since the last weight was set.
    weights.resize(shapeNames.size(), 0.f);
    weights[static_cast<std::size_t>(index)] = weight;
}

} // namespace Engine
