#pragma once

#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

/// What the recording components of these tests saw, as "Object.Callback", in order.
namespace Journal
{
void Clear();
void Note(std::string entry);
/// The entries that end in `.callback`, or all of them.
std::vector<std::string> Take(std::string_view callback = {});
/// Where the first entry that ends in `.callback` stands, or -1.
int First(const std::vector<std::string>& list, std::string_view callback);
int Last(const std::vector<std::string>& list, std::string_view callback);
} // namespace Journal

/// Notes every life-cycle callback under its object's name.
class Recorder : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> partner;
    /// Set in Awake: whether the object's scene was the active one by then.
    bool sceneWasActiveAtWake = false;
    int updates = 0;
    /// What the messages "Ping" and "Add" brought.
    int pings = 0;
    int sum = 0;

    void Awake() override;
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override;
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    static void Describe(Engine::TypeBuilder<Recorder>& type);

private:
    void Note(std::string_view callback) const;
};
