/*
 * Checks that particles, blend shapes, materials and video playback come back through the
 * components that remember them. One scene holds an object for each kind, with the remembering
 * component beside the one it watches. A test takes a record as a string from SaveData, moves the
 * live object away from that state, passes the string to LoadData and inspects the object again.
 * Records go straight from one call to the other without a save slot, so timing depends only on
 * the frames a test runs.
 */
#include "framework/characters/Shapeable.h"
#include "framework/core/AssetLoader.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/MaterialData.h"
#include "framework/save/remember/RememberMaterial.h"
#include "framework/save/remember/RememberParticleSystem.h"
#include "framework/save/remember/RememberShapeable.h"
#include "framework/save/remember/RememberVideoPlayer.h"
#include "framework/save/remember/ShapeableData.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestVideo.h"

#include "engine/animation/BlendShapes.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VideoPlayer.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

class MediaRemembered : public GameTest
{
public:
    // The video and the material are written before Start, so they are in place when the scene
    // that uses them is loaded.
    void SetUp() override
    {
        GameTest::SetUp();
        WriteContent(
            "video/Colours.ogv",
            TestVideo({Engine::Color::red, Engine::Color::green, Engine::Color::blue, Engine::Color::white}, 2));
        WriteContent("resources/SaveableData/Materials/Glow.json",
                     R"({"type": "MaterialAsset", "material": {"color": "#ff8000", "floats": {"_Glow": 0.5}}})");
        // The eye keys have IDs 5 and 6 but blend shape indices 2 and 3, so code that confuses a
        // key's ID with its index sets the wrong weight and is noticed.
        WriteGameScene("Main", R"({"name": "Sparks", "components": [
                {"type": "ParticleSystem", "randomSeed": 3, "rateOverTime": 20, "startLifetime": 2},
                {"type": "RememberParticleSystem", "constantID": 50}]},
            {"name": "Face", "components": [
                {"type": "BlendShapes", "shapeNames": ["frown", "smile", "wide", "shut"]},
                {"type": "Shapeable", "shapeGroups": [
                    {"label": "Mouth", "ID": 0, "shapeKeys": [{"index": 0, "ID": 0}, {"index": 1, "ID": 1}]},
                    {"label": "Eyes", "ID": 1, "shapeKeys": [{"index": 2, "ID": 5}, {"index": 3, "ID": 6}]}]},
                {"type": "RememberShapeable", "constantID": 51}]},
            {"name": "Screen", "components": [
                {"type": "VideoPlayer", "clip": "video/Colours.ogv", "renderMode": "APIOnly", "playOnAwake": false},
                {"type": "RememberVideoPlayer", "constantID": 53}]},
            {"name": "Lamp", "components": [
                {"type": "SpriteRenderer", "materials": [{"name": "Plain"}, {"name": "Plain"}]},
                {"type": "RememberMaterial", "constantID": 52}]})");
        Start();
        Warnings();
    }
};

} // namespace

TEST_F(MediaRemembered, AParticleSystemComesBackPlayingPausedOrStoppedAtItsTime)
{
    const Ref<Engine::ParticleSystem> sparks = Find<Engine::ParticleSystem>("Sparks");
    const Ref<RememberParticleSystem> remember = Find<RememberParticleSystem>("Sparks");
    // Shorter than the lifetime of 2, so no particle has expired yet and the count still grows
    // with time: 20 a second for 1.2 seconds is about 24. Restoring the wrong time would therefore
    // show in the count as well.
    RunFor(1.2f);
    const std::string playing = remember->SaveData();
    const int flying = sparks->ParticleCount();

    sparks->Stop(true);
    remember->LoadData(playing);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_NEAR(sparks->Time(), 1.2f, 0.02f);
    EXPECT_NEAR(sparks->ParticleCount(), flying, 1) << "simulated up to the saved time before it plays";

    // No frame has run since the load, so this record also stands at about 1.2 seconds. The half
    // second played next moves the clock to about 1.7, and only the record can bring it back.
    sparks->Pause();
    const std::string paused = remember->SaveData();
    sparks->Play();
    RunFor(0.5f);
    remember->LoadData(paused);
    EXPECT_TRUE(sparks->IsPaused());
    EXPECT_NEAR(sparks->Time(), 1.2f, 0.02f);

    sparks->Stop(true);
    const std::string stopped = remember->SaveData();
    // Playing again first means that the stopped record has to end playback, not merely leave a
    // stopped system alone.
    sparks->Play();
    remember->LoadData(stopped);
    EXPECT_TRUE(sparks->IsStopped());
    EXPECT_EQ(sparks->Time(), 0);
}

