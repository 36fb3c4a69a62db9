#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "porting/core/Vocabulary.h"

namespace Kestrum
{

class ZoomZone;

/// Branches on whether a zoom zone is opening or open.
class IfZoomZoneIsOpenCheck : public Ovix::ActionCheck
{
public:
    /// None asks about any zone.
    Ref<ZoomZone> _zoom;

    IfZoomZoneIsOpenCheck();

    bool CheckCondition() override;

    static void Describe(TypeBuilder<IfZoomZoneIsOpenCheck>& type);
};

} // namespace Kestrum
