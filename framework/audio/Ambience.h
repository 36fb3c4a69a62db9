#pragma once

#include "framework/audio/Soundtrack.h"

namespace Ovix
{

/// The game's ambience channel, made by the state handler on an object of its own.
class Ambience final : public Soundtrack
{
public:
    void Awake() override;

    MainData SaveMainData(MainData mainData) override;
    void LoadMainData(const MainData& mainData) override;
    const std::vector<MusicStorage>* Storages() const override;
    float LoadFadeTime() const override;
    bool CrossfadeWhenLoading() const override;
    bool RestartTrackWhenLoading() const override;

    static void Describe(TypeBuilder<Ambience>& type);
};

} // namespace Ovix
