#pragma once

namespace Ovix
{

/// Reaches one of a character's hands for its targets by inverse kinematics.
class IKLimbController
{
public:
    /// While it has targets to reach for.
    bool isControlling = false;
};

} // namespace Ovix
