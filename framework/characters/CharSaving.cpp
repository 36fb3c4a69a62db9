// What the character shares with the saved records of players and non-player characters.

#include "framework/characters/Char.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/SortingMap.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/RememberAnimator.h"

namespace Ovix
{

// Gathers two independent parts: a manual head turn, and the sorting state of the sprite. Other
// objects are recorded by Constant ID, with 0 for none, and owner serves just to word the
// warnings. LoadHeadTurnTarget, LoadSortingLock and LoadSortingMaps take the values back.
Char::SavedHeadAndSorting Char::SaveHeadAndSorting(const std::string& owner) const
{
    SavedHeadAndSorting saved;
    if (headFacing == HeadFacing::Manual && headTurnTarget)
    {
        saved.isHeadTurning = true;
        saved.headTargetID = Serializer::GetConstantID(headTurnTarget->GetGameObject(), false);
        // The record still says the head is turning. LoadHeadTurnTarget needs a non-zero ID as
        // well, so loading such a record clears the head turn.
        if (saved.headTargetID == 0)
            OvixDebug::LogWarning(owner + "'s head-turning target Transform, " +
                                      headTurnTarget->GetGameObject()->Name() +
                                      ", was not saved because it has no Constant ID",
                                  Ref<Object>(const_cast<Char*>(this)));
        saved.headTargetOffset = headTurnTargetOffset;
    }

    // The sprite child's follower and renderer, else the object's own.
    const Ref<GameObject> sprite = spriteChild ? spriteChild->GetGameObject() : Ref<GameObject>{};
    // LoadSortingLock must search in this same order, sprite child first and own object second, or
    // the lock would be read from one component and restored to another.
    Ref<FollowSortingMap> follower = sprite ? sprite->GetComponent<FollowSortingMap>() : Ref<FollowSortingMap>{};
    if (!follower)
        follower = GetComponent<FollowSortingMap>();
    Ref<Engine::Renderer> renderer = sprite ? sprite->GetComponent<Engine::Renderer>() : Ref<Engine::Renderer>{};
    if (!renderer)
        renderer = GetComponent<Engine::Renderer>();
    if (follower)
        saved.lockSorting = follower->lockSorting;
    if (renderer)
    {
        saved.sortingOrder = renderer->sortingOrder;
        saved.sortingLayer = renderer->sortingLayerName;
    }
    if (followSortingMap)
    {
        saved.followSortingMap = followSortingMap->followSortingMap;
        // The custom map is recorded only when the follower has followSortingMap off, since
        // LoadSortingMaps ignores the ID otherwise.
        if (!followSortingMap->followSortingMap && followSortingMap->customSortingMap)
        {
            saved.customSortingMapID =
                Serializer::GetConstantID(followSortingMap->customSortingMap->GetGameObject(), false);
            if (saved.customSortingMapID == 0)
                OvixDebug::LogWarning(owner + "'s SortingMap, " +
                                          followSortingMap->customSortingMap->GetGameObject()->Name() +
                                          ", was not saved because it has no Constant ID",
                                      Ref<Object>(const_cast<Char*>(this)));
        }
    }
    return saved;
}

void Char::LoadSortingLock(const SavedHeadAndSorting& saved)
{
    const Ref<GameObject> sprite = spriteChild ? spriteChild->GetGameObject() : Ref<GameObject>{};
    Ref<FollowSortingMap> follower = sprite ? sprite->GetComponent<FollowSortingMap>() : Ref<FollowSortingMap>{};
    if (!follower)
        follower = GetComponent<FollowSortingMap>();
    if (!follower)
    {
        ReleaseSorting();
        return;
    }
    follower->lockSorting = saved.lockSorting;
    // Without a lock the renderer keeps its present order and layer, and the saved ones are
    // ignored.
    if (!saved.lockSorting)
        return;
    Ref<Engine::Renderer> renderer = sprite ? sprite->GetComponent<Engine::Renderer>() : Ref<Engine::Renderer>{};
    if (!renderer)
        renderer = GetComponent<Engine::Renderer>();
    if (!renderer)
        return;
    renderer->sortingOrder = saved.sortingOrder;
    renderer->sortingLayerName = saved.sortingLayer;
}

void Char::LoadSortingMaps(const SavedHeadAndSorting& saved)
{
    const Ref<SortingMap> map = !saved.followSortingMap && saved.customSortingMapID != 0
                                    ? ConstantID::GetComponent<SortingMap>(saved.customSortingMapID)
                                    : Ref<SortingMap>{};
    for (const Ref<FollowSortingMap>& follower : GetComponentsInChildren<FollowSortingMap>())
    {
        // A saved ID that finds no SortingMap leaves map null, and the followers then get
        // followSortingMap true even if false was saved. A lost map so falls back to following,
        // not to a custom map that was never restored.
        follower->followSortingMap = saved.followSortingMap || !map;
        if (map)
            follower->customSortingMap = map;
        // Comes last so that the update sees both new fields.
        follower->UpdateSortingMap();
    }
}

void Char::LoadHandIKStates(std::string_view left, std::string_view right)
{
    // The saved strings are dropped when there is no engine or its IK is off, and the controllers
    // then keep the state they have.
    if (const AnimEngine* engine = GetAnimEngine(); !engine || !engine->IKEnabled())
        return;
    leftHandIKController.LoadData(left);
    rightHandIKController.LoadData(right);
}

void Char::LoadSoundsAndPortrait(std::string_view walkKey, std::string_view runKey, std::string_view portraitKey)
{
    walkSound = AssetLoader::RetrieveAsset(walkSound, walkKey);
    runSound = AssetLoader::RetrieveAsset(runSound, runKey);
    portraitIcon.texture = AssetLoader::RetrieveAsset(portraitIcon.texture, portraitKey);
}

void Char::LoadHeadTurnTarget(bool isHeadTurning, int headTargetID, Vector3 offset)
{
    // Both the flag and a non-zero ID are needed. Any other case, including an ID that resolves to
    // nothing, clears the present target, so a turn from before loading does not linger.
    const Ref<ConstantID> target =
        isHeadTurning && headTargetID != 0 ? ConstantID::GetComponent(headTargetID) : Ref<ConstantID>{};
    if (target)
        SetHeadTurnTarget(target->GetTransform(), offset, true);
    else
        ClearHeadTurnTarget(true);
}

bool Char::CanSaveCustomState() const
{
    // With no Animator there is nothing for RememberAnimator to record, so only a character that
    // has one needs that component beside it.
    return !GetAnimator() || GetGameObject()->GetComponent<RememberAnimator>();
}

} // namespace Ovix