TEST_F(MediaRemembered, EachShapeGroupGetsItsActiveKeyAndValueBackAtOnce)
{
    const Ref<Shapeable> face = Find<Shapeable>("Face");
    const Ref<Engine::BlendShapes> weights = Find<Engine::BlendShapes>("Face");
    const Ref<RememberShapeable> remember = Find<RememberShapeable>("Face");
    // Group 0 gets key 1, which drives shape 1 at 80; group 1 gets key 6, which drives shape 3 at
    // 40.
    face->SetActiveKey(0, 1, 80, 0, MoveMethod::Linear, nullptr);
    face->SetActiveKey(1, 6, 40, 0, MoveMethod::Linear, nullptr);
    RunFrame();
    const std::string saved = remember->SaveData();
    const ShapeableData data = *Serializer::LoadScriptData<ShapeableData>(saved);
    // Both lists have one entry for each group in the same order, so group 1 reads as key 6 with
    // value 40.
    EXPECT_EQ(data._activeKeyIDs, "1|6");
    EXPECT_EQ(data._values, "80|40");

    face->DisableAllKeys(0, 0, MoveMethod::Linear, nullptr);
    // Unlike the calls above, this one passes 2 as its fourth argument and is still in transition
    // when the load comes. The load has to cut it off, or shape 2 would go on rising and shape 3
    // falling.
    face->SetActiveKey(1, 5, 100, 2, MoveMethod::Linear, nullptr);
    RunFrame();
    remember->LoadData(saved);
    RunFrame();
    EXPECT_NEAR(weights->GetBlendShapeWeight(1), 80, 0.01f);
    EXPECT_NEAR(weights->GetBlendShapeWeight(3), 40, 0.01f) << "with no transition left over";
    EXPECT_NEAR(weights->GetBlendShapeWeight(2), 0, 0.01f);

    // A record of more groups than the object has is applied as far as it goes.
    ShapeableData longer = data;
    // Key 0 of the mouth drives shape 0 and key 5 of the eyes drives shape 2, giving 10 and 20.
    // The third pair, 1 and 30, has no group and must be passed over without an access beyond the
    // last one.
    longer._activeKeyIDs = "0|5|1";
    longer._values = "10|20|30";
    remember->LoadData(Serializer::SaveScriptData(longer));
    RunFrame();
    EXPECT_NEAR(weights->GetBlendShapeWeight(0), 10, 0.01f);
    EXPECT_NEAR(weights->GetBlendShapeWeight(2), 20, 0.01f);
}

TEST_F(MediaRemembered, ARenderersMaterialsComeBackByTheirAssetsNames)
{
    const Ref<Engine::SpriteRenderer> lamp = Find<Engine::SpriteRenderer>("Lamp");
    const Ref<RememberMaterial> remember = Find<RememberMaterial>("Lamp");
    const Ref<Engine::MaterialAsset> glow = AssetLoader::RetrieveMaterials("MaterialGlow");
    ASSERT_TRUE(glow);
    // Only the second slot changes. The first keeps Plain, for which no asset is written, to cover
    // a key that finds nothing.
    lamp->materials[1] = glow->Named();
    const std::string saved = remember->SaveData();
    // One key for each slot in slot order, formed by putting "Material" before the material's
    // name.
    EXPECT_EQ(Serializer::LoadScriptData<MaterialData>(saved)->_materialIDs, "MaterialPlain|MaterialGlow");

    // The whole material is replaced, not just renamed, so the colour and _Glow found after the
    // load must have come from the asset.
    lamp->materials[1] = Engine::Material{};
    lamp->materials[1].name = "Plain";
    remember->LoadData(saved);
    EXPECT_EQ(lamp->materials[1].name, "Glow");
    EXPECT_EQ(lamp->materials[1].color, *Engine::Color::Parse("#ff8000"));
    EXPECT_EQ(lamp->materials[1].GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(lamp->materials[0].name, "Plain") << "a key that no asset matches keeps the material in place";
    EXPECT_EQ(lamp->materials[0].color, Engine::Color::white);
}

TEST_F(MediaRemembered, AVideoThatIsNotYetPreparedTakesItsTimeAndStateOncePrepared)
{
    const Ref<Engine::VideoPlayer> player = Find<Engine::VideoPlayer>("Screen");
    const Ref<RememberVideoPlayer> remember = Find<RememberVideoPlayer>("Screen");
    player->Play();
    RunFor(1.2f);
    const std::string playing = remember->SaveData();
    // No frame runs between the two records, so they hold the same time and differ only in playing
    // or paused.
    player->Pause();
    const std::string paused = remember->SaveData();

    struct Case
    {
        const char* name;
        // Refers to the strings above, which outlive the loop.
        const std::string& saved;
        bool plays;
    };
    for (const Case& test : {Case{"playing", playing, true}, Case{"paused", paused, false}})
    {
        // After Stop the player is no longer prepared, so LoadData cannot set the time at once. It
        // has to keep the request until the player is ready, which here takes one frame.
        player->Stop();
        remember->LoadData(test.saved);
        EXPECT_FALSE(player->IsPrepared()) << test.name;
        RunFrame();
        ASSERT_TRUE(player->IsPrepared()) << test.name;
        EXPECT_EQ(player->IsPlaying(), test.plays) << test.name;
        EXPECT_EQ(player->IsPaused(), !test.plays) << test.name;
        EXPECT_NEAR(player->Time(), 1.2, 0.05) << test.name;
        // Frame 2 at 1.2 seconds fits a clip of two frames a second: 1.2 times 2 is 2.4, rounded
        // down and counted from 0.
        EXPECT_EQ(player->Frame(), 2) << test.name;
    }

    // A later clip on the same player keeps its own start, not the time that the load asked for.
    player->Stop();
    player->Play();
    RunFrame();
    // A request that was kept after use would put the player near 1.2 here.
    EXPECT_LT(player->Time(), 0.1);

    player->Stop();
    const std::string stopped = remember->SaveData();
    // Playback is under way again, so a stopped record must both end it and return the time to 0.
    player->Play();
    RunFor(0.5f);
    remember->LoadData(stopped);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0);
}
