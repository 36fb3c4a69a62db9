#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Hides renderers when the scene starts, for guide geometry that only the designer should see.
class Invisible : public Component
{
public:
    enum class ChildrenToAffect
    {
        None = 0,
        OnlyActive = 1,
        All = 2,
    };

    bool affectOwnGameObject = true;
    ChildrenToAffect childrenToAffect = ChildrenToAffect::None;

    void Awake() override;

    static void Describe(TypeBuilder<Invisible>& type);
};

} // namespace Ovix
