#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine
{

/// The blend shapes of an object's mesh: one weight for each named shape, in percent, that animation, faces and lip
/// sync set and that whatever deforms the mesh reads.
class BlendShapes final : public Component
{
public:
    /// The shapes by index.
    std::vector<std::string> shapeNames;

    int BlendShapeCount() const { return static_cast<int>(shapeNames.size()); }
    /// 0 for an index that is not there.
    float GetBlendShapeWeight(int index) const;
    /// Ignored, with a warning, for an index that is not there.
    void SetBlendShapeWeight(int index, float weight);

    static void Describe(TypeBuilder<BlendShapes>& type);

private:
    std::vector<float> weights;
};

} // namespace Engine
