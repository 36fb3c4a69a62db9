/*
 * Asks the platform layer to open one of several configured addresses and finishes at once,
 * without waiting for or checking the outcome.
 */
#include "porting/actions/OpenURL.h"

#include "engine/platform/UrlOpener.h"

namespace Kestrum
{

OpenURL::OpenURL() : Action(Ovix::ActionCategory::Custom, "Open URL", "") {}

void OpenURL::Describe(TypeBuilder<OpenURL>& type)
{
    // The addresses are separate named fields; the choice between them is made in Run, not by
    // data.
    type.Base<Ovix::Action>()
        .Field("SteamUrl", &OpenURL::SteamUrl)
        .Field("Standalone", &OpenURL::Standalone)
        .Field("AmazonUrl", &OpenURL::AmazonUrl)
        .Field("GooglePlayUrl", &OpenURL::GooglePlayUrl)
        .Field("AppStoreUrl", &OpenURL::AppStoreUrl)
        .Field("WindowsStoreUrl", &OpenURL::WindowsStoreUrl);
}
ENGINE_REGISTER(OpenURL);

float OpenURL::Run()
{
    // This build's channel is the handheld store.
    Engine::UrlOpener::Open(GooglePlayUrl);
    return 0;
}

} // namespace Kestrum
