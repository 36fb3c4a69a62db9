/*
 * Registers the component with the engine and describes its four settings under the names of their
 * members.
 */
#include "porting/services/CrashReportClient.h"

namespace Kestrum
{

void CrashReportClient::Describe(TypeBuilder<CrashReportClient>& type)
{
    type.Field("dsn", &CrashReportClient::dsn)
        .Field("sendDefaultPii", &CrashReportClient::sendDefaultPii)
        .Field("debug", &CrashReportClient::debug)
        .Field("release", &CrashReportClient::release);
}
ENGINE_REGISTER(CrashReportClient);

} // namespace Kestrum
