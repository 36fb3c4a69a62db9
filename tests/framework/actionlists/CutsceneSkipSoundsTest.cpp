/*
 * Plays four sounds in a running scene, starts a cutscene, skips it, and checks which of the
 * sounds are still heard. The fixture writes the clip and starts the game; the test adds its
 * sounds before the cutscene runs and reads the result from the audio sources, not from the Sound
 * components.
 */
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/flow/ActionPause.h"
#include "framework/audio/Sound.h"
#include "framework/core/VaraZirizev.h"

#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

class CutsceneSkipSounds : public GameTest
{
protected:
    void SetUp() override
    {
        // The clip has to outlast the second that the cutscene runs before the skip, or a sound
        // that merely ran out would pass for a stopped one.
        WriteContent("sound/long.wav", WavFile(4));
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        Start();
        TakeWarnings();
    }

    Ref<Sound> AddSound(const char* name, const char* soundType = "SFX")
    {
        AddJson(fmt::format(R"({{"name": "{}", "components": [{{"type": "AudioSource", "clip": "sound/long.wav",
                  "playOnAwake": false}}, {{"type": "Sound", "soundType": "{}"}}]}})",
                            name, soundType));
        return Find<Sound>(name);
    }

    static bool Playing(const Ref<Sound>& sound) { return sound->GetAudioSource()->IsPlaying(); }
};

} // namespace

TEST_F(CutsceneSkipSounds, SkippingStopsEveryOneOffSoundOfTheScenes_EvenOneWhoseComponentIsOff)
{
    const Ref<Sound> bang = AddSound("Bang");
    const Ref<Sound> hum = AddSound("Hum");
    const Ref<Sound> loop = AddSound("Loop");
    const Ref<Sound> tune = AddSound("Tune", "Music");
    RunFrame();
    bang->Play(false);
    hum->Play(false);
    // The looping sound and the one of type Music are the two that must outlive the skip.
    loop->Play(true);
    tune->Play(false);
    // Its clip plays on while the component is switched off.
    hum->SetEnabled(false);

    const Ref<Cutscene> cutscene = Add<Cutscene>("Cutscene");
    cutscene->actions = {ActionPause::CreateNew(5)};
    cutscene->Interact();
    RunFor(1);
    // Without this check, a hum silenced by SetEnabled(false) would make the later expectation
    // pass without the skip having done anything.
    ASSERT_TRUE(Playing(hum));
    ASSERT_TRUE(VaraZirizev::GetActionListManager()->IsInSkippableCutscene());

    VaraZirizev::GetActionListManager()->EndCutscene();

    EXPECT_FALSE(Playing(bang));
    EXPECT_FALSE(Playing(hum));
    EXPECT_TRUE(Playing(loop));
    EXPECT_TRUE(Playing(tune));
}
