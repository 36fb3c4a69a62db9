#pragma once

#include "porting/core/Vocabulary.h"

#include <string>

namespace Kestrum
{

/// Where crash reports would go. This build has no way to send them: the client holds the settings it is given at
/// start-up, so that they can be seen, and sends nothing.
class CrashReportClient final : public Component
{
public:
    /// The endpoint that reports would go to.
    std::string dsn;
    bool sendDefaultPii = false;
    bool debug = false;
    /// The release that reports would name; set only when the settings give one.
    std::string release;

    static void Describe(TypeBuilder<CrashReportClient>& type);
};

} // namespace Kestrum
