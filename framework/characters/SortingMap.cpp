/*
 * Turns a position on the map into a sorting area and a size in percent, and gives followers that
 * share an area their depths. Positions are projected onto the forward axis, so sideways offset
 * does not count, and then compared with the far edges of the areas. The searches stop at the
 * first edge that fits, which is why sortingAreas must stay in increasing z. Maps register with
 * the state handler, which also lists the followers to sort.
 */
#include "framework/characters/SortingMap.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

// orderAsString is made from the order given here; setting order afterwards does not update it.
SortingArea::SortingArea(float z, int order) : z(z), order(order), orderAsString(std::to_string(order)) {}

SortingArea SortingArea::After(const SortingArea& last)
{
    // A last area at z 4 with order 2 gives z 5 and order 3. The layer name is not carried over.
    SortingArea area(last.z + 1, last.order + 1);
    area.scale = last.scale;
    area.color = GetRandomColor();
    return area;
}

SortingArea SortingArea::Between(const SortingArea& before, const SortingArea& after)
{
    // Both results drop their fraction: edges at 3 and 6 give 4, and orders 2 and 5 give 3.
    SortingArea area(static_cast<float>(static_cast<int>((before.z + after.z) / 2)), (before.order + after.order) / 2);
    area.scale = (before.scale + after.scale) / 2;
    area.color = GetRandomColor();
    return area;
}

Color SortingArea::GetRandomColor()
{
    return {Engine::Random::Value(), Engine::Random::Value(), Engine::Random::Value(), 1};
}

void SortingArea::Describe(TypeBuilder<SortingArea>& type)
{
    type.Field("z", &SortingArea::z)
        .Field("order", &SortingArea::order)
        .Field("layer", &SortingArea::layer)
        .Field("color", &SortingArea::color)
        .Field("scale", &SortingArea::scale)
        .Field("orderAsString", &SortingArea::orderAsString);
}

void SortingMap::Awake()
{
    _transform = GetTransform();
}

void SortingMap::OnEnable()
{
    // Start calls this again, so Register can be given the same map twice.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<SortingMap>(this));
}

void SortingMap::Start()
{
    // Again at start, for a map enabled before the persistent engine was there.
    OnEnable();
}

void SortingMap::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<SortingMap>(this));
}

Vector3 SortingMap::Forward() const
{
    // Unit length, so that z values and dot products are both distances along the axis.
    return Math::Normalized(GetTransform()->Forward());
}

Vector3 SortingMap::GetAreaPosition(int i) const
{
    // The -1 that GetAreaIndex gives for a map with no areas yields the map's origin.
    if (i < 0 || i >= static_cast<int>(sortingAreas.size()))
        return GetTransform()->Position();
    return GetTransform()->Position() + Forward() * sortingAreas[i].z;
}

// Blends between the edges on either side of the point, the origin counting as an edge at z 0.
// With edges at 5 and 10 scaled 80 and 40, a distance of 7 is 0.4 of the way through the second
// area and gives 64.
float SortingMap::LinearScale(float distance) const
{
    float previousZ = 0;
    float previousScale = static_cast<float>(originScale);
    for (const SortingArea& area : sortingAreas)
    {
        if (distance < area.z)
        {
            const float span = area.z - previousZ;
            const float t = span > 0 ? (distance - previousZ) / span : 1;
            return Math::Lerp(previousScale, static_cast<float>(area.scale), t);
        }
        previousZ = area.z;
        previousScale = static_cast<float>(area.scale);
    }
    return previousScale;
}

