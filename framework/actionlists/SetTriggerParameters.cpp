/*
 * Fills in the parameters of a trigger's asset when a trigger on the same object fires. Enabling
 * looks up the object's own trigger and starts listening; the handler then drops events from other
 * objects and from triggers without a parameterised asset before handing the list to
 * SetParametersBase.
 */
#include "framework/actionlists/SetTriggerParameters.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/core/EventManager.h"

namespace Ovix
{

namespace
{

/// The asset with parameters that a trigger runs, or none.
Ref<ActionListAsset> ParameterisedAsset(Ref<ActionList> trigger)
{
    if (!trigger || trigger->source != ActionListSource::AssetFile)
        return {};
    const Ref<ActionListAsset> asset = trigger->assetFile;
    return asset && asset->NumParameters() > 0 ? asset : Ref<ActionListAsset>();
}

} // namespace

void SetTriggerParameters::OnEnable()
{
    ownTrigger = GetComponent<Ovix_Trigger>();
    Listen(EventManager::OnRunTrigger, &SetTriggerParameters::OnRunTrigger);
}

void SetTriggerParameters::OnRunTrigger(Ref<Ovix_Trigger> trigger, Ref<GameObject>)
{
    // Triggers are lists; reached through Object so that this holds whatever the trigger's own header declares.
    const Ref<ActionList> list = Ref<Object>(trigger).As<ActionList>();
    // The event also reports triggers on other objects, so the owner has to be compared.
    if (!list || list->GetGameObject() != GetGameObject())
        return;
    const Ref<ActionListAsset> asset = ParameterisedAsset(list);
    if (!asset)
        return;
    // An object can carry several triggers. Another one than ownTrigger is served too, unless
    // ownTrigger runs an asset with a different number of parameters: with 2 on its own asset and
    // 3 on the other, the event is ignored.
    if (trigger != ownTrigger)
    {
        const Ref<ActionList> own = Ref<Object>(ownTrigger).As<ActionList>();
        if (own && own->source == ActionListSource::AssetFile && own->assetFile &&
            own->assetFile->NumParameters() != asset->NumParameters())
            return;
    }
    // Passing the list and not the asset lets its syncParamValues setting decide where the values
    // go.
    AssignParameterValues(list, 0);
}

void SetTriggerParameters::Describe(TypeBuilder<SetTriggerParameters>& type)
{
    type.Base<SetParametersBase>().Field("ownTrigger", &SetTriggerParameters::ownTrigger);
}
ENGINE_REGISTER(SetTriggerParameters);

} // namespace Ovix
