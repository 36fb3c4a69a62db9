/*
 * Checks when a sound's saved record makes its source play again. Each test adds an object with an
 * AudioSource, a sound component and a RememberSound, takes a record while the sound plays, stops
 * it and loads the record back. The source's own play state is the verdict.
 */
#include "framework/save/remember/RememberSound.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/SoundData.h"
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

/// Sounds on a clip, silent, each with a state component, and the record of one that was playing.
class RememberSoundTest : public GameTest
{
public:
    void SetUp() override
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        WriteContent("sound/loop.wav", WavFile(4));
        Start();
        Warnings();
    }

    // Kind gives only the component's type name, so the same JSON serves Sound and Music. The
    // extra fields are appended straight after that name's closing quote, so a non-empty
    // soundFields must begin with a comma.
    template <class Kind>
    Ref<RememberSound> AddSound(const std::string& name, std::string_view soundFields = {})
    {
        AddJson(R"({"name": ")" + name + R"(", "components": [{"type": "AudioSource", "clip": "sound/loop.wav",
                  "playOnAwake": false}, {"type": ")" +
                std::string(Engine::TypeOf<Kind>().name) + "\"" + std::string(soundFields) +
                R"(}, {"type": "RememberSound", "constantID": 70}]})");
        RunFrame();
        return Find<RememberSound>(name);
    }

    /// What the sound wrote while it played.
    static std::string PlayingRecord(const Ref<RememberSound>& remember)
    {
        // The record has to be taken between Play and Stop. Stopping afterwards leaves the source
        // silent, so a source found playing later was started by LoadData.
        const Ref<Sound> sound = remember->GetGameObject()->GetComponent<Sound>();
        sound->Play(true);
        std::string record = remember->SaveData();
        sound->Stop();
        return record;
    }

    static bool Playing(const Ref<RememberSound>& remember)
    {
        return remember->GetGameObject()->GetComponent<Engine::AudioSource>()->IsPlaying();
    }
};

TEST_F(RememberSoundTest, ASceneSoundComesBackPlaying)
{
    const Ref<RememberSound> effect = AddSound<Sound>("Effect");
    const std::string record = PlayingRecord(effect);
    EXPECT_TRUE(Serializer::LoadScriptData<SoundData>(record)->isPlaying);
    effect->LoadData(record);
    EXPECT_TRUE(Playing(effect));
}

TEST_F(RememberSoundTest, ASurvivingSoundAndMusicAreLeftAloneOnAnOrdinarySceneChange)
{
    const Ref<RememberSound> survivor = AddSound<Sound>("Survivor", R"(, "surviveSceneChange": true)");
    // The argument is evaluated before the call, so the sound is already stopped when LoadData
    // runs.
    survivor->LoadData(PlayingRecord(survivor));
    EXPECT_FALSE(Playing(survivor));

    const Ref<RememberSound> music = AddSound<Music>("Tune");
    music->LoadData(PlayingRecord(music));
    EXPECT_FALSE(Playing(music));
}

} // namespace
