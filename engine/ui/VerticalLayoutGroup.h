#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

/// Lays its children out in a column, from the top down.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type);

protected:
    bool IsVertical() const override { return true; }
};

} // namespace Engine
