#pragma once

#include "framework/core/EventManager.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/SaveSystem.h"
#include "tests/support/GameTest.h"

#include <functional>

/// Saves the running game in slot 1, lets `meanwhile` change it, and loads the slot again in the same run. False when
/// the save or the load did not finish.
inline bool SaveChangeAndLoad(GameTest& test, const std::function<void()>& meanwhile)
{
    bool saved = false;
    const Engine::Subscription saving = Ovix::EventManager::OnFinishSaving.Subscribe([&](auto) { saved = true; });
    Ovix::SaveSystem::SaveGame(1);
    if (!test.RunUntil([&] { return saved; }, 2))
        return false;
    meanwhile();

    bool loaded = false;
    const Engine::Subscription loading = Ovix::EventManager::OnAfterChangeScene.Subscribe(
        [&](Ovix::LoadingGame kind) { loaded = kind != Ovix::LoadingGame::No; });
    Ovix::SaveSystem::LoadGame(1);
    const bool finished = test.RunUntil([&] { return loaded; }, 5);
    test.Warnings();
    return finished;
}
