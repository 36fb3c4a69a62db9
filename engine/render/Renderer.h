#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{

class GeometryBatch;
struct CameraProjection;

/// Something drawn in the world and sorted with the rest: by sorting layer (the game's list, back to front), then by
/// order within the layer, then farthest from the camera first.
class Renderer : public Component
{
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// This renderer's own materials, whose colours multiply what it draws.
    std::vector<Material> materials{Material{}};

    /// The product of the materials' colours; white without any.
    Color MaterialColor() const;

    /// The place of the sorting layer in the game's list; that of "Default", after one warning, for a name that is
    /// not there.
    int SortingLayerIndex() const;
    /// The box round what it draws, in the world; of no size when it draws nothing.
    Bounds GetBounds();

    /// The corners of the box round what it draws, in the world; false when it draws nothing now.
    virtual bool GetCorners(Vector3 (&corners)[8]) = 0;
    /// Adds what it draws for one camera.
    virtual void Draw(const CameraProjection& projection, GeometryBatch& batch) = 0;
    /// The texture it draws with, as a key that is the same in every run that loads alike, so that renderers that sort
    /// the same and share a texture go together; 0 for none.
    virtual std::uint64_t BatchKey() { return 0; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Renderer>& type);

protected:
    /// The corners of a flat rectangle of the object's own space, placed in the world.
    void PlaceRectangle(Rect local, Vector3 (&corners)[8]) const;

private:
    /// The last name looked up, so that a frame at rest compares rather than searches.
    mutable std::string resolvedLayerName;
    mutable int resolvedLayer = -1;
};

} // namespace Engine
