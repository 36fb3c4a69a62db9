#pragma once

#include "framework/core/AdvGame.h"
#include "framework/core/Vocabulary.h"

#include <optional>

namespace Engine
{
class Rigidbody;
}

namespace Ovix
{

class Char;
class Marker;
struct MoveableData;

/// The channel of a transform that a timed move addresses.
enum class TransformType
{
    Translate = 0,
    Rotate = 1,
    Scale = 2,
    CopyMarker = 3,
};

/// Moves, turns and scales its own object towards target values over scaled game time, each channel on its own; the
/// base of every object that the player drags.
class Moveable : public Component
{
public:
    float positionChangeTime = 0;
    float positionStartTime = 0;
    std::optional<AnimationCurve> positionTimeCurve;
    MoveMethod positionMethod = MoveMethod::Linear;
    Vector3 startPosition{};
    Vector3 endPosition{};
    bool inWorldSpace = false;

    float rotateChangeTime = 0;
    float rotateStartTime = 0;
    std::optional<AnimationCurve> rotateTimeCurve;
    MoveMethod rotateMethod = MoveMethod::Linear;
    bool doEulerRotation = false;
    Vector3 startEulerRotation{};
    Vector3 endEulerRotation{};
    Quaternion startRotation{1, 0, 0, 0};
    Quaternion endRotation{1, 0, 0, 0};

    float scaleChangeTime = 0;
    float scaleStartTime = 0;
    std::optional<AnimationCurve> scaleTimeCurve;
    MoveMethod scaleMethod = MoveMethod::Linear;
    Vector3 startScale{};
    Vector3 endScale{};

    Ref<Char> character;
    Ref<Engine::Rigidbody> _rigidbody;
    Ref<Transform> _transform;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Move(Vector3 _newVector, MoveMethod _moveMethod, bool _inWorldSpace, float _transitionTime,
              TransformType _transformType, bool _doEulerRotation, std::optional<AnimationCurve> _timeCurve,
              bool clearExisting);
    void Move(Ref<Marker> _marker, MoveMethod _moveMethod, bool _inWorldSpace, float _transitionTime,
              std::optional<AnimationCurve> _timeCurve);

    bool IsMoving(TransformType transformType) const;
    /// Every channel stops where it is.
    void StopMoving();
    void Kill() { StopMoving(); }
    /// Every running channel jumps to its end, and stops.
    void EndMovement();

    /// Writes the ends of the running channels over the object's present pose, which the caller has filled in.
    MoveableData& SaveData(MoveableData& data);
    /// The object stands at the end of the move that was running when it was saved.
    void LoadData(const MoveableData& data);

    Ref<Engine::Rigidbody> Rigidbody() const { return _rigidbody; }

    static void Describe(TypeBuilder<Moveable>& type);

private:
    void HaltRigidbody();
    void MoveInstantly(Vector3 value, bool clearExisting, TransformType transformType);
    void MoveToMarkerInstantly(Ref<Marker> marker);
    void ApplyPosition(Vector3 position);
    void ApplyRotation(bool euler, Vector3 eulerAngles, Quaternion rotation);
    void ApplyScale(Vector3 scale);
    void EndRotation();
    void UpdatePosition(float now);
    void UpdateRotation(float now);
    void UpdateScale(float now);
};

} // namespace Ovix
