#include "framework/save/remember/RememberNPC.h"

#include "framework/characters/NPC.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/save/remember/NPCData.h"
#include "framework/save/remember/RememberHotspot.h"

namespace Ovix
{

void RememberNPC::Awake()
{
    const Ref<Hotspot> hotspot = OwnHotspot();
    if (loadedData || !hotspot || !OwnsHotspotState() || !VaraZirizev::GetSettingsManager())
        return;
    if (startState == Ovix_OnOff::On)
        hotspot->TurnOn();
    else
        hotspot->TurnOff();
}

std::string RememberNPC::SaveData()
{
    NPCData data;
    if (const Ref<Hotspot> hotspot = OwnHotspot())
        data.isOn = hotspot->IsOn();

    const Ref<Transform> transform = GetTransform();
    const Vector3 position = transform->Position();
    const Vector3 angles = transform->EulerAngles();
    const Vector3 scale = transform->LocalScale();
    data.LocX = position.x;
    data.LocY = position.y;
    data.LocZ = position.z;
    data.RotX = angles.x;
    data.RotY = angles.y;
    data.RotZ = angles.z;
    data.ScaleX = scale.x;
    data.ScaleY = scale.y;
    data.ScaleZ = scale.z;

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
    {
        if (data->isOn)
            hotspot->TurnOn();
        else
            hotspot->TurnOff();
    }

    const Ref<Transform> transform = GetTransform();
    transform->SetPosition({data->LocX, data->LocY, data->LocZ});
    transform->SetEulerAngles({data->RotX, data->RotY, data->RotZ});
    transform->SetLocalScale({data->ScaleX, data->ScaleY, data->ScaleZ});

    if (const Ref<NPC> npc = GetGameObject()->GetComponent<NPC>())
    {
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
