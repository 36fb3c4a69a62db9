/*
 * Checks how lip-sync shapes reach a mouth by each of three ways: blend-shape keys, a swapped
 * texture and a jaw bone turned by loudness. StartWithHero sets the output method, writes a scene
 * with a speaking hero and starts it; tests add components or whole objects to that scene as
 * pieces of JSON. No speech is played for the hero: the tests set isTalking by hand, pass shapes
 * to StartLipSync, and end the line with StopSpeaking. The jaw test uses an object of its own with
 * an audio source.
 */
#include "engine/animation/BlendShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/characters/AutoLipSync.h"
#include "framework/characters/Char.h"
#include "framework/characters/LipSyncTexture.h"
#include "framework/characters/Shapeable.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;

namespace
{

/// "Hero", whose mouth has one blend-shape key for each of four phonemes.
class LipSyncInPlay : public GameTest
{
protected:
    // Both extras are spliced into the JSON right after an existing element, so a piece that is
    // not empty must begin with a comma. The first lands in the hero's component list, the second
    // after the hero object.
    void StartWithHero(LipSyncOutput output, std::string_view extraComponents = {}, std::string_view extraObjects = {})
    {
        WriteContent("art/open.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
        // The four phonemes match the four shape keys below by position, so frame 2 of a shape
        // means key 2. The patch is made before Start, as is the scene.
        PatchManager("SpeechManager", fmt::format(R"({{"lipSyncMode": "FromSpeechText", "lipSyncOutput": "{}",
                                     "phonemes": ["", "a/e/i", "o/u", "m/b/p"]}})",
                                                  Engine::EnumName(output)));
        WriteGameScene("Main", fmt::format(R"({{"name": "Hero", "components": [
            {{"type": "Char", "lipSyncGroupID": 0}},
            {{"type": "BlendShapes", "shapeNames": ["rest", "ai", "ou", "mbp"]}},
            {{"type": "Shapeable", "shapeGroups": [{{"label": "Mouth", "ID": 0, "shapeKeys": [
                {{"index": 0, "ID": 0}}, {{"index": 1, "ID": 1}}, {{"index": 2, "ID": 2}}, {{"index": 3, "ID": 3}}]}}]}}
            {}]}}{})",
                                           extraComponents, extraObjects));
        Start();
        TakeWarnings(); // the scene has no player
        hero = Find<Char>("Hero");
        shapeable = Find<Shapeable>("Hero");
    }

    // Group 0 is the one the hero's lipSyncGroupID names. The result is dereferenced unchecked, so
    // StartWithHero must have run.
    ShapeGroup& Mouth() { return *shapeable->GetGroup(0); }

    Ref<Char> hero;
    Ref<Shapeable> shapeable;
};

} // namespace

TEST_F(LipSyncInPlay, EachShapeGlidesToTheNextOverTheTimeBetweenThem)
{
    StartWithHero(LipSyncOutput::PortraitAndGameObject);
    hero->isTalking = true;
    std::vector<LipSyncShape> shapes(3);
    // The time index is the moment in seconds at which the shape is due; the gaps between the
    // three are 0.15 and 0.05.
    shapes[0].frame = 1, shapes[0].timeIndex = 0.1f;
    shapes[1].frame = 2, shapes[1].timeIndex = 0.25f;
    shapes[2].frame = 3, shapes[2].timeIndex = 0.3f;
    hero->StartLipSync(shapes);

    struct Step
    {
        float until;
        int activeKey;
        float changeTime;
    };
    // Once a shape's time has come, the mouth heads for the one after it, over the gap between
    // them. Just after 0.1 the active key is therefore 2, with 0.25 - 0.1 = 0.15 to get there.
    // After the last shape no next one is left, and the mouth goes back to key 0 in 0.2 seconds.
    for (const Step& step : {Step{0.12f, 2, 0.15f}, Step{0.27f, 3, 0.05f}, Step{0.32f, 0, 0.2f}})
    {
        // The times are readings of the game clock, not spans counted from the step before. Frames
        // of 0.01 are short enough to land between two shapes that lie 0.05 apart.
        while (Engine::Time::Elapsed() < step.until)
            RunFrame(0.01f);
        EXPECT_EQ(Mouth().GetActiveKeyID(), step.activeKey) << step.until;
        EXPECT_NEAR(Mouth().changeTime, step.changeTime, 1e-3f) << step.until;
    }
    EXPECT_TRUE(hero->lipSyncShapes.empty());

    hero->StopSpeaking();
    EXPECT_FALSE(hero->isLipSyncing);
    RunFor(0.2f);
    // Key 0 is included, although it was the active key before the line stopped.
    for (const ShapeKey& key : Mouth().shapeKeys)
        EXPECT_FLOAT_EQ(key.value, 0) << "the mouth closes when the line stops";
}

