/*
 * Sorts an object's renderers by the area of a sorting map that it stands in, and offers the map's
 * scale and speed at that spot. Awake records the authored orders and the original depth,
 * UpdateSortingMap chooses between the scene's map and a custom one, and LateUpdate applies the
 * area's order or layer each frame. Locking an order or layer stops that following while
 * lockSorting is set. SetDepth separately shifts the object along one axis, measured from the
 * recorded depth.
 */
#include "framework/characters/FollowSortingMap.h"

#include "engine/render/Renderer.h"
#include "framework/characters/SortingMap.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

void FollowSortingMap::Awake()
{
    _transform = GetTransform();
    _renderer = GetComponent<Engine::Renderer>();
    renderers = affectChildren ? GetComponentsInChildren<Engine::Renderer>(true) : std::vector<Ref<Engine::Renderer>>{};

    // Each renderer's authored order above the lowest, so that a body drawn over its shadow stays so.
    offsets.clear();
    // Authored orders of 3 and 5 give a lowest of 3 and offsets of 0 and 2. The offsets share
    // their index with the renderers, so both lists have to change together.
    if (!renderers.empty())
    {
        int lowest = renderers.front()->sortingOrder;
        for (const Ref<Engine::Renderer>& renderer : renderers)
            lowest = std::min(lowest, renderer->sortingOrder);
        for (const Ref<Engine::Renderer>& renderer : renderers)
            offsets.push_back(renderer->sortingOrder - lowest);
    }
    if (_renderer)
    {
        sortingOrder = _renderer->sortingOrder;
        sortingLayer = _renderer->sortingLayerName;
    }
    SetOriginalDepth();
}

// Without a state handler to register with, the map is picked up here directly.
void FollowSortingMap::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<FollowSortingMap>(this));
    else
        UpdateSortingMap();
}

void FollowSortingMap::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<FollowSortingMap>(this));
}

// Following the scene's map is switched off first, since UpdateSortingMap would otherwise ignore
// the custom one. An empty map leaves the object with none to follow.
void FollowSortingMap::SetSortingMap(Ref<SortingMap> map)
{
    customSortingMap = map;
    followSortingMap = false;
    UpdateSortingMap();
}

void FollowSortingMap::UpdateSortingMap()
{
    Ref<SortingMap> map = customSortingMap;
    if (followSortingMap)
    {
        const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
        map = sceneSettings ? sceneSettings->sortingMap : Ref<SortingMap>();
    }
    // An unchanged map must not reach SetOriginalDepth: the object may already be pushed by
    // SetDepth, and the pushed position would then be taken as the original.
    if (map == sortingMap)
        return;
    sortingMap = map;
    SetOriginalDepth();
}

// Local under a parent, world otherwise. SetDepth makes the same choice, and the two must match
// for the recorded depth to mean anything.
void FollowSortingMap::SetOriginalDepth()
{
    const Ref<Engine::Transform> transform = GetTransform();
    originalDepth = transform->Parent() ? transform->LocalPosition() : transform->Position();
    depthSet = true;
}

void FollowSortingMap::ApplyOrder(int order)
{
    sortingOrder = order;
    if (affectChildren)
    {
        // With offsetOriginal, order 10 and offsets 0 and 2 give 10 and 12; without it, every
        // renderer gets 10. Renderers that no longer exist are skipped but keep their index, so
        // the offsets stay aligned.
        for (std::size_t i = 0; i < renderers.size(); ++i)
            if (renderers[i])
                renderers[i]->sortingOrder = order + (offsetOriginal && i < offsets.size() ? offsets[i] : 0);
        return;
    }
    if (_renderer)
        _renderer->sortingOrder = order;
}

void FollowSortingMap::ApplyLayer(const std::string& layer)
{
    sortingLayer = layer;
    if (affectChildren)
    {
        for (const Ref<Engine::Renderer>& renderer : renderers)
            if (renderer)
                renderer->sortingLayerName = layer;
        return;
    }
    if (_renderer)
        _renderer->sortingLayerName = layer;
}

