/*
 * Drives the blend-shape weights of a mesh in two ways: groups of keys that fade between one
 * another, and a single shape that glides to a value. SetActiveKey, DisableAllKeys and Change only
 * record targets and a start time; LateUpdate turns them into weights frame by frame. Each group
 * has its own clock and curve, and each key its start, present and target values. Awake comes
 * first, as it hands the groups their renderer and zeroes their keys.
 */
#include "framework/characters/Shapeable.h"

#include "engine/animation/BlendShapes.h"
#include "framework/core/OvixDebug.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ovix
{

void ShapeKey::SetValue(float newValue, Ref<Engine::BlendShapes> renderer)
{
    // Kept even with no renderer, so that transitions still advance and the active key's value can
    // be read.
    value = newValue;
    if (renderer)
        renderer->SetBlendShapeWeight(index, value);
}

void ShapeKey::Describe(TypeBuilder<ShapeKey>& type)
{
    type.Field("index", &ShapeKey::index)
        .Field("label", &ShapeKey::label)
        .Field("ID", &ShapeKey::ID)
        .Field("value", &ShapeKey::value)
        .Field("targetValue", &ShapeKey::targetValue);
}

// The first of duplicate IDs wins. An ID that is not there leaves -1, and the group fades to 0 as
// in DisableAll, with no warning.
void ShapeGroup::SetActive(int keyID, float value, float newChangeTime, MoveMethod newMoveMethod,
                           const AnimationCurve* newTimeCurve)
{
    int matching = -1;
    for (std::size_t at = 0; at < shapeKeys.size() && matching < 0; ++at)
        if (shapeKeys[at].ID == keyID)
            matching = static_cast<int>(at);
    Start(matching, value, newChangeTime, newMoveMethod, newTimeCurve);
}

void ShapeGroup::SetActive(std::string_view keyLabel, float value, float newChangeTime, MoveMethod newMoveMethod,
                           const AnimationCurve* newTimeCurve)
{
    int matching = -1;
    for (std::size_t at = 0; at < shapeKeys.size() && matching < 0; ++at)
        if (shapeKeys[at].label == keyLabel)
            matching = static_cast<int>(at);
    Start(matching, value, newChangeTime, newMoveMethod, newTimeCurve);
}

void ShapeGroup::DisableAll(float newChangeTime, MoveMethod newMoveMethod, const AnimationCurve* newTimeCurve)
{
    Start(-1, 0, newChangeTime, newMoveMethod, newTimeCurve);
}

// Replaces any transition under way. With one key at 100 and another activated at 60 over 2
// seconds, a linear fade shows 50 and 30 after 1 second. The mesh changes only once UpdateKeys
// runs.
void ShapeGroup::Start(int matching, float value, float newChangeTime, MoveMethod newMoveMethod,
                       const AnimationCurve* newTimeCurve)
{
    if (newChangeTime < 0)
        return;
    activeKey = matching;
    for (std::size_t at = 0; at < shapeKeys.size(); ++at)
    {
        ShapeKey& key = shapeKeys[at];
        key.targetValue = static_cast<int>(at) == matching ? value : 0.f;
        // Taken from the weight shown now, so a call in mid-transition carries on without a jump.
        key.ResetInitialValue();
    }
    moveMethod = newMoveMethod;
    if (newTimeCurve)
        timeCurve = *newTimeCurve;
    changeTime = newChangeTime;
    startTime = Time::Elapsed();
}

int ShapeGroup::GetActiveKeyID() const
{
    // The index can outlive its key, as shapeKeys is open to change from outside.
    if (activeKey < 0 || static_cast<std::size_t>(activeKey) >= shapeKeys.size())
        return -1;
    return shapeKeys[static_cast<std::size_t>(activeKey)].ID;
}

float ShapeGroup::GetActiveKeyValue() const
{
    if (activeKey < 0 || static_cast<std::size_t>(activeKey) >= shapeKeys.size())
        return 0;
    return shapeKeys[static_cast<std::size_t>(activeKey)].value;
}

void ShapeGroup::UpdateKeys()
{
    // At rest the targets are written again each frame, so a weight that other code sets for one
    // of these keys does not last. A change time of 0 takes effect here too, as a jump.
    if (changeTime <= 0)
    {
        for (ShapeKey& key : shapeKeys)
            key.SetValue(key.targetValue, smr);
        return;
    }
    const float progress = AdvGame::Interpolate(startTime, changeTime, moveMethod, &timeCurve);
    for (ShapeKey& key : shapeKeys)
        key.SetValue(AdvGame::Lerp(key.InitialValue(), key.targetValue, progress), smr);
    // Makes the next call write the exact targets. Started at 10 for 2 seconds, the first frame
    // past 12 still interpolates and the one after it sets the targets.
    if (Time::Elapsed() > startTime + changeTime)
        changeTime = 0;
}

void ShapeGroup::SetSMR(Ref<Engine::BlendShapes> renderer)
{
    smr = renderer;
    for (ShapeKey& key : shapeKeys)
    {
        // Cleared along with the value, or the next UpdateKeys would bring the old target back.
        key.targetValue = 0;
        key.SetValue(0, smr);
    }
}

void ShapeGroup::Describe(TypeBuilder<ShapeGroup>& type)
{
    type.Field("label", &ShapeGroup::label)
        .Field("ID", &ShapeGroup::ID)
        .Field("shapeKeys", &ShapeGroup::shapeKeys)
        .Field("timeCurve", &ShapeGroup::timeCurve)
        .Field("moveMethod", &ShapeGroup::moveMethod);
}

void Shapeable::Awake()
{
    if (!skinnedMeshRenderer)
        skinnedMeshRenderer = GetComponentInChildren<Engine::BlendShapes>();
    for (ShapeGroup& group : shapeGroups)
        group.SetSMR(skinnedMeshRenderer);
}

void Shapeable::LateUpdate()
{
    // Groups write first, so a running glide on one of their blend shapes overrides them.
    for (ShapeGroup& group : shapeGroups)
        group.UpdateKeys();
    if (!isChanging)
        return;
    // A time of 0 or less counts as finished, which also avoids the division. Going from 0 to 80
    // over 2 seconds, 0.5 seconds in gives progress 0.25 and a weight of 20.
    const float progress = deltaTime > 0 ? Math::Clamp01((Time::Elapsed() - startTime) / deltaTime) : 1.f;
    actualShape = Math::Lerp(originalShape, targetShape, progress);
    if (skinnedMeshRenderer)
        skinnedMeshRenderer->SetBlendShapeWeight(shapeKey, actualShape);
    if (progress >= 1)
        isChanging = false;
}

void Shapeable::SetActiveKey(int groupID, int keyID, float value, float changeTime, MoveMethod moveMethod,
                             const AnimationCurve* timeCurve)
{
    if (ShapeGroup* group = GetGroup(groupID))
        group->SetActive(keyID, value, changeTime, moveMethod, timeCurve);
}

void Shapeable::SetActiveKey(std::string_view groupLabel, std::string_view keyLabel, float value, float changeTime,
                             MoveMethod moveMethod, const AnimationCurve* timeCurve)
{
    if (ShapeGroup* group = GetGroup(groupLabel))
        group->SetActive(keyLabel, value, changeTime, moveMethod, timeCurve);
}

void Shapeable::DisableAllKeys(int groupID, float changeTime, MoveMethod moveMethod, const AnimationCurve* timeCurve)
{
    if (ShapeGroup* group = GetGroup(groupID))
        group->DisableAll(changeTime, moveMethod, timeCurve);
}

void Shapeable::DisableAllKeys(std::string_view groupLabel, float changeTime, MoveMethod moveMethod,
                               const AnimationCurve* timeCurve)
{
    if (ShapeGroup* group = GetGroup(groupLabel))
        group->DisableAll(changeTime, moveMethod, timeCurve);
}

// The pointer goes into shapeGroups, so do not keep it across a change to that vector. The first
// of duplicate IDs wins.
ShapeGroup* Shapeable::GetGroup(int ID)
{
    for (ShapeGroup& group : shapeGroups)
        if (group.ID == ID)
            return &group;
    OvixDebug::LogWarning(fmt::format("{}: Shapeable: no shape group with ID {}", GetGameObject()->Name(), ID),
                          GetGameObject());
    return nullptr;
}

ShapeGroup* Shapeable::GetGroup(std::string_view label)
{
    for (ShapeGroup& group : shapeGroups)
        if (group.label == label)
            return &group;
    OvixDebug::LogWarning(fmt::format("{}: Shapeable: no shape group labelled \"{}\"", GetGameObject()->Name(), label),
                          GetGameObject());
    return nullptr;
}

// There is one glide per component: a new call drops the one under way, whose blend shape is left
// at the weight it had reached.
void Shapeable::Change(int newShapeKey, float newTargetShape, float newDeltaTime)
{
    shapeKey = newShapeKey;
    // Read from the mesh, since a group may have moved this shape; with no renderer, the last
    // glide's value serves.
    originalShape = skinnedMeshRenderer ? skinnedMeshRenderer->GetBlendShapeWeight(newShapeKey) : actualShape;
    actualShape = originalShape;
    targetShape = std::clamp(newTargetShape, 0.f, 100.f);
    deltaTime = newDeltaTime;
    startTime = Time::Elapsed();
    isChanging = true;
}

void Shapeable::Describe(TypeBuilder<Shapeable>& type)
{
    type.Field("shapeGroups", &Shapeable::shapeGroups).Field("skinnedMeshRenderer", &Shapeable::skinnedMeshRenderer);
}
ENGINE_REGISTER(Shapeable);

} // namespace Ovix
