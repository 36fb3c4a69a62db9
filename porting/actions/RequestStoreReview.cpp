/*
 * Passes one action-list step on to the store-review helper and returns zero straight away, so the
 * list does not learn what came of the request.
 */
#include "porting/actions/RequestStoreReview.h"

#include "porting/core/utils/Social.h"

namespace Kestrum
{

RequestStoreReview::RequestStoreReview() : Action(Ovix::ActionCategory::Custom, "Request Store Review", "") {}

float RequestStoreReview::Run()
{
    Utils::Social::RequestStoreReview();
    return 0;
}

void RequestStoreReview::Describe(TypeBuilder<RequestStoreReview>& type)
{
    type.Base<Ovix::Action>();
}
ENGINE_REGISTER(RequestStoreReview);

} // namespace Kestrum
