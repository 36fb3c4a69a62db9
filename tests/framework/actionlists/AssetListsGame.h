/*
 * Gives tests a started game in which action list assets can be built in code and run. The
 * template is written before Start, and tests then make assets with MakeAsset, fill them with
 * steps such as those from Say, and read from the log with CountSaid what has run.
 */
#pragma once

#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/actions/flow/ActionComment.h"
#include "framework/actions/flow/ActionPause.h"
#include "framework/core/AdvGame.h"
#include "framework/core/VaraZirizev.h"

#include "engine/assets/Assets.h"

#include <algorithm>

/// A game with the template that run-time copies of assets are made from, and helpers to make assets in code.
class AssetListsGame : public GameTest
{
protected:
    void SetUp() override
    {
        WriteContent("resources/RuntimeActionList.json",
                     R"({"name": "RuntimeActionList", "components": [{"type": "RuntimeActionList"}]})");
        Start();
        TakeWarnings(); // the game has no player
    }

    // The asset exists in memory only and is found through the returned reference. By default it
    // does not allow several instances at once.
    static Engine::Ref<Ovix::ActionListAsset> MakeAsset(std::string name, Ovix::ActionSteps actions,
                                                        bool multiple = false)
    {
        const auto asset = Engine::Assets::Create<Ovix::ActionListAsset>();
        asset->SetName(std::move(name));
        asset->actions = std::move(actions);
        asset->canRunMultipleInstances = multiple;
        return asset;
    }

    // The step logs its text when it runs, which is what CountSaid looks for.
    static std::shared_ptr<Ovix::ActionComment> Say(std::string text)
    {
        return Ovix::ActionComment::CreateNew(std::move(text));
    }

    static Engine::Ref<Ovix::ActionListAssetManager> AssetManager()
    {
        return Ovix::VaraZirizev::GetActionListAssetManager();
    }
    static Engine::Ref<Ovix::ActionListManager> ListManager() { return Ovix::VaraZirizev::GetActionListManager(); }

    /// The framework's info messages since the last call that contain `text`.
    int CountSaid(std::string_view text)
    {
        // Taking the messages empties the record, so those that do not match are gone for the next
        // call too. A message counts once, however often it holds the text.
        const std::vector<std::string> infos = TakeInfos();
        return static_cast<int>(std::count_if(
            infos.begin(), infos.end(), [&](const std::string& info) { return info.find(text) != std::string::npos; }));
    }
};
