#pragma once

#include "porting/presentation/FlexibleValueBase.h"

namespace Kestrum
{

/// A flexible float, whose range is drawn uniformly with both ends included.
class FlexibleFloat : public FlexibleValueBase<float>
{
public:
    float RandomInRange() const override;

    static void Describe(Engine::TypeBuilder<FlexibleFloat>& type);
};

} // namespace Kestrum
