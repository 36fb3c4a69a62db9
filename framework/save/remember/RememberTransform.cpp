/*
 * Turns an object's placement into a TransformData and back: its pose in the chosen space, its
 * parent as a constant ID or a character's hand, and whether it must be brought back. On load the
 * parent is set before the pose, because local values are measured from it. Copies of a template
 * are given a fresh negative ID, which keeps their records apart from those of other objects.
 */
#include "framework/save/remember/RememberTransform.h"

#include "framework/characters/NPC.h"
#include "framework/characters/Player.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/RecordedPose.h"

#include <unordered_set>

namespace Ovix
{

// The record is filled even when saving is prevented; the flag travels with it, and
// LoadTransformData acts on it.
TransformData RememberTransform::SaveTransformData()
{
    TransformData data;
    data.objectID = GetConstantID();
    data.savePrevented = savePrevented;

    const Ref<Transform> transform = GetTransform();
    // Scale is local in both spaces, while position and angles are filled by the branch for the
    // space in use.
    RecordedPose pose{{}, {}, transform->LocalScale()};
    if (transformSpace == GlobalLocal::Global)
    {
        pose.position = transform->Position();
        // For a character the angles come from the rotation that the character itself reports, not
        // from the object's transform.
        const Ref<Char> character = GetGameObject()->GetComponent<Char>();
        pose.angles = character ? Math::EulerAngles(character->TransformRotation()) : transform->EulerAngles();
    }
    else if (transformSpace == GlobalLocal::Local)
    {
        pose.position = transform->LocalPosition();
        pose.angles = transform->LocalEulerAngles();
    }
    pose.WriteTo(data);

    data.bringBack = saveScenePresence;
    data.linkedPrefabID = saveScenePresence ? linkedPrefabID : 0;
    if (saveParent)
        SaveParent(data);
    return data;
}

void RememberTransform::SaveParent(TransformData& data)
{
    const Ref<Transform> parent = GetTransform()->Parent();
    if (!parent)
    {
        data.parentID = 0;
        return;
    }

    // The direct parent is the candidate hand bone, so the search for its character begins one
    // level higher.
    const Ref<Transform> aboveParent = parent->Parent();
    const Ref<Char> holder = aboveParent ? aboveParent->GetGameObject()->GetComponentInParent<Char>() : Ref<Char>();
    // A holder other than the player counts only with a non-zero constant ID, since that ID is how
    // LoadParent finds it again. The player is found without one.
    const bool holderIsKnown =
        holder && (holder->IsPlayer() || Serializer::GetConstantID(holder->GetGameObject(), false) != 0);
    if (holderIsKnown && (parent == holder->leftHandBone || parent == holder->rightHandBone))
    {
        data.heldHand = parent == holder->leftHandBone ? Hand::Left : Hand::Right;
        // Stands for whoever is the current player at load time; LoadParent looks up a particular
        // player only for numbers from 0 upwards.
        data.parentPlayerID = -1;
        if (holder->IsPlayer())
        {
            data.parentID = 0;
            data.parentIsPlayer = true;
            data.parentIsNPC = false;
            const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
            const Ref<Player> player = holder->GetGameObject()->GetComponent<Player>();
            // With switching allowed, an object held by player 2 while player 1 is current stores
            // 2. Held by the current player, it keeps -1.
            if (settings && settings->playerSwitching == PlayerSwitching::Allow && player &&
                player != VaraZirizev::GetPlayer())
                data.parentPlayerID = player->ID();
        }
        else
        {
            data.parentIsNPC = true;
            data.parentIsPlayer = false;
            data.parentID = Serializer::GetConstantID(holder->GetGameObject(), false);
        }
        return;
    }

    // Reached for ordinary parents, and also for a hand bone whose holder could not be identified;
    // the parent object's own ID is then used.
    data.parentID = Serializer::GetConstantID(parent->GetGameObject(), false);
    if (data.parentID == 0)
        OvixDebug::LogWarning("Could not save " + GetGameObject()->Name() + "'s parent since it has no Constant ID",
                              Ref<Object>(this));
}

void RememberTransform::LoadTransformData(const TransformData& data)
{
    // The flag is restored before it is tested, so the record decides and not the object's value
    // before the load.
    savePrevented = data.savePrevented;
    if (savePrevented)
        return;

    // Must precede the pose: a local position of (0, 1, 0) means one unit above whichever parent
    // is set here. The order matters in global space too, because the scale applied at the end is
    // local.
    LoadParent(data);

    const Ref<Transform> transform = GetTransform();
    const RecordedPose pose = RecordedPose::Of(data);
    if (transformSpace == GlobalLocal::Global)
    {
        transform->SetPosition(pose.position);
        transform->SetEulerAngles(pose.angles);
    }
    else if (transformSpace == GlobalLocal::Local)
    {
        transform->SetLocalPosition(pose.position);
        transform->SetLocalEulerAngles(pose.angles);
    }
    transform->SetLocalScale(pose.scale);
}

void RememberTransform::LoadParent(const TransformData& data)
{
    // Tested before the parent ID, because a record for an object in the player's hand has a
    // parent ID of 0 and would otherwise end in the detaching step below.
    if (data.parentIsPlayer)
    {
        Ref<Player> holder;
        if (data.parentPlayerID >= 0)
        {
            const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
            if (const PlayerPrefab* entry = settings ? settings->GetPlayerPrefab(data.parentPlayerID) : nullptr)
                holder = entry->GetSceneInstance(false);
        }
        else
            holder = VaraZirizev::GetPlayer();
        // If the wanted player has no entry or no instance in the scene, the object keeps its
        // present parent.
        if (holder)
            AttachToHand(*holder, data.heldHand);
        return;
    }

    if (data.parentID != 0)
    {
        const Ref<ConstantID> parent = ConstantID::GetComponent(data.parentID);
        if (!parent)
            return;
        if (data.parentIsNPC)
        {
            const Ref<NPC> npc = parent->GetGameObject()->GetComponent<NPC>();
            if (npc && !npc->IsPlayer())
                AttachToHand(*npc, data.heldHand);
            return;
        }
        GetTransform()->SetParent(parent->GetTransform());
        return;
    }

    // Only a parent ID of 0 gets this far. Without saveParent the record says nothing about the
    // parent, so the object is not detached.
    if (saveParent)
        GetTransform()->SetParent({});
}

void RememberTransform::AttachToHand(const Char& holder, Hand hand)
{
    const Ref<Transform> bone = hand == Hand::Right ? holder.rightHandBone : holder.leftHandBone;
    if (!bone)
    {
        OvixDebug::LogWarning("Cannot attach " + GetGameObject()->Name() + " to " + holder.GetGameObject()->Name() +
                                  "'s hand - no hand bone found.",
                              Ref<Object>(this));
        return;
    }
    GetTransform()->SetParent(bone);
}

void RememberTransform::OnSpawn()
{
    // An object that is linked to no template keeps the IDs it has.
    if (linkedPrefabID == 0)
        return;
    const int newID = FreeConstantID();
    // The components on one object share one ID, and this component is among them because it is
    // itself a ConstantID.
    for (const Ref<ConstantID>& constantID : GetGameObject()->GetComponents<ConstantID>())
        constantID->SetConstantID(newID);
    OvixDebug::Log("Spawned new instance of " + GetGameObject()->Name() + ", given new ID: " + Text::FromInt(newID),
                   Ref<Object>(this));
}

int RememberTransform::FreeConstantID()
{
    // Designers number their objects upwards from 1, so spawned copies count downwards from -1, past every ID that a
    // live object or a stored scene holds: a copy's ID is saved and must not meet another when the save comes back.
    std::unordered_set<int> stored;
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        for (const SingleLevelData& level : levelStorage->allLevelData)
        {
            for (const TransformData& entry : level.allTransformData)
                stored.insert(entry.objectID);
            for (const ScriptData& entry : level.allScriptData)
                stored.insert(entry.objectID);
        }

    // Without a state handler only the stored IDs are checked.
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // If a scene record holds -1 and a live object holds -2, both are passed over and -3 is
    // returned. Counting from -1 downwards also keeps 0 out, which means no ID.
    for (int candidate = -1;; --candidate)
        if (!stored.contains(candidate) &&
            !(stateHandler && stateHandler->GetConstantIDManager().GetConstantID(candidate, false)))
            return candidate;
}

void RememberTransform::Describe(TypeBuilder<RememberTransform>& type)
{
    type.Base<ConstantID>()
        .Field("saveParent", &RememberTransform::saveParent)
        .Field("saveScenePresence", &RememberTransform::saveScenePresence)
        .Field("linkedPrefabID", &RememberTransform::linkedPrefabID)
        .Field("transformSpace", &RememberTransform::transformSpace)
        .Field("savePrevented", &RememberTransform::savePrevented);
}
ENGINE_REGISTER(RememberTransform);

} // namespace Ovix
