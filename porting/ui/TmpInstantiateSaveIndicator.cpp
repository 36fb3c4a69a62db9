/*
 * Keeps one run-wide reference to the indicator object: Awake sets it, either by adopting an
 * indicator that already exists or by copying the template, and Instance reads it. Once it is set,
 * the Awake of later components leaves it alone.
 */
#include "porting/ui/TmpInstantiateSaveIndicator.h"

#include "engine/ui/RectTransform.h"
#include "porting/ui/SaveIndicator.h"

namespace Kestrum
{

namespace
{

constexpr std::string_view indicatorName = "SaveIndicator";

/// The object, so that an indicator without a rect transform is still made only once.
RunLocal<Ref<GameObject>> instance;

} // namespace

Ref<Engine::RectTransform> TmpInstantiateSaveIndicator::Instance()
{
    // The rect transform is looked up on each call, so the result is also empty when the object
    // exists without one.
    const Ref<GameObject> object = *instance;
    return object ? object->GetComponent<Engine::RectTransform>() : Ref<Engine::RectTransform>{};
}

void TmpInstantiateSaveIndicator::Awake()
{
    if (*instance)
        return;
    if (const Ref<SaveIndicator> existing = Engine::FindObjectOfType<SaveIndicator>())
    {
        *instance = existing->GetGameObject();
        return;
    }
    // The reference stays unset here, so a later component that does have a template can still
    // make the indicator.
    if (!_saveIndicatorTemplate)
        return;
    const Ref<GameObject> copy = Engine::Instantiate(_saveIndicatorTemplate);
    if (!copy)
        return;
    copy->SetName(std::string(indicatorName));
    Engine::KeepAcrossScenes(copy);
    *instance = copy;
}

void TmpInstantiateSaveIndicator::Describe(TypeBuilder<TmpInstantiateSaveIndicator>& type)
{
    type.Field("_saveIndicatorTemplate", &TmpInstantiateSaveIndicator::_saveIndicatorTemplate);
}
ENGINE_REGISTER(TmpInstantiateSaveIndicator);

} // namespace Kestrum
