#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine
{

/// Visits the graphics of one canvas in drawing order, with what the canvas groups and masks above each allow. The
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
        /// Under a mask that shows nothing.
        bool clippedAway = false;
        /// The rectangle of the object visited, in its own space.
        Rect rect{};
    };

    /// `visit(Graphic&, const State&)` for each enabled graphic of an active object.
    template <class Visit>
    static void Graphics(const Canvas& canvas, Visit&& visit)
    {
        const CanvasTree& tree = canvas.Tree();
        const auto& nodes = tree.Nodes();
        std::vector<State>& states = Scratch();
        if (states.size() < nodes.size())
            states.resize(nodes.size());
        const State start = StartOf(canvas);
        for (std::size_t index = 0; index < nodes.size(); ++index)
        {
            const CanvasTree::Node& node = nodes[index];
            State state = node.parent < 0 ? start : states[std::size_t(node.parent)];
            if (state.clippedAway)
            {
                states[index] = state;
                continue;
            }
            const Rect parentRect = node.parent < 0 ? Rect{} : states[std::size_t(node.parent)].rect;
            state.rect = !node.rect        ? Rect{}
                         : node.parent < 0 ? RefreshRoot(*node.rect)
                                           : node.rect->RefreshWithin(parentRect);
            for (int group = node.firstGroup; group < node.firstGroup + node.groupCount; ++group)
                if (CanvasGroup* found = tree.Groups()[std::size_t(group)].Get(); found && found->Enabled())
                    Apply(*found, state);
            Rect area;
            bool showsGraphic = true;
            const bool masked = MaskArea(node, state.rect, area, showsGraphic);
            State own = state;
            own.hidden = masked && !showsGraphic;
            for (int graphic = node.firstGraphic; graphic < node.firstGraphic + node.graphicCount; ++graphic)
                if (Graphic* found = tree.Graphics()[std::size_t(graphic)].Get(); found && found->Enabled())
                    visit(*found, own);
            if (masked)
            {
                state.clip = state.clipped ? state.clip.Intersection(area) : area;
                state.clipped = true;
                state.clippedAway = state.clip.width <= 0 || state.clip.height <= 0;
            }
            states[index] = state;
        }
    }

    /// Whether the node carries an enabled mask, and the screen rectangle it shows; `showsGraphic` is false for a
    /// mask that hides its own graphic.
    static bool MaskArea(const CanvasTree::Node& node, Rect local, Rect& area, bool& showsGraphic);

private:
    /// The canvas's own rectangle, and those above it brought up to date.
    static Rect RefreshRoot(const RectTransform& rect);
    /// What the groups above a nested canvas allow.
    static State StartOf(const Canvas& canvas);
    static void Apply(const CanvasGroup& group, State& state);
    /// Kept for every walk, since walks do not nest.
    static std::vector<State>& Scratch();
};

} // namespace Engine
