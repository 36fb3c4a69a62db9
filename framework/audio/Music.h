#pragma once

#include "framework/audio/Soundtrack.h"

namespace Ovix
{

/// The game's music channel, made by the state handler on an object of its own.
class Music final : public Soundtrack
{
public:
    void Awake() override;

    MainData SaveMainData(MainData mainData) override;
    void LoadMainData(const MainData& mainData) override;
    bool EndsOthers() const override;
    const std::vector<MusicStorage>* Storages() const override;
    bool IsMusic() const override { return true; }
    float LoadFadeTime() const override;
    bool CrossfadeWhenLoading() const override;
    bool RestartTrackWhenLoading() const override;

    static void Describe(TypeBuilder<Music>& type);
};

} // namespace Ovix
