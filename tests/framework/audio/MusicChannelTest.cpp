#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "framework/audio/Music.h"
#include "framework/audio/MusicCrossfade.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/MainData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <cstdint>

using namespace Ovix;

namespace
{

constexpr int rate = 8000;
constexpr float step = 0.1f;
constexpr int stepFrames = 800;

/// A mono 16-bit WAV: a steady level (heard as a mean) or a square wave of period 40 frames (heard as a swing about
/// the mean), so that a mix tells how much of each sounds.
std::string TrackFile(float seconds, bool square)
{
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    bytes += "RIFF";
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        put(static_cast<std::uint16_t>(!square || (frame / 20) % 2 ? 8000 : -8000), 2);
    return bytes;
}

struct Heard
{
    /// The steady track's share.
    float level = 0;
    /// The square track's share.
    float swing = 0;
};

class MusicChannelTest : public GameTest
{
protected:
    void SetUp() override
    {
        WriteContent("sound/steady.wav", TrackFile(20, false));
        WriteContent("sound/square.wav", TrackFile(20, true));
        WriteContent("sound/short.wav", TrackFile(6, true));
        PatchManager("SettingsManager", R"({"movementMethod": "None", "musicStorages": [
            {"ID": 1, "audioClip": "sound/steady.wav"}, {"ID": 2, "audioClip": "sound/square.wav"},
            {"ID": 3, "audioClip": "sound/short.wav", "relativeVolume": 0.5}]})");
        WriteGameScene("Main");
        WriteGameScene("Harbour");
    }

    void StartHearing()
    {
        Start();
        Engine::AudioSystem::Get().UseDevice(Engine::AudioDevice::OpenLoopback(rate));
        device = Engine::AudioSystem::Get().Device();
        ASSERT_TRUE(device && device->IsLoopback());
    }

    static Ref<Music> Channel() { return VaraZirizev::GetMusic(); }
    static Ref<Engine::AudioSource> Source() { return Channel()->GetAudioSource(); }

    /// One frame of play, and the sound that it made.
    Heard Step()
    {
        RunFrame(step);
        std::vector<float> mixed;
        device->Render(stepFrames, mixed);
        Heard heard;
        double sum = 0;
        for (const float sample : mixed)
            sum += sample;
        const double mean = sum / static_cast<double>(mixed.size());
        double deviation = 0;
        for (const float sample : mixed)
            deviation += std::abs(sample - mean);
        heard.level = static_cast<float>(mean);
        heard.swing = static_cast<float>(deviation / static_cast<double>(mixed.size()));
        return heard;
    }

    Heard Play(float seconds)
    {
        Heard last;
        for (int i = 0; i < static_cast<int>(std::lround(seconds / step)); ++i)
            last = Step();
        return last;
    }

    bool ChangeScene(int index)
    {
        VaraZirizev::GetSceneChanger()->ChangeScene(index, true);
        return RunUntil([&] {
            return SceneChanger::CurrentSceneIndex() == index && !VaraZirizev::GetSceneChanger()->isLoading &&
                   VaraZirizev::GetSaveSystem()->loadingGame() == LoadingGame::No;
        });
    }

    bool Save()
    {
        bool saved = false;
        const Engine::Subscription saving = EventManager::OnFinishSaving.Subscribe([&](auto) { saved = true; });
        SaveSystem::SaveGame(1);
        return RunUntil([&] { return saved; }, 2);
    }

    bool Load()
    {
        bool loaded = false;
        const Engine::Subscription loading =
            EventManager::OnAfterChangeScene.Subscribe([&](LoadingGame kind) { loaded = kind != LoadingGame::No; });
        SaveSystem::LoadGame(1);
        return RunUntil([&] { return loaded; }, 5);
    }

    Engine::AudioDevice* device = nullptr;
};

} // namespace

TEST_F(MusicChannelTest, ACrossfadeSoundsBothTracksThenTheNew_AndALoadResumesEachWhereItWasLeft)
{
    StartHearing();
    Channel()->Play(1, true);
    const Heard alone = Play(10);
    EXPECT_GT(alone.level, 0.05f);
    EXPECT_LT(alone.swing, 0.005f);
    EXPECT_EQ(Source()->TimeSamples(), 10 * rate);

    EXPECT_FLOAT_EQ(Channel()->Crossfade(2, true, false, 2), 2);
    const Heard both = Play(1);
    EXPECT_GT(both.level, 0.01f);
    EXPECT_GT(both.swing, 0.01f);
    const Heard after = Play(1.5f);
    EXPECT_NEAR(after.level, 0, 0.002f);
    EXPECT_GT(after.swing, 0.05f);
    EXPECT_FALSE(Channel()->IsCrossfading());
    EXPECT_EQ(Channel()->GetResumePoint(1), 10 * rate);

    ASSERT_TRUE(ChangeScene(1));
    EXPECT_TRUE(Channel()->IsPlaying());
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 2);
    const int savedAt = Source()->TimeSamples();
    EXPECT_GT(savedAt, 0);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Source()->TimeSamples(), savedAt);

    Stop();
    StartHearing();
    ASSERT_TRUE(Load());
    Warnings();
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 2);
    EXPECT_EQ(Source()->Clip(), Engine::Assets::Load<Engine::AudioClip>("sound/square.wav"));
    EXPECT_EQ(Source()->TimeSamples(), savedAt);
    EXPECT_GT(Play(0.5f).swing, 0.05f);

    Channel()->Play(1, true, false, 0, true);
    EXPECT_EQ(Source()->TimeSamples(), 10 * rate);
    const Heard resumed = Play(0.5f);
    EXPECT_GT(resumed.level, 0.05f);
    EXPECT_LT(resumed.swing, 0.005f);
}
