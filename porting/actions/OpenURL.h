#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Kestrum
{

/// Opens the game's store page for the build's distribution channel.
class OpenURL : public Ovix::Action
{
public:
    std::string SteamUrl;
    std::string Standalone;
    std::string AmazonUrl;
    std::string GooglePlayUrl;
    std::string AppStoreUrl;
    std::string WindowsStoreUrl;

    OpenURL();

    float Run() override;

    static void Describe(TypeBuilder<OpenURL>& type);
};

} // namespace Kestrum
