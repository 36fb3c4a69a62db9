#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class LayoutController;
class Mask;
class RectMask2D;
class RectTransform;

/// The active objects that one canvas draws itself, in hierarchy order, with their UI components: found once, and
/// again only when the hierarchy changes, so that a frame at rest walks a list rather than asking each object for
/// each kind of component. A nested canvas that overrides the sorting has a tree of its own; a disabled one hides
/// what is under it.
class CanvasTree
{
public:
    struct Node
    {
        Ref<GameObject> object;
        Ref<RectTransform> rect;
        /// Its place in the list; -1 for the canvas's own object.
        int parent = -1;
        int firstGraphic = 0;
        int graphicCount = 0;
        int firstGroup = 0;
        int groupCount = 0;
        /// Those that size their own rectangle first.
        int firstController = 0;
        int controllerCount = 0;
        Ref<Mask> mask;
        Ref<RectMask2D> rectMask;
    };

    struct Controller
    {
        Ref<Component> component;
        /// The same object as `component`, used only while that is true.
        LayoutController* controller = nullptr;
    };

    void Refresh(const Canvas& canvas);

    const std::vector<Node>& Nodes() const { return nodes; }
    const std::vector<Ref<Graphic>>& Graphics() const { return graphics; }
    const std::vector<Ref<CanvasGroup>>& Groups() const { return groups; }
    const std::vector<Controller>& Controllers() const { return controllers; }

private:
    void Add(GameObject& object, int parent, bool isRoot);
    /// Whether a nested canvas has turned its sorting over since, which is a field and not the hierarchy.
    bool NestedSortingChanged() const;

    struct Nested
    {
        Ref<Canvas> canvas;
        bool overrideSorting = false;
    };

    std::uint64_t version = 0;
    std::vector<Nested> nested;
    std::vector<Node> nodes;
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<CanvasGroup>> groups;
    std::vector<Controller> controllers;
};

} // namespace Engine
