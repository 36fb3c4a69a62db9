#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

/// Fades, and lets or stops the pointer for, everything under its object. Groups multiply down the hierarchy until one
/// ignores those above it; a disabled group counts for nothing.
class CanvasGroup : public Component
{
public:
    float alpha = 1;
    /// Whether selectables under it take input.
    bool interactable = true;
    /// Whether its graphics can be hit by the pointer.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// What the groups on `object` and above it allow.
    struct Effect
    {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// The groups from this object up to, and including, the root canvas's object or the first that ignores its
    /// parents.
    static Effect Of(const GameObject& object);

    static void Describe(TypeBuilder<CanvasGroup>& type);
};

} // namespace Engine
