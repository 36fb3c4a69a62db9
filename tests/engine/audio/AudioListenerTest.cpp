/*
 * Checks which of two enabled listeners the audio system hears from, and that a frame brings that
 * listener's position to the device. SetUp puts a loopback device in use before it adds the
 * listeners, and keeps a pointer to it so that the test can read back the position it was given.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

/// Two listeners in a scene that a loopback device hears.
class AudioListenerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        Start();
        AudioSystem::Get().UseDevice(AudioDevice::OpenLoopback(8000));
        device = AudioSystem::Get().Device();
        ASSERT_TRUE(device);
        first = AddJson(R"({"name": "Ears", "position": [1, 2, 3], "components": [{"type": "AudioListener"}]})")
                    ->GetComponent<AudioListener>();
        second = AddJson(R"({"name": "Other", "position": [-4, 0, 5], "components": [{"type": "AudioListener"}]})")
                     ->GetComponent<AudioListener>();
    }

    AudioDevice* device = nullptr;
    Ref<AudioListener> first;
    Ref<AudioListener> second;
};

TEST_F(AudioListenerTest, SoundIsHeardFromTheListenerEnabledLast_AsItMoves)
{
    RunFrame();
    EXPECT_EQ(AudioSystem::Get().ActiveListener(), second);
    EXPECT_EQ(device->ListenerPosition(), Vector3(-4, 0, 5));

    first->SetEnabled(false);
    first->SetEnabled(true);
    // The move is checked only after RunFrame, as the device's position is compared once a frame
    // has passed.
    first->GetTransform()->SetPosition({7, 0, -2});
    RunFrame();
    EXPECT_EQ(AudioSystem::Get().ActiveListener(), first) << "enabled again, it is the newest";
    EXPECT_EQ(device->ListenerPosition(), Vector3(7, 0, -2));

    first->SetEnabled(false);
    RunFrame();
    EXPECT_EQ(device->ListenerPosition(), Vector3(-4, 0, 5)) << "the other one hears again";
    // Deactivating the object takes its listener out as well. The first one is still disabled, so
    // none is left, and this holds without another frame.
    second->GetGameObject()->SetActive(false);
    EXPECT_FALSE(AudioSystem::Get().ActiveListener());
}
