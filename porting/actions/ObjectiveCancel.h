#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Kestrum
{

/// Makes an objective inactive and brings every menu up to date with it.
class ObjectiveCancel : public Ovix::Action
{
public:
    int objectiveID = 0;

    ObjectiveCancel();

    float Run() override;

    static void Describe(TypeBuilder<ObjectiveCancel>& type);
};

} // namespace Kestrum
