#pragma once

#include "framework/core/AdvGame.h"
#include "framework/core/Vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class BlendShapes;
}

namespace Ovix
{

/// One blend shape of a mesh, as a group of a Shapeable shows it.
struct ShapeKey
{
    /// The blend shape's index on the mesh.
    int index = 0;
    std::string label;
    int ID = 0;
    /// 0..100.
    float value = 0;
    float targetValue = 0;

    /// Writes the value to the mesh.
    void SetValue(float newValue, Ref<Engine::BlendShapes> renderer);
    /// The transition starts from the value shown now.
    void ResetInitialValue() { initialValue = value; }
    float InitialValue() const { return initialValue; }

    static void Describe(TypeBuilder<ShapeKey>& type);

private:
    float initialValue = 0;
};

/// Keys of which one is shown at a time, such as the mouth shapes or the expressions of a face.
struct ShapeGroup
{
    std::string label;
    int ID = 0;
    std::vector<ShapeKey> shapeKeys;
    /// The key shown, or -1.
    int activeKey = -1;
    Ref<Engine::BlendShapes> smr;
    float startTime = 0;
    /// Seconds; 0 or less: no transition runs.
    float changeTime = 0;
    AnimationCurve timeCurve;
    MoveMethod moveMethod = MoveMethod::Linear;

    /// Makes the key of that ID active at `value`, every other key going to 0, over `changeTime` seconds. A negative
    /// time is ignored.
    void SetActive(int keyID, float value, float newChangeTime, MoveMethod newMoveMethod,
                   const AnimationCurve* newTimeCurve);
    void SetActive(std::string_view keyLabel, float value, float newChangeTime, MoveMethod newMoveMethod,
                   const AnimationCurve* newTimeCurve);
    /// Every key goes to 0.
    void DisableAll(float newChangeTime, MoveMethod newMoveMethod, const AnimationCurve* newTimeCurve);
    /// The active key's ID, or -1.
    int GetActiveKeyID() const;
    /// The active key's value, or 0.
    float GetActiveKeyValue() const;
    /// The frame's step of the transition.
    void UpdateKeys();
    /// Every key shows 0 on the new renderer.
    void SetSMR(Ref<Engine::BlendShapes> renderer);

    static void Describe(TypeBuilder<ShapeGroup>& type);

private:
    /// `matching` is the index in `shapeKeys` of the key to show, or -1 for none.
    void Start(int matching, float value, float newChangeTime, MoveMethod newMoveMethod,
               const AnimationCurve* newTimeCurve);
};

/// The blend-shape keys of a character's mesh, grouped so that one key of a group is active at a time.
class Shapeable final : public Component
{
public:
    std::vector<ShapeGroup> shapeGroups;
    /// Found on the object or in its children.
    Ref<Engine::BlendShapes> skinnedMeshRenderer;

    // A single key's glide, apart from the groups.
    bool isChanging = false;
    /// 0..100.
    float targetShape = 0;
    float actualShape = 0;
    float originalShape = 0;
    int shapeKey = 0;
    float startTime = 0;
    float deltaTime = 0;

    void Awake() override;
    void LateUpdate() override;

    /// Warns of a group that is not there.
    void SetActiveKey(int groupID, int keyID, float value, float changeTime, MoveMethod moveMethod,
                      const AnimationCurve* timeCurve);
    void SetActiveKey(std::string_view groupLabel, std::string_view keyLabel, float value, float changeTime,
                      MoveMethod moveMethod, const AnimationCurve* timeCurve);
    void DisableAllKeys(int groupID, float changeTime, MoveMethod moveMethod, const AnimationCurve* timeCurve);
    void DisableAllKeys(std::string_view groupLabel, float changeTime, MoveMethod moveMethod,
                        const AnimationCurve* timeCurve);
    ShapeGroup* GetGroup(int ID);
    ShapeGroup* GetGroup(std::string_view label);
    /// Glides one blend shape linearly to `newTargetShape` (0..100) over `newDeltaTime` seconds.
    void Change(int newShapeKey, float newTargetShape, float newDeltaTime);
    Ref<Engine::BlendShapes> SkinnedMeshRenderer() const { return skinnedMeshRenderer; }

    static void Describe(TypeBuilder<Shapeable>& type);
};

} // namespace Ovix
