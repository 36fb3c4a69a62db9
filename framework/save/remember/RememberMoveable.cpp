/*
 * Records a movable object's on state, transform and track position, and puts them back in an
 * order that matters: switch on or off, set the transform, release and re-attach the draggable,
 * then let the Moveable component load its own part. An object without a Moveable_Drag is handled
 * too, with its layer serving as its on state. SetOn is shared by Awake, for the start state, and
 * LoadData, for the saved one; loadedData keeps the first from overriding the second.
 */
#include "framework/save/remember/RememberMoveable.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/moveables/DragTrack.h"
#include "framework/moveables/Moveable_Drag.h"
#include "framework/save/remember/MoveableData.h"

#include "engine/core/Layers.h"

namespace Ovix
{

namespace
{

int SettingsLayer(const std::string& name)
{
    return Engine::Layers::NameToLayer(name);
}

} // namespace

void RememberMoveable::Awake()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Awake comes before the component is live, so its own flags are read.
    if (loadedData || !settings || !Enabled() || !GetGameObject()->ActiveInHierarchy())
        return;
    SetOn(startState == Ovix_OnOff::On);
}

// The component and the layer are switched independently: without a DragBase just the layer
// changes, and without settings just the component does.
void RememberMoveable::SetOn(bool on)
{
    if (const Ref<DragBase> dragBase = GetGameObject()->GetComponent<DragBase>())
    {
        if (on)
            dragBase->TurnOn();
        else
            dragBase->TurnOff();
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    const int layer = SettingsLayer(on ? settings->hotspotLayer : settings->deactivatedLayer);
    // A layer name that is not found gives a negative number, and the layer is then left as it is.
    if (layer >= 0)
        GetGameObject()->SetLayer(layer);
}

std::string RememberMoveable::SaveData()
{
    MoveableData data;
    if (const Ref<Moveable_Drag> draggable = GetGameObject()->GetComponent<Moveable_Drag>())
    {
        data.isOn = draggable->IsOn(false);
        // The track is recorded by its constant ID. A track without one leaves trackID at its
        // default, while the value along the track is still saved.
        if (draggable->dragMode == DragMode::LockToTrack && draggable->track)
            if (const Ref<ConstantID> trackID = draggable->track->GetComponent<ConstantID>())
                data.trackID = trackID->GetConstantID();
        data.trackValue = draggable->trackValue;
        data.revolutions = draggable->revolutions;
    }
    else
    {
        // Without a draggable the layer tells the state, since SetOn puts an object that is on
        // onto the hotspot layer. Without settings the object is saved as off.
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        data.isOn = settings && GetGameObject()->Layer() == SettingsLayer(settings->hotspotLayer);
    }

    const Ref<Transform> transform = GetTransform();
    data.LocX = transform->Position().x;
    data.LocY = transform->Position().y;
    data.LocZ = transform->Position().z;
    const Vector3 euler = transform->EulerAngles();
    data.RotX = euler.x;
    data.RotY = euler.y;
    data.RotZ = euler.z;
    data.ScaleX = transform->LocalScale().x;
    data.ScaleY = transform->LocalScale().y;
    data.ScaleZ = transform->LocalScale().z;
    // The Moveable component adds its own fields to the same record, so this has to come before
    // the record is written.
    if (const Ref<Moveable> moveable = GetGameObject()->GetComponent<Moveable>())
        moveable->SaveData(data);
    return WriteRecord(data);
}

void RememberMoveable::LoadData(const std::string& stringData)
{
    const std::optional<MoveableData> data = ReadRecord<MoveableData>(stringData, &loadedData);
    if (!data)
        return;

    SetOn(data->isOn);
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition({data->LocX, data->LocY, data->LocZ});
    transform->SetEulerAngles({data->RotX, data->RotY, data->RotZ});
    transform->SetLocalScale({data->ScaleX, data->ScaleY, data->ScaleZ});

    if (const Ref<Moveable_Drag> draggable = GetGameObject()->GetComponent<Moveable_Drag>())
    {
        // A held object is let go before it is placed, so the player's grip ends before the track
        // state changes.
        if (draggable->isHeld)
            draggable->LetGo(false);
        if (draggable->dragMode == DragMode::LockToTrack)
        {
            // If the saved track is not found, the object stays on the track it has now, if any,
            // and the saved values are applied to that one.
            if (const Ref<DragTrack> savedTrack = ConstantID::GetComponent<DragTrack>(data->trackID))
                draggable->SnapToTrack(savedTrack, data->trackValue);
            if (draggable->track)
            {
                // Written after the snap, so the saved value and revolutions stand whatever the
                // snap left in them.
                draggable->trackValue = data->trackValue;
                draggable->revolutions = data->revolutions;
                draggable->StopAutoMove(true);
                // The track places the object after the plain transform was set above; the other
                // way round, the saved position would overwrite this placement.
                draggable->track->SetPositionAlong(data->trackValue, draggable);
            }
        }
    }
    if (const Ref<Moveable> moveable = GetGameObject()->GetComponent<Moveable>())
        moveable->LoadData(*data);
    // From here on Awake leaves the state alone.
    loadedData = true;
}

void RememberMoveable::Describe(TypeBuilder<RememberMoveable>& type)
{
    type.Base<Remember>().Field("startState", &RememberMoveable::startState);
}
ENGINE_REGISTER(RememberMoveable);

} // namespace Ovix
