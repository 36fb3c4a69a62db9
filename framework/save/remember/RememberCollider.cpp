/*
 * Applies the start state on waking and leaves saving and loading to the shared base, with
 * ColliderData as the record.
 */
#include "framework/save/remember/RememberCollider.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/remember/ColliderData.h"

namespace Ovix
{

void RememberCollider::Awake()
{
    // Once loadedData is set the start state no longer applies, so waking cannot undo a load.
    if (!loadedData && VaraZirizev::GetSettingsManager() && GameIsPlaying())
        SetColliderOn(startState == Ovix_OnOff::On);
}

std::string RememberCollider::SaveData()
{
    return WriteColliderRecord<ColliderData>();
}

void RememberCollider::LoadData(const std::string& stringData)
{
    ReadColliderRecord<ColliderData>(stringData);
}

void RememberCollider::Describe(TypeBuilder<RememberCollider>& type)
{
    type.Base<RememberColliderBase>();
}
ENGINE_REGISTER(RememberCollider);

} // namespace Ovix
