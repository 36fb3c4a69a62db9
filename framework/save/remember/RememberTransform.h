#pragma once

#include "framework/core/ConstantID.h"
#include "framework/save/remember/TransformData.h"

namespace Ovix
{

class Char;

/// The space in which a transform's position and rotation are stored.
enum class GlobalLocal
{
    Global = 0,
    Local = 1,
};

/// Records where its object stands, what holds it, and whether it must exist in its scene. The level storage keeps
/// its record apart from the state texts, so that objects are placed, brought back or removed before anything else
/// of the scene is restored.
class RememberTransform final : public ConstantID
{
public:
    bool saveParent = false;
    /// The object's existence is part of the scene's state: it is removed when its scene's record lacks it, and
    /// made again from its template when it was spawned.
    bool saveScenePresence = false;
    /// The constant ID of the template that this object is a copy of; 0 = none.
    int linkedPrefabID = 0;
    GlobalLocal transformSpace = GlobalLocal::Global;

    bool SavePrevented() const { return savePrevented; }
    void SetSavePrevented(bool value) { savePrevented = value; }

    TransformData SaveTransformData();
    void LoadTransformData(const TransformData& data);
    /// Called on a new copy of a template: the copy's constant IDs become one that no live object and no stored
    /// scene uses, so that it outlives the run.
    void OnSpawn();

    static void Describe(TypeBuilder<RememberTransform>& type);

private:
    void SaveParent(TransformData& data);
    void LoadParent(const TransformData& data);
    /// Parents the object to the holder's hand; a holder without that bone leaves it where it is.
    void AttachToHand(const Char& holder, Hand hand);
    /// A non-zero ID that no registered object and no stored scene record uses.
    static int FreeConstantID();

    bool savePrevented = false;
};

} // namespace Ovix
