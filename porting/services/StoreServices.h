#pragma once

#include "porting/core/Vocabulary.h"

#include <memory>
#include <string>

namespace Kestrum
{

class IStoreServices;

/// Signs the player in to the platform's game service through one backend chosen when it wakes, and makes one silent
/// attempt as soon as the game leaves its first scene.
class StoreServices final : public Component
{
public:
    /// The selected backend's name, kept for inspection.
    std::string _activeStoreServices;

    static bool Initialized();
    /// The backend's name, "" before initialisation. (A component already has a `Name`: its object's.)
    static std::string BackendName();
    static bool Authenticating();
    static bool Authenticated();
    static void SignIn(bool interactively);
    static void SignOut();
    static void ShowAchievementsUI();
    /// The backend, for tests; none before initialisation.
    static IStoreServices* Backend();

    void Awake() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<StoreServices>& type);

private:
    struct State;
    static RunLocal<State> state;

    static void OnActiveSceneChanged(int buildIndex);
};

} // namespace Kestrum
