/*
 * Checks AdvGame's static helpers against worked values, from mixer routing and volume to names,
 * screen boxes, look directions, navigation picking and projections. Settings and layers are
 * patched into the game's content before Start, and the helpers are then called in the running
 * game. The mixer tests follow a volume through the group's parameter to the gain of a source, and
 * the projection tests compare matrices element by element within a tolerance.
 */
#include "tests/support/GameTest.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "framework/audio/SoundType.h"
#include "framework/characters/Char.h"
#include "framework/core/AdvGame.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include <glm/ext/matrix_clip_space.hpp>

using Ovix::AdvGame;
using Ovix::SoundType;
using testing::ElementsAre;

namespace
{

class FrameworkUtilities : public GameTest
{
protected:
    // Has to run before Start. The argument is a piece of JSON, one or more "key": value pairs
    // without braces, spliced in behind a comma, so an empty one would leave that comma dangling.
    // Both group assets are written, but the settings know just those that the argument names.
    void UseMixerGroups(std::string_view groups)
    {
        WriteContent("audio/Sfx.json", R"({"type": "AudioMixerGroup", "volumeParameter": "SfxVolume"})");
        WriteContent("audio/Music.json", R"({"type": "AudioMixerGroup", "volumeParameter": "MusicVolume"})");
        PatchManager("SettingsManager", R"({"volumeControl": "AudioMixerGroups", )" + std::string(groups) + "}");
    }
};

TEST_F(FrameworkUtilities, AMixerGroupTakesTheVolumeInDecibelsAndScalesItsSources)
{
    UseMixerGroups(R"("sfxMixerGroup": "audio/Sfx.json")");
    Start();
    const auto source = Add<Engine::AudioSource>("Speaker");
    AdvGame::AssignMixerGroup(source, SoundType::SFX);
    const Engine::Ref<Engine::AudioMixerGroup> group = source->outputAudioMixerGroup;
    ASSERT_TRUE(group);
    EXPECT_EQ(group, GetSettings()->sfxMixerGroup);

    // The level is 20 * log10(volume): 1 gives 0, and 0.5 gives 20 * -0.30103 = -6.0206. Zero and
    // negative volumes have no logarithm and get the floor of -80.
    const std::pair<float, float> volumes[] = {{1, 0}, {0.5f, -6.0206f}, {0, -80}, {-1, -80}};
    for (const auto& [volume, decibels] : volumes)
    {
        AdvGame::SetMixerVolume(group, "SfxVolume", volume);
        EXPECT_NEAR(*group->GetFloat("SfxVolume"), decibels, 1e-3f) << volume;
    }

    // The loop left the group at -80, so the volume is set anew. The source turns decibels back
    // into a factor: 10^(-6.0206 / 20) = 0.5.
    AdvGame::SetMixerVolume(group, "SfxVolume", 0.5f);
    EXPECT_NEAR(source->Gain(), 0.5f, 1e-4f) << "the voice's gain halves";
    AdvGame::SetMixerVolume(group, "OtherVolume", 1);
    EXPECT_NEAR(source->Gain(), 0.5f, 1e-4f) << "a parameter that the group does not expose changes nothing";
}

TEST_F(FrameworkUtilities, ASourceKeepsAGroupItHasAndAMissingGroupIsReported)
{
    // The settings name an effects group as well, so there is one that could have replaced the
    // music group.
    UseMixerGroups(R"("sfxMixerGroup": "audio/Sfx.json", "musicMixerGroup": "audio/Music.json")");
    Start();
    const auto music = Add<Engine::AudioSource>("Tune");
    music->outputAudioMixerGroup = GetSettings()->musicMixerGroup;
    AdvGame::AssignMixerGroup(music, SoundType::SFX);
    EXPECT_EQ(music->outputAudioMixerGroup, GetSettings()->musicMixerGroup);

    // Drops the warnings so far, so that the list below holds just what the two assignments
    // report. Neither gives the source a group, but Speech warns and Other stays silent.
    TakeWarnings();
    const auto voice = Add<Engine::AudioSource>("Voice");
    AdvGame::AssignMixerGroup(voice, SoundType::Speech);
    AdvGame::AssignMixerGroup(voice, SoundType::Other);
    EXPECT_FALSE(voice->outputAudioMixerGroup);
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("Cannot assign Voice a speech AudioMixerGroup!")));
}

