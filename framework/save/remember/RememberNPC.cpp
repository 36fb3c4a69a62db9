/*
 * Gathers one record from three sources: the hotspot's on state, the transform and the NPC
 * component's own data. Loading applies them in that same order. When the object also has a
 * RememberHotspot, this component still saves the on state but does not apply it, neither in Awake
 * nor on load, so that one component decides it.
 */
#include "framework/save/remember/RememberNPC.h"

#include "framework/characters/NPC.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/save/remember/NPCData.h"
#include "framework/save/remember/RecordedPose.h"
#include "framework/save/remember/RememberHotspot.h"

namespace Ovix
{

void RememberNPC::Awake()
{
    const Ref<Hotspot> hotspot = OwnHotspot();
    if (loadedData || !hotspot || !OwnsHotspotState() || !VaraZirizev::GetSettingsManager())
        return;
    RememberHotspot::SwitchHotspot(*hotspot, startState == Ovix_OnOff::On);
}

std::string RememberNPC::SaveData()
{
    NPCData data;
    if (const Ref<Hotspot> hotspot = OwnHotspot())
        data.isOn = hotspot->IsOn();

    const Ref<Transform> transform = GetTransform();
    // RecordedPose does the copying into the record's fields here, and RecordedPose::Of reads them
    // back on load.
    RecordedPose{transform->Position(), transform->EulerAngles(), transform->LocalScale()}.WriteTo(data);

    // The NPC gets the record filled so far and returns it with its own data, so its call comes
    // after the hotspot and the pose.
    if (const Ref<NPC> npc = GetGameObject()->GetComponent<NPC>())
        data = npc->SaveData(data);
    return WriteRecord(data);
}

void RememberNPC::LoadData(const std::string& stringData)
{
    const std::optional<NPCData> data = ReadRecord<NPCData>(stringData);
    if (!data)
        return;

    if (const Ref<Hotspot> hotspot = OwnHotspot(); hotspot && OwnsHotspotState())
        RememberHotspot::SwitchHotspot(*hotspot, data->isOn);

    const Ref<Transform> transform = GetTransform();
    const RecordedPose pose = RecordedPose::Of(*data);
    transform->SetPosition(pose.position);
    transform->SetEulerAngles(pose.angles);
    transform->SetLocalScale(pose.scale);

    if (const Ref<NPC> npc = GetGameObject()->GetComponent<NPC>())
    {
        // The character is told the rotation just given to the transform, so that the two agree
        // before it loads its own data.
        npc->SetRotation(transform->Rotation());
        npc->LoadData(*data);
    }
    loadedData = true;
}

Ref<Hotspot> RememberNPC::OwnHotspot()
{
    if (!ownHotspot)
        ownHotspot = GetGameObject()->GetComponent<Hotspot>();
    return ownHotspot;
}

// Looked up on each call, so it follows the components the object has at that moment.
bool RememberNPC::OwnsHotspotState() const
{
    return !GetGameObject()->GetComponent<RememberHotspot>();
}

void RememberNPC::Describe(TypeBuilder<RememberNPC>& type)
{
    type.Base<Remember>().Field("startState", &RememberNPC::startState);
}
ENGINE_REGISTER(RememberNPC);

} // namespace Ovix
