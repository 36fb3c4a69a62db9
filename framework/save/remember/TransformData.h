#pragma once

#include "framework/characters/Hand.h"
#include "framework/save/remember/RememberData.h"

namespace Ovix
{

/// Where an object stands, what holds it, and whether it must exist in its scene.
struct TransformData : RememberData
{
    float LocX = 0;
    float LocY = 0;
    float LocZ = 0;
    /// Euler angles, degrees.
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;
    bool bringBack = false;
    int linkedPrefabID = 0;
    int parentID = 0;
    bool parentIsNPC = false;
    bool parentIsPlayer = false;
    Hand heldHand = Hand::Left;
    /// The holding player's roster ID when it is not the active one; -1 otherwise.
    int parentPlayerID = -1;

    static void Describe(TypeBuilder<TransformData>& type)
    {
        type.Base<RememberData>()
            .Field("LocX", &TransformData::LocX)
            .Field("LocY", &TransformData::LocY)
            .Field("LocZ", &TransformData::LocZ)
            .Field("RotX", &TransformData::RotX)
            .Field("RotY", &TransformData::RotY)
            .Field("RotZ", &TransformData::RotZ)
            .Field("ScaleX", &TransformData::ScaleX)
            .Field("ScaleY", &TransformData::ScaleY)
            .Field("ScaleZ", &TransformData::ScaleZ)
            .Field("bringBack", &TransformData::bringBack)
            .Field("linkedPrefabID", &TransformData::linkedPrefabID)
            .Field("parentID", &TransformData::parentID)
            .Field("parentIsNPC", &TransformData::parentIsNPC)
            .Field("parentIsPlayer", &TransformData::parentIsPlayer)
            .Field("heldHand", &TransformData::heldHand)
            .Field("parentPlayerID", &TransformData::parentPlayerID);
    }
};

} // namespace Ovix