float SortingMap::GetScale(Vector3 followPosition) const
{
    if (sortingAreas.empty())
        return 0;

    const Vector3 forward = Forward();
    const float distance = Math::Dot(followPosition - GetTransform()->Position(), forward);
    const float lastZ = sortingAreas.back().z;
    const bool linear = sortingMapScaleType == SortingMapScaleType::Linear;

    // Behind the origin the scale is held at its starting value, and from the last edge on at its
    // final one, so nothing is extrapolated.
    if (distance < 0)
        return linear ? static_cast<float>(originScale) : scalingAnimationCurve.Evaluate(0) * 100;
    if (distance >= lastZ)
        return linear ? static_cast<float>(sortingAreas.back().scale) : scalingAnimationCurve.Evaluate(1) * 100;
    if (linear)
        return LinearScale(distance);
    // The curve spans the whole map, and the areas' own scales are not used. With the last edge at
    // 10, a distance of 4 reads the curve at 0.4, where 0.65 means 65 percent.
    const float t = lastZ > 0 ? distance / lastZ : 1;
    // Held at 1 or more, since 0 tells the caller that the map has no areas.
    return std::max(scalingAnimationCurve.Evaluate(t) * 100, 1.0f);
}

int SortingMap::GetAreaIndex(Vector3 position) const
{
    if (sortingAreas.empty())
        return -1;
    const Vector3 forward = Forward();
    // The test is strict, so a point on an edge belongs to the next area. With edges at 5 and 10,
    // distances of 3, 5 and 12 give 0, 1 and 1.
    for (int i = 0; i < static_cast<int>(sortingAreas.size()); ++i)
        if (Math::Dot(forward, GetAreaPosition(i) - position) > 0)
            return i;
    return static_cast<int>(sortingAreas.size()) - 1;
}

bool SortingMap::SortByScreenPosition(const FollowSortingMap& a, const FollowSortingMap& b)
{
    const Vector3 positionA = a.GetTransform()->Position();
    const Vector3 positionB = b.GetTransform()->Position();
    // With no camera, world height stands in for screen height. The comparison is strict, as
    // std::stable_sort requires.
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        if (const Ref<Engine::Camera> camera = mainCamera->Camera())
            return camera->WorldToScreenPoint(positionA).y < camera->WorldToScreenPoint(positionB).y;
    return positionA.y < positionB.y;
}

void SortingMap::UpdateSimilarFollowers()
{
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!sceneSettings || sceneSettings->sharedLayerSeparationDistance <= 0 || !stateHandler)
        return;

    const Ref<SortingMap> self(this);
    for (const SortingArea& area : sortingAreas)
    {
        similar.clear();
        for (Ref<FollowSortingMap> follower : stateHandler->FollowSortingMaps())
        {
            if (follower->GetSortingMap() != self)
                continue;
            // Goes by the layer or order the follower has now, not by its position.
            const bool same = mapType == SortingMapType::SortingLayer ? follower->SortingLayer() == area.layer
                                                                      : follower->SortingOrder() == area.order;
            if (same)
                similar.push_back(follower);
        }
        // Stable, so that followers level on screen keep their places from frame to frame.
        std::stable_sort(similar.begin(), similar.end(),
                         [](const Ref<FollowSortingMap>& a, const Ref<FollowSortingMap>& b) {
                             return SortByScreenPosition(*a, *b);
                         });
        // Screen heights of 40, 90 and 120 get depths 0, 1 and 2. A follower alone in its area
        // gets 0, replacing any depth from when it shared one.
        for (int depth = 0; depth < static_cast<int>(similar.size()); ++depth)
            similar[depth]->SetDepth(depth);
    }
    similar.clear();
}

void SortingMap::Describe(TypeBuilder<SortingMap>& type)
{
    type.Field("mapType", &SortingMap::mapType)
        .Field("sortingAreas", &SortingMap::sortingAreas)
        .Field("affectScale", &SortingMap::affectScale)
        .Field("affectSpeed", &SortingMap::affectSpeed)
        .Field("originScale", &SortingMap::originScale)
        .Field("sortingMapScaleType", &SortingMap::sortingMapScaleType)
        .Field("scalingAnimationCurve", &SortingMap::scalingAnimationCurve)
        .Field("_transform", &SortingMap::_transform);
}
ENGINE_REGISTER(SortingMap);

} // namespace Ovix
