#pragma once

#include "framework/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Ovix
{

class FollowSortingMap;

enum class SortingMapType
{
    SortingLayer = 0,
    OrderInLayer = 1,
};

enum class SortingMapScaleType
{
    Linear = 0,
    AnimationCurve = 1,
};

/// One band of a sorting map: what those who reach it sort by, and their size there.
struct SortingArea
{
    /// Distance of the far edge from the map's origin, along its forward axis.
    float z = 0;
    int order = 0;
    std::string layer;
    /// For the designer only.
    Color color = Color::white;
    /// Percent.
    int scale = 100;
    std::string orderAsString;

    SortingArea() = default;
    SortingArea(float z, int order);

    /// One further on than the last area, with its scale.
    static SortingArea After(const SortingArea& last);
    /// Midway between two areas.
    static SortingArea Between(const SortingArea& before, const SortingArea& after);
    static Color GetRandomColor();

    static void Describe(TypeBuilder<SortingArea>& type);
};

/// Lays a row of sorting areas along its forward axis, so that what stands on it sorts, scales and slows by where it
/// stands.
class SortingMap final : public Component
{
public:
    SortingMapType mapType = SortingMapType::OrderInLayer;
    /// In increasing `z`.
    std::vector<SortingArea> sortingAreas;
    bool affectScale = false;
    bool affectSpeed = false;
    /// Percent, at the map's origin.
    int originScale = 100;
    SortingMapScaleType sortingMapScaleType = SortingMapScaleType::Linear;
    /// Over 0..1, giving the scale divided by 100.
    AnimationCurve scalingAnimationCurve;
    Ref<Engine::Transform> _transform;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Vector3 GetAreaPosition(int i) const;
    /// Percent; 0 when the map has no areas, so that the caller keeps its own scale.
    float GetScale(Vector3 followPosition) const;
    /// The index of the area that a point has reached: the first still ahead of it, else the last; -1 for none.
    int GetAreaIndex(Vector3 position) const;
    /// Puts followers that share an area one behind the other, the lowest on screen in front, so that they do not
    /// flicker. Only with a positive separation distance in the scene's settings.
    void UpdateSimilarFollowers();
    /// Whether `a` is lower on the screen than `b`.
    static bool SortByScreenPosition(const FollowSortingMap& a, const FollowSortingMap& b);

    static void Describe(TypeBuilder<SortingMap>& type);

private:
    Vector3 Forward() const;
    float LinearScale(float distance) const;

    /// Reused each frame, so that a frame at rest allocates nothing.
    std::vector<Ref<FollowSortingMap>> similar;
};

} // namespace Ovix