TEST_F(FrameworkUtilities, WithoutMixerGroupVolumeControlNothingIsRouted)
{
    WriteContent("audio/Sfx.json", R"({"type": "AudioMixerGroup", "volumeParameter": "SfxVolume"})");
    // The group is in the settings but volumeControl is not patched. The parameter therefore stays
    // at 0 instead of falling to about -6 for the volume of 0.5.
    PatchManager("SettingsManager", R"({"sfxMixerGroup": "audio/Sfx.json"})");
    Start();
    const auto source = Add<Engine::AudioSource>("Speaker");
    AdvGame::AssignMixerGroup(source, SoundType::SFX);
    EXPECT_FALSE(source->outputAudioMixerGroup);
    AdvGame::SetMixerVolume(GetSettings()->sfxMixerGroup, "SfxVolume", 0.5f);
    EXPECT_FLOAT_EQ(*GetSettings()->sfxMixerGroup->GetFloat("SfxVolume"), 0);
}

TEST_F(FrameworkUtilities, NamesLayersAndScreenBoxes)
{
    Start();
    AddObject("Door");
    AddObject("Door2");
    // Door and Door2 are both taken, so the number goes on to 3. A free name comes back without
    // one.
    EXPECT_EQ(AdvGame::UniqueName("Door"), "Door3");
    EXPECT_EQ(AdvGame::UniqueName("Window"), "Window");

    // The name starts after the first slash, so a/b/c keeps b/c. A slash at the very start does
    // not count, and the name stays whole.
    const std::pair<std::string, std::string> names[] = {
        {"Textures/door", "door"}, {"/door", "/door"}, {"door", "door"}, {"a/b/c", "b/c"}};
    for (const auto& [resource, name] : names)
        EXPECT_EQ(AdvGame::GetName(resource), name) << resource;

    EXPECT_EQ(AdvGame::GetAnimLayerInt(Ovix::AnimLayer::Neck), 4);
    EXPECT_EQ(AdvGame::GetAnimLayerInt(Ovix::AnimLayer::Head), 6);
    EXPECT_EQ(AdvGame::GetAnimLayerInt(Ovix::AnimLayer::Mouth), 8);

    Device().SetScreenMode(800, 600, false);
    RunFrame();
    // The side is a fraction of the width, 0.1 * 800 = 80, and the box is centred on (400, 300),
    // so its corner is at (360, 260). In the next call 150 from the bottom is 450 from the top,
    // less half the side gives 410.
    const Engine::Rect box = AdvGame::GUIBox(0.5f, 0.5f, 0.1f);
    EXPECT_EQ(box, (Engine::Rect{360, 260, 80, 80}));
    EXPECT_EQ(AdvGame::GUIBox(Engine::Vector2(400, 150), 0.1f), (Engine::Rect{360, 410, 80, 80}))
        << "y counts from the bottom";
    // Both extents are fractions of the width: 0.5 * 800 = 400 and 0.25 * 800 = 200. The height of
    // 600 only places the centre, at 300, so the top is 300 - 100 = 200.
    EXPECT_EQ(AdvGame::GUIRect(0.5f, 0.5f, 0.5f, 0.25f), (Engine::Rect{200, 200, 400, 200}));
}

TEST_F(FrameworkUtilities, LookDirectionsComeFromTheCharacterOrTheWorld)
{
    Start();
    using Ovix::CharDirection;
    using Engine::Vector3;
    EXPECT_THAT(AdvGame::GetCharLookVector(CharDirection::Up), IsNear(Vector3(0, 0, 1)));
    // A diagonal is the plain sum of two axes and is not scaled to length 1.
    EXPECT_THAT(AdvGame::GetCharLookVector(CharDirection::DownLeft), IsNear(Vector3(-1, 0, -1)));

    const auto character = Add<Ovix::Char>("Hero");
    // Turned so that its axes no longer match the world's, or both sources would give the same
    // answers.
    character->GetTransform()->SetRotation(Engine::Math::Euler(0, 90, 0));
    const Vector3 forward = character->GetTransform()->Forward();
    const Vector3 right = character->GetTransform()->Right();
    EXPECT_THAT(AdvGame::GetCharLookVector(CharDirection::Up, character), IsNear(forward));
    EXPECT_THAT(AdvGame::GetCharLookVector(CharDirection::Left, character), IsNear(-right));
    EXPECT_THAT(AdvGame::GetCharLookVector(CharDirection::UpRight, character), IsNear(forward + right));
}

