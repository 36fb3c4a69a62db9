#pragma once

#include "framework/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Engine
{
class Renderer;
}

namespace Ovix
{

class SortingMap;

/// The axis along which followers that share an area are pushed apart.
enum class DepthAxis
{
    Y = 0,
    Z = 1,
};

/// Makes an object sort and scale by a sorting map: the scene's, or one of its own.
class FollowSortingMap : public Component
{
public:
    bool lockSorting = false;
    bool affectChildren = false;
    /// Follows the scene's default map rather than `customSortingMap`.
    bool followSortingMap = false;
    Ref<SortingMap> customSortingMap;
    /// Keeps the differences between the renderers' authored orders.
    bool offsetOriginal = false;
    /// For the designer only.
    bool livePreview = false;
    Vector3 originalDepth{};
    DepthAxis depthAxis = DepthAxis::Z;
    std::vector<Ref<Engine::Renderer>> renderers;
    Ref<Engine::Renderer> _renderer;
    /// One for each of `renderers`: its authored order less the lowest.
    std::vector<int> offsets;
    int sortingOrder = 0;
    std::string sortingLayer;
    Ref<SortingMap> sortingMap;
    int sharedDepth = 0;
    bool depthSet = false;
    Ref<Engine::Transform> _transform;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Ref<SortingMap> GetSortingMap() const { return sortingMap; }
    void SetSortingMap(Ref<SortingMap> map);
    /// Picks up its sorting map again: the scene's with `followSortingMap`, else the custom one.
    virtual void UpdateSortingMap();
    /// Locks, and sorts by this order rather than by the map.
    void LockSortingOrder(int order);
    void LockSortingLayer(const std::string& layer);
    /// 0 (no change) without a map that affects scale.
    float GetLocalScale() const;
    /// 1 without a map that affects speed.
    float GetLocalSpeed() const;
    /// Pushes the object back along its depth axis by `depth` separations from its original depth.
    void SetDepth(int depth);
    /// Where it stands now becomes its original depth.
    void SetOriginalDepth();

    int SortingOrder() const { return sortingOrder; }
    const std::string& SortingLayer() const { return sortingLayer; }
    int SharedDepth() const { return sharedDepth; }

    static void Describe(TypeBuilder<FollowSortingMap>& type);

private:
    void ApplyOrder(int order);
    void ApplyLayer(const std::string& layer);
    void FollowMap();
};

} // namespace Ovix
