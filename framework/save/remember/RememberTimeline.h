#pragma once

#include "framework/save/remember/Remember.h"

namespace Engine
{
class Director;
}

namespace Ovix
{

/// Keeps its object's timeline director: whether it plays, its time, and optionally its timeline and the objects
/// bound to its tracks.
class RememberTimeline final : public Remember
{
public:
    bool saveBindings = false;
    bool saveTimelineAsset = false;
    /// A director loaded as stopped shows its saved time once.
    bool evaluateWhenStopped = false;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberTimeline>& type);

private:
    Ref<Engine::Director> Director() const;
};

} // namespace Ovix