TEST_F(FrameworkUtilities, APointIsPutWhereTheCamerasRayThroughItMeetsTheNavigationLayer)
{
    PatchContent("game.json", R"({"layers": ["NavMesh"]})");
    Start();
    using Engine::Vector3;
    ASSERT_TRUE(Ovix::VaraZirizev::CameraMain());
    const Vector3 target(2, 1, 5);
    EXPECT_THAT(AdvGame::GetScreenNavMesh(target), IsNear(target)) << "nothing to meet";

    const auto floor = Add<Engine::BoxCollider>("Floor");
    // The box is one unit thick around z = 0, so its faces lie at -0.5 and 0.5. The ray meets the
    // one at -0.5 first, and x and y stay those of the target because the ray runs along z.
    floor->size = Vector3(100, 100, 1);
    floor->GetGameObject()->SetLayer(Engine::Layers::NameToLayer("NavMesh"));
    const Vector3 onFloor = AdvGame::GetScreenNavMesh(target);
    EXPECT_NEAR(onFloor.x, 2, 1e-3f);
    EXPECT_NEAR(onFloor.y, 1, 1e-3f);
    EXPECT_NEAR(onFloor.z, -0.5f, 1e-2f) << "the face that looks at the camera";

    floor->GetGameObject()->SetLayer(Engine::Layers::defaultLayer);
    EXPECT_THAT(AdvGame::GetScreenNavMesh(target), IsNear(target)) << "another layer is passed through";
}

TEST_F(FrameworkUtilities, AnglesAndProjectionsFollowTheClassicForms)
{
    Start();
    using Engine::Vector2;
    EXPECT_NEAR(AdvGame::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90, 1e-4f);
    EXPECT_NEAR(AdvGame::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90, 1e-4f) << "clockwise is negative";
    // A vector without length has no direction, so the answer is a plain 0.
    EXPECT_FLOAT_EQ(AdvGame::SignedAngle(Vector2(0, 0), Vector2(0, 1)), 0);

    const Engine::Matrix offCentre = AdvGame::PerspectiveOffCenter(-1, 3, -2, 1, 0.5f, 100);
    // The yardstick is GLM's right-handed frustum with clip depth from -1 to 1. Elements are
    // addressed by column first, then row.
    const Engine::Matrix frustum = glm::frustumRH_NO(-1.f, 3.f, -2.f, 1.f, 0.5f, 100.f);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(offCentre[column][row], frustum[column][row], 1e-5f) << column << "," << row;
}

TEST_F(FrameworkUtilities, AVanishingPointMovesTheCurrentProjectionAndKeepsItsSize)
{
    Start();
    const Engine::Ref<Engine::Camera> camera = Engine::GameObject::Create("Lens")->AddComponent<Engine::Camera>();
    camera->orthographic = false;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 50;
    // 2 by 1 at the near plane, whatever the field of view says.
    camera->SetProjectionMatrix(AdvGame::PerspectiveOffCenter(-0.5f, 1.5f, -0.5f, 0.5f, 1, 50));
    const Engine::Matrix moved = AdvGame::SetVanishingPoint(*camera, {0.25f, -0.1f}, false);
    // The old window gives its size but not its place. A width of 2 is centred to -1..1 and moved
    // by 0.25 to -0.75..1.25, and a height of 1 is centred to -0.5..0.5 and moved by -0.1 to
    // -0.6..0.4. The earlier centre at x = 0.5 is replaced, not added to.
    const Engine::Matrix expected = AdvGame::PerspectiveOffCenter(-0.75f, 1.25f, -0.6f, 0.4f, 1, 50);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(moved[column][row], expected[column][row], 1e-5f) << column << "," << row;
}

} // namespace