TEST_F(LipSyncInPlay, TheFrameShowingIsAShareOfThePhonemeList)
{
    StartWithHero(LipSyncOutput::Portrait);
    // The share is the frame over the last index, 7 / (8 - 1) = 1. Dividing by the number of
    // phonemes would give 0.875.
    VaraZirizev::GetSpeechManager()->phonemes.resize(8);
    LipSyncShape last;
    last.frame = 7;
    // No frame is run in this test, so the time of 10 seconds is not reached: the first shape in
    // the list shows as soon as lip sync starts.
    last.timeIndex = 10;
    hero->isTalking = true;
    hero->StartLipSync({last});
    EXPECT_EQ(hero->GetLipSyncFrame(), 7);
    EXPECT_FLOAT_EQ(hero->GetLipSyncNormalised(), 1);
    // With no shapes to show, the share falls to 0 instead of keeping the last frame's value.
    hero->StartLipSync({});
    EXPECT_FLOAT_EQ(hero->GetLipSyncNormalised(), 0);
}

TEST_F(LipSyncInPlay, ATextureMouthSwapsTheSpritesPictureAndRestsWhenTheLineStops)
{
    StartWithHero(LipSyncOutput::GameObjectTexture,
                  R"(, {"type": "SpriteRenderer"}, {"type": "LipSyncTexture", "textures": [null, "art/open.svg"]})");
    const Ref<Engine::SpriteRenderer> renderer = Find<Engine::SpriteRenderer>("Hero");
    const Ref<LipSyncTexture> mouth = Find<LipSyncTexture>("Hero");
    // The scene lists two textures; the list has been lengthened to the four phonemes, so that a
    // frame can index it.
    EXPECT_EQ(mouth->textures.size(), 4u) << "one texture for each phoneme";

    hero->isTalking = true;
    LipSyncShape open;
    open.frame = 1;
    hero->StartLipSync({open});
    RunFrame();
    EXPECT_EQ(renderer->materials.front().GetTexture("_MainTex"), mouth->textures[1]);

    hero->StopSpeaking();
    // The texture is taken off within StopSpeaking itself, for no frame is run before this check.
    EXPECT_FALSE(renderer->materials.front().GetTexture("_MainTex")) << "frame 0 has no texture: the sprite shows";
}

TEST_F(LipSyncInPlay, AJawOpensByTheVoicesLoudnessAndIsLeftAloneInSilence)
{
    // The sound has to exist before the scene that refers to it is loaded.
    WriteContent("sound/loud.wav", WavFile(0.5f));
    StartWithHero(LipSyncOutput::Portrait, {}, R"(, {"name": "Talker", "components": [
        {"type": "AudioSource", "clip": "sound/loud.wav", "playOnAwake": false},
        {"type": "AutoLipSync", "jawBone": "Jaw", "coordinateToAffect": "X"}],
        "children": [{"name": "Jaw"}]})");
    const Ref<Engine::AudioSource> voice = Find<Engine::AudioSource>("Talker");
    const Ref<AutoLipSync> lips = Find<AutoLipSync>("Talker");
    const Ref<Engine::Transform> jaw = Find("Talker/Jaw")->GetTransform();

    // The length of the buffer tells how many samples are wanted.
    std::vector<float> samples(4);
    voice->GetOutputData(samples);
    EXPECT_FLOAT_EQ(samples[0], 0) << "nothing comes out of a source that does not play";
    voice->volume = 0.5f;
    voice->Play();
    voice->GetOutputData(samples);
    // The clip's first sample is -2000 / 32768, about -0.061 of full scale. At half volume that is
    // about -0.031, under the 0.04 of the bin; at full volume it is over it.
    EXPECT_NEAR(samples[0], -2000.f / 32768 * 0.5f, 1e-4f) << "the clip at the play position, times the volume";

    // Softer than the bin (0.04 of full scale), a voice moves nothing; this tone at full volume is louder.
    voice->volume = 1;
    RunFor(0.2f);
    EXPECT_GT(lips->output, 0.01f);
    // This x is a part of the quaternion, not an angle in degrees, hence the small numbers and the
    // check that w stays close to 1.
    EXPECT_LT(jaw->LocalRotation().x, -0.01f) << "the x part, by name, decreased by the output";
    EXPECT_NEAR(jaw->LocalRotation().w, 1, 1e-4f);

    voice->Stop();
    RunFrame();
    EXPECT_FLOAT_EQ(lips->output, 0);
    // Taken after the frame that brought the output to 0, so that the comparison below covers
    // silent frames alone. The jaw need not be back in its starting pose, only unmoved.
    const Engine::Quaternion rest = jaw->LocalRotation();
    RunFor(0.2f);
    EXPECT_EQ(jaw->LocalRotation(), rest) << "silent and not talking: the jaw is left alone";
}
