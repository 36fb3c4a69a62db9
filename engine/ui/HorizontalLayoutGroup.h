#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

/// Lays its children out in a row, from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);

protected:
    bool IsVertical() const override { return false; }
};

} // namespace Engine