// The lock makes the order last, as FollowMap would otherwise replace it at the next LateUpdate.
void FollowSortingMap::LockSortingOrder(int order)
{
    lockSorting = true;
    ApplyOrder(order);
}

void FollowSortingMap::LockSortingLayer(const std::string& layer)
{
    lockSorting = true;
    ApplyLayer(layer);
}

float FollowSortingMap::GetLocalScale() const
{
    if (!sortingMap || !sortingMap->affectScale)
        return 0;
    // The map's scale is a percentage: 150 gives 1.5.
    return sortingMap->GetScale(GetTransform()->Position()) / 100;
}

float FollowSortingMap::GetLocalSpeed() const
{
    if (!sortingMap || !sortingMap->affectSpeed)
        return 1;
    const float scale = sortingMap->GetScale(GetTransform()->Position());
    // A map with no areas has no scale; a speed of 0 would freeze the walker.
    return scale > 0 ? scale / 100 : 1;
}

// The separation comes from the scene and is 0 without scene settings, which puts the object back
// at its original depth. With an original z of 5, a depth of 2 and a separation of 0.1, z becomes
// 5.2.
void FollowSortingMap::SetDepth(int depth)
{
    sharedDepth = depth;
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    const float separation = sceneSettings ? sceneSettings->sharedLayerSeparationDistance : 0;
    // A call that comes before any depth was recorded takes the present position as the original.
    if (!depthSet)
        SetOriginalDepth();

    // Always from the original depth, so that the pushes of successive frames do not add up.
    const Ref<Engine::Transform> transform = GetTransform();
    const bool local = static_cast<bool>(transform->Parent());
    Vector3 position = local ? transform->LocalPosition() : transform->Position();
    const float pushed = static_cast<float>(depth) * separation;
    // Only the chosen axis is replaced; the other two keep their current values.
    if (depthAxis == DepthAxis::Z)
        position.z = originalDepth.z + pushed;
    else
        position.y = originalDepth.y + pushed;
    if (local)
        transform->SetLocalPosition(position);
    else
        transform->SetPosition(position);
}

void FollowSortingMap::FollowMap()
{
    if (!sortingMap || lockSorting)
        return;
    const int index = sortingMap->GetAreaIndex(GetTransform()->Position());
    // Outside every area the last order or layer applied stays in force.
    if (index < 0)
        return;
    const SortingArea& area = sortingMap->sortingAreas[index];
    // A map steers either the order or the layer, and the other is left as it was.
    if (sortingMap->mapType == SortingMapType::OrderInLayer)
        ApplyOrder(area.order);
    else
        ApplyLayer(area.layer);
}

void FollowSortingMap::LateUpdate()
{
    FollowMap();
}

// Lists working state, such as the offsets and the recorded depth, along with the designer's
// settings.
void FollowSortingMap::Describe(TypeBuilder<FollowSortingMap>& type)
{
    type.Field("lockSorting", &FollowSortingMap::lockSorting)
        .Field("affectChildren", &FollowSortingMap::affectChildren)
        .Field("followSortingMap", &FollowSortingMap::followSortingMap)
        .Field("customSortingMap", &FollowSortingMap::customSortingMap)
        .Field("offsetOriginal", &FollowSortingMap::offsetOriginal)
        .Field("livePreview", &FollowSortingMap::livePreview)
        .Field("originalDepth", &FollowSortingMap::originalDepth)
        .Field("depthAxis", &FollowSortingMap::depthAxis)
        .Field("renderers", &FollowSortingMap::renderers)
        .Field("_renderer", &FollowSortingMap::_renderer)
        .Field("offsets", &FollowSortingMap::offsets)
        .Field("sortingOrder", &FollowSortingMap::sortingOrder)
        .Field("sortingLayer", &FollowSortingMap::sortingLayer)
        .Field("sortingMap", &FollowSortingMap::sortingMap)
        .Field("sharedDepth", &FollowSortingMap::sharedDepth)
        .Field("depthSet", &FollowSortingMap::depthSet)
        .Field("_transform", &FollowSortingMap::_transform);
}
ENGINE_REGISTER(FollowSortingMap);

} // namespace Ovix
