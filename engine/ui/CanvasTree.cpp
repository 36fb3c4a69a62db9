/*
 * Flattens the active objects that a canvas draws into one list with parents ahead of their
 * children, so that a single forward pass finds each parent's result already made. Refresh
 * rebuilds the lists only when the hierarchy version has moved or a nested canvas has switched its
 * overrideSorting. Add makes the descent, and each node keeps ranges into the component lists that
 * all nodes share.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <algorithm>

namespace Engine
{

void CanvasTree::Refresh(const Canvas& canvas)
{
    const std::uint64_t now = Scenes::HierarchyVersion();
    if (version == now && !NestedSortingChanged())
        return;
    version = now;
    nested.clear();
    nodes.clear();
    graphics.clear();
    groups.clear();
    controllers.clear();
    Add(*canvas.GetGameObject(), -1, true);
}

bool CanvasTree::NestedSortingChanged() const
{
    for (const Nested& entry : nested)
        if (const Canvas* canvas = entry.canvas.Get(); canvas && canvas->overrideSorting != entry.overrideSorting)
            return true;
    return false;
}

void CanvasTree::Add(GameObject& object, int parent, bool isRoot)
{
    if (!object.ActiveInHierarchy())
        return;
    // The canvas's own object is exempt, or its Canvas could end the walk at once. A nested canvas
    // is recorded before the early return, so that NestedSortingChanged also notices when one that
    // was left out gives up its override.
    if (!isRoot)
        if (const Ref<Canvas> inner = object.GetComponent<Canvas>())
        {
            nested.push_back({inner, inner->overrideSorting});
            if (!inner->Enabled() || inner->overrideSorting)
                return;
        }
    Node node;
    node.object = &object;
    node.parent = parent;
    // The ranges open at the current ends and close before any child is added, which keeps a
    // node's components together: with 5 graphics listed and 2 found here, the node gets first 5
    // and count 2.
    node.firstGraphic = int(graphics.size());
    node.firstGroup = int(groups.size());
    node.firstController = int(controllers.size());
    object.ForEachComponent<Component>([&](Component& component) {
        if (auto* rect = dynamic_cast<RectTransform*>(&component))
            node.rect = rect;
        else if (auto* graphic = dynamic_cast<Graphic*>(&component))
            graphics.push_back(graphic);
        else if (auto* group = dynamic_cast<CanvasGroup*>(&component))
            groups.push_back(group);
        else if (auto* mask = dynamic_cast<Mask*>(&component))
            node.mask = mask;
        else if (auto* rectMask = dynamic_cast<RectMask2D*>(&component))
            node.rectMask = rectMask;
        // Outside the chain above, so that a component of one of those kinds can be a controller
        // too.
        if (auto* controller = dynamic_cast<LayoutController*>(&component))
            controllers.push_back({&component, controller});
    });
    node.graphicCount = int(graphics.size()) - node.firstGraphic;
    node.groupCount = int(groups.size()) - node.firstGroup;
    node.controllerCount = int(controllers.size()) - node.firstController;
    // A fitter sizes its own rectangle before a group on the same object places the children in it.
    std::stable_partition(controllers.begin() + node.firstController, controllers.end(),
                          [](const Controller& entry) { return entry.controller->ControlsSelf(); });
    // Children name their parent by index, since the recursion grows the list and may move its
    // nodes.
    const int index = int(nodes.size());
    nodes.push_back(node);
    const auto& children = object.GetTransform()->Children();
    for (std::size_t child = 0; child < children.size(); ++child)
        if (const Ref<Transform> transform = children[child])
            Add(*transform->GetGameObject(), index, false);
}

} // namespace Engine
