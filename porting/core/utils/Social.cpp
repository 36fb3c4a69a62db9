/*
 * Fulfils the review request with an empty body, so callers return at once.
 */
#include "porting/core/utils/Social.h"

namespace Kestrum::Utils::Social
{

void RequestStoreReview() {}

} // namespace Kestrum::Utils::Social
