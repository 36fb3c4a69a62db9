#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

/// Visits the graphics of one canvas in drawing order, with what the canvas groups and masks above each allow. A
/// nested canvas that overrides the sorting is a walk of its own; a disabled one hides what is under it. The
/// rectangles are brought up to date on the way down.
class CanvasWalk
{
public:
    struct State
    {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool clipped = false;
        /// Screen pixels from the bottom left.
        Rect clip{};
        /// A mask's own graphic that it does not show.
        bool hidden = false;
    };

    /// `visit(Graphic&, const State&)` for each enabled graphic of an active object.
    template <class Visit>
    static void Graphics(const Canvas& canvas, Visit&& visit)
    {
        State state;
        const Ref<Transform> parent = canvas.GetTransform()->Parent();
        if (!canvas.IsRootCanvas() && parent)
        {
            const CanvasGroup::Effect above = CanvasGroup::Of(*parent->GetGameObject());
            state.alpha = above.alpha;
            state.blocksRaycasts = above.blocksRaycasts;
        }
        Walk(*canvas.GetGameObject(), true, state, visit);
    }

    /// Whether the object carries an enabled mask, and the screen rectangle it shows; `showsGraphic` is false for a
    /// mask that hides its own graphic.
    static bool MaskArea(const GameObject& object, Rect& area, bool& showsGraphic);

private:
    template <class Visit>
    static void Walk(GameObject& object, bool isRoot, State state, Visit& visit)
    {
        if (!object.ActiveInHierarchy())
            return;
        if (!isRoot)
            if (const Ref<Canvas> nested = object.GetComponent<Canvas>();
                nested && (!nested->Enabled() || nested->overrideSorting))
                return;
        if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>())
            rect->Refresh();
        object.ForEachComponent<CanvasGroup>([&](CanvasGroup& group) {
            if (!group.Enabled())
                return;
            state.alpha = group.ignoreParentGroups ? group.alpha : state.alpha * group.alpha;
            state.blocksRaycasts =
                group.ignoreParentGroups ? group.blocksRaycasts : state.blocksRaycasts && group.blocksRaycasts;
        });
        Rect area;
        bool showsGraphic = true;
        const bool masked = MaskArea(object, area, showsGraphic);
        State own = state;
        own.hidden = masked && !showsGraphic;
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.Enabled())
                visit(graphic, own);
        });
        if (masked)
        {
            state.clip = state.clipped ? state.clip.Intersection(area) : area;
            state.clipped = true;
            if (state.clip.width <= 0 || state.clip.height <= 0)
                return;
        }
        const auto& children = object.GetTransform()->Children();
        for (std::size_t index = 0; index < children.size(); ++index)
            if (const Ref<Transform> child = children[index])
                Walk(*child->GetGameObject(), false, state, visit);
    }
};

} // namespace Engine
