#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Kestrum
{

/// Asks the platform's store to let the player rate the game, and goes on at once.
class RequestStoreReview : public Ovix::Action
{
public:
    RequestStoreReview();

    float Run() override;

    static void Describe(TypeBuilder<RequestStoreReview>& type);
};

} // namespace Kestrum
