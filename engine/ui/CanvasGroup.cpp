/*
 * Combines the canvas groups that act on an object by walking from it up to the root canvas.
 * Alphas multiply, so 0.5 under 0.5 gives 0.25, while a single false turns interaction or raycasts
 * off for good.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine
{

CanvasGroup::Effect CanvasGroup::Of(const GameObject& object)
{
    Effect effect;
    for (Ref<Transform> at = object.GetTransform(); at; at = at->Parent())
    {
        bool stop = false;
        at->GetGameObject()->ForEachComponent<CanvasGroup>([&](CanvasGroup& group) {
            // ForEachComponent is not broken off, so `stop` makes the remaining groups on the same
            // object count for nothing once one ignores its parents.
            if (!group.Enabled() || stop)
                return;
            effect.alpha *= group.alpha;
            effect.interactable = effect.interactable && group.interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group.blocksRaycasts;
            stop = group.ignoreParentGroups;
        });
        const Ref<Canvas> canvas = at->GetComponent<Canvas>();
        // Tested after the object's own groups, so those on the root canvas still count.
        if (stop || (canvas && canvas->IsRootCanvas()))
            break;
    }
    return effect;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
ENGINE_REGISTER(CanvasGroup);

} // namespace Engine
