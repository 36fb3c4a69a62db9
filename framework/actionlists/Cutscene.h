#pragma once

#include "framework/actionlists/ActionList.h"

namespace Ovix
{

/// A plain scripted sequence of a scene.
class Cutscene : public ActionList
{
public:
    static void Describe(TypeBuilder<Cutscene>& type);
};

} // namespace Ovix
