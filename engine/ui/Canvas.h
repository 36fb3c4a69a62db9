#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasTree.h"

namespace Engine
{

class Camera;
class CanvasScaler;
class RectTransform;

/// How a canvas is placed.
enum class RenderMode
{
    /// Over everything, in screen pixels divided by the scale factor.
    ScreenSpaceOverlay = 0,
    /// Filling the view of `worldCamera`, `planeDistance` in front of it, and drawn with that camera.
    ScreenSpaceCamera = 1,
    /// A rectangle in the world, of its own size, drawn by every camera that sees it.
    WorldSpace = 2,
};

/// The root of a tree of UI objects, which it lays out, draws and lets the pointer find. Canvases under another draw
/// as part of it, unless they override its sorting.
///
/// Overlay canvases draw over the cameras and the scene, from the lowest sortingOrder up; a camera canvas draws just
/// after its camera's scene; a camera canvas without a camera draws as an overlay.
class Canvas : public Component
{
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    /// World units in front of the camera, for ScreenSpaceCamera.
    float planeDistance = 100;
    /// For a nested canvas: draw by its own sortingOrder rather than as part of its parent.
    bool overrideSorting = false;
    int sortingOrder = 0;
    /// Draw corners on whole pixels.
    bool pixelPerfect = false;

    /// This canvas, if it is under no other, or the outermost above it.
    Ref<Canvas> RootCanvas() const;
    bool IsRootCanvas() const;
    /// Canvas units to screen pixels: the scaler's, when the root canvas has one, else 1. A world canvas keeps its
    /// object's scale and gives 1.
    float ScaleFactor() const;
    /// The scaler on the root canvas's object, or absent.
    Ref<CanvasScaler> RootScaler() const;
    /// The sorting order that the canvas draws and is hit by: its own when it is a root or overrides, else its root's.
    int RenderOrder() const;
    /// The camera that shows the canvas: none for an overlay, worldCamera for a camera canvas (none when unset), and
    /// for a world canvas worldCamera or else the main camera.
    Ref<Camera> EventCamera() const;
    /// Whether it is drawn as an overlay, over every camera.
    bool DrawsAsOverlay() const;

    /// Screen pixels from the bottom left, to the world and back, through the event camera.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    /// The point on the plane of `plane` under a screen point; false when the view runs along that plane.
    bool ScreenToPlanePoint(Vector2 screenPoint, const RectTransform& plane, Vector3& world) const;

    /// The first T on the canvas's object or under it, depth first from the object itself, inactive ones included, for
    /// which `matches(T&)` holds: an ID is looked for in this one instance of a menu, not in every copy of it.
    template <class T, class Matches>
    Ref<T> FindInside(Matches&& matches) const
    {
        Ref<T> found;
        GetGameObject()->ForEachDescendant(true, [&](GameObject& object) {
            object.ForEachComponent<T>([&](T& component) {
                if (!found && matches(component))
                    found = &component;
            });
        });
        return found;
    }

    /// The canvases enabled in active objects, in the order in which they were enabled.
    static Registry<Canvas>& All();

    void OnEnable() override;
    void OnDisable() override;

    /// The objects that it draws itself, brought up to date when the hierarchy has changed.
    const CanvasTree& Tree() const;

    static void Describe(TypeBuilder<Canvas>& type);

private:
    /// What the hierarchy says about the canvas, found again only when it changes.
    struct Links
    {
        std::uint64_t version = 0;
        Ref<Canvas> above;
        Ref<CanvasScaler> scaler;
    };
    const Links& Linked() const;

    mutable Links links;
    mutable CanvasTree tree;
};

} // namespace Engine
