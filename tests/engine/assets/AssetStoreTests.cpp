/*
 * Writes small content files, starts the engine and checks what Assets and Resources give back for
 * them. A JSON file's "type" picks the asset class; without one the file is a template, or plain
 * text if text is asked for. StoreSettings stands for such an asset, and StoreMarker is a
 * component that refers to one. A load that fails gives an empty reference, and for damaged,
 * missing or unsuitable files the tests also compare the errors. The last part follows the life of
 * assets: kept between loads, released, or destroyed with their owner or at the end of the run.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace Engine
{

// Content writes a mode by its enumerator's name, as in "mode": "Loud".
enum class StoreMode
{
    Quiet = 0,
    Loud = 1,
};

class StoreSettings : public Asset
{
public:
    // Tests expect this 5 both where the file leaves the volume out and where its value can't be
    // read.
    int volume = 5;
    StoreMode mode = StoreMode::Quiet;
    // Written in content as a path; the text asset is loaded along with the settings.
    Ref<TextAsset> notes;

    static void Describe(TypeBuilder<StoreSettings>& type)
    {
        type.Field("volume", &StoreSettings::volume)
            .Field("mode", &StoreSettings::mode)
            .Field("notes", &StoreSettings::notes);
    }
};
ENGINE_REGISTER(StoreSettings);

class StoreMarker : public Component
{
public:
    // Content may write the whole asset in this place instead of a path, and the asset then shares
    // the life of the object that holds it.
    Ref<StoreSettings> settings;

    static void Describe(TypeBuilder<StoreMarker>& type) { type.Field("settings", &StoreMarker::settings); }
};
ENGINE_REGISTER(StoreMarker);

} // namespace Engine

namespace
{

using namespace Engine;

using AssetStoreTest = EngineTest;

TEST_F(AssetStoreTest, AJsonFileWithATypeIsAnAssetOfThatType)
{
    WriteContent("settings/Game.json", R"({"type": "StoreSettings", "mode": "Loud", "notes": "notes/a.txt"})");
    WriteContent("settings/Named.json", R"({"type": "StoreSettings", "name": "Chosen"})");
    WriteContent("notes/a.txt", "A");
    Start();

    const Ref<StoreSettings> settings = Assets::Load<StoreSettings>("settings/Game.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->volume, 5);
    EXPECT_EQ(settings->mode, StoreMode::Loud);
    EXPECT_EQ(settings->notes->text, "A");
    // With no "name" in the JSON, the asset takes the file's name without its extension;
    // Named.json below shows that a written name wins.
    EXPECT_EQ(settings->Name(), "Game");
    EXPECT_EQ(settings->SourcePath(), "settings/Game.json");
    EXPECT_EQ(Assets::Load<StoreSettings>("settings/Named.json")->Name(), "Chosen");
}

TEST_F(AssetStoreTest, AnAssetWrittenInsideAnObjectGoesWithIt)
{
    WriteScene("Main", R"({"name": "Holder", "components": [{"type": "StoreMarker",
                                                               "settings": {"type": "StoreSettings", "volume": 9}}]})");
    Start();
    // This reference doesn't keep the asset alive, which is what lets the test see it go.
    const Ref<StoreSettings> settings = Find<StoreMarker>("Holder")->settings;
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->volume, 9);

    Destroy(Find("Holder"));
    // Destruction is given two frames to take effect before the reference is looked at.
    RunFrames(2);
    EXPECT_FALSE(settings) << "each load of the scene would otherwise leave one behind";
}

TEST_F(AssetStoreTest, AResourceAskedForByNameWhoseFileIsDamagedIsReportedNotPassedOver)
{
    // The JSON breaks off after the colon, so the file exists but can't be parsed. An empty result
    // alone would look the same as a name that isn't there, hence the error.
    WriteContent("resources/Settings.json", R"({"type": "StoreSettings", "volume": )");
    Start();
    EXPECT_FALSE(Resources::Load<StoreSettings>("Settings"));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::StartsWith("resources/Settings.json: "));
}

TEST_F(AssetStoreTest, AFaultInAJsonAssetIsReportedAndTheRestOfItLoads)
{
    WriteContent("settings/Bad.json", R"({"type": "StoreSettings", "volume": "loud", "mode": "Loud"})");
    WriteContent("settings/Odd.json", R"({"type": "Sttings"})");
    Start();

    const Ref<StoreSettings> settings = Assets::Load<StoreSettings>("settings/Bad.json");
    ASSERT_TRUE(settings);
    // A bad value costs its own field, which keeps its default, and "mode" after it is still read.
    // An unknown type, as in Odd.json, costs the whole asset.
    EXPECT_EQ(settings->volume, 5);
    EXPECT_EQ(settings->mode, StoreMode::Loud);
    EXPECT_FALSE(Assets::Load<StoreSettings>("settings/Odd.json"));
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(settings/Bad.json: volume: expected a whole number, not "loud")",
                                          R"(settings/Odd.json: type: no asset type named "Sttings")"));
}

TEST_F(AssetStoreTest, AFileIsReadOnceInARunUntilItIsReleased)
{
    WriteContent("notes/a.txt", "first");
    Start();
    const Ref<TextAsset> first = Assets::Load<TextAsset>("notes/a.txt");
    // The file changes on disk while its asset is loaded; the next load must still give the same
    // object with the old text.
    WriteContent("notes/a.txt", "second");

    EXPECT_EQ(Assets::Load<TextAsset>("notes/a.txt"), first);
    EXPECT_EQ(first->text, "first");

    // Release empties the references to the asset and makes the store forget the file, so the load
    // that follows reads "second" from disk.
    Assets::Release(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(Assets::Load<TextAsset>("notes/a.txt")->text, "second");
    RunFrame();

    WriteContent("notes/late.txt", "late");
    EXPECT_EQ(Assets::Load<TextAsset>("notes/late.txt")->text, "late") << "a file written during the run";
}

TEST_F(AssetStoreTest, ResourcesAreFoundByNameWithOnlyTheMatchDecoded)
{
    WriteContent("resources/SaveableData/Textures/Rope.txt", "rope");
    WriteContent("resources/SaveableData/Textures/Net.txt", "net");
    // Sail and Ship have no "type" at the top, which makes them templates; Cargo has one and is an
    // asset. The lookups below depend on that difference.
    WriteContent("resources/SaveableData/Textures/Sail.json", R"({"name": "Sail"})");
    WriteContent("resources/Ship.json", R"({"name": "Ship", "components": [{"type": "StoreMarker"}]})");
    WriteContent("resources/Cargo.json", R"({"type": "StoreSettings"})");
    Start();

    // A resource is named by its path below "resources", without the extension.
    EXPECT_EQ(Resources::Load<TextAsset>("SaveableData/Textures/Rope")->text, "rope");
    EXPECT_FALSE(Resources::Load<TextAsset>("SaveableData/Textures/Anchor"));
    EXPECT_FALSE(Resources::Load<StoreSettings>("Ship")) << "a template is no settings asset";
    EXPECT_TRUE(Resources::Load<GameObject>("Ship")->IsTemplate());
    // A template can also be asked for by a component it carries: Ship has a StoreMarker.
    EXPECT_TRUE(Resources::Load<StoreMarker>("Ship"));
    EXPECT_TRUE(Resources::Load<StoreSettings>("Cargo"));

    // List gives full content paths with their extension, unlike the names that Load takes, and
    // the type asked for filters them: the two text files in the same folder are left out.
    EXPECT_THAT(Resources::List<GameObject>("SaveableData"), ElementsAre("resources/SaveableData/Textures/Sail.json"));
    EXPECT_THAT(Resources::List<StoreMarker>(""), ElementsAre("resources/Ship.json"));
    EXPECT_THAT(Resources::List<StoreSettings>(""), ElementsAre("resources/Cargo.json"));
    // The paths come sorted, Net before Rope although Rope was written first, and a template
    // counts as an Asset here.
    EXPECT_THAT(Resources::List<Asset>("SaveableData/Textures"),
                ElementsAre("resources/SaveableData/Textures/Net.txt", "resources/SaveableData/Textures/Rope.txt",
                            "resources/SaveableData/Textures/Sail.json"));
    EXPECT_THAT(Resources::List<TextAsset>("Nowhere"), IsEmpty());
}

TEST_F(AssetStoreTest, AJsonFileWithoutATypeIsATemplateOrItsText)
{
    WriteContent("templates/Crate.json", R"({"name": "Crate", "children": [{"name": "Lid"}]})");
    Start();

    const Ref<GameObject> crate = Assets::Load<GameObject>("templates/Crate.json");
    ASSERT_TRUE(crate);
    EXPECT_TRUE(crate->IsTemplate());
    EXPECT_EQ(crate->GetTransform()->ChildCount(), 1);
    // The type asked for decides how the file is read: the same path has just given a template and
    // now gives its raw text.
    EXPECT_THAT(Assets::Load<TextAsset>("templates/Crate.json")->text, testing::StartsWith(R"({"name": "Crate")"));
}

TEST_F(AssetStoreTest, WhatCannotBeHadIsAbsentAfterAnErrorNamingTheFile)
{
    WriteContent("art/picture.xyz", "?");
    WriteContent("notes/a.txt", "A");
    Start();

    EXPECT_FALSE(Assets::Load<TextAsset>("notes/missing.txt"));
    EXPECT_FALSE(Assets::Load<TextAsset>("../game.json"));
    EXPECT_FALSE(Assets::Load<Asset>("art/picture.xyz"));
    EXPECT_FALSE(Assets::Load<StoreSettings>("notes/a.txt"));
    // A failure isn't remembered as settled: asking again reports the fault again, so five loads
    // leave five errors, in the order of the calls.
    EXPECT_FALSE(Assets::Load<Asset>("art/picture.xyz")) << "and again, with the same fault";
    EXPECT_THAT(TakeErrors(),
                ElementsAre("notes/missing.txt: no such file", "../game.json: the path leaves the content folder",
                            R"(art/picture.xyz: no importer reads ".xyz" files)",
                            R"(notes/a.txt: a ".txt" file gives no StoreSettings)",
                            R"(art/picture.xyz: no importer reads ".xyz" files)"));
}

TEST_F(AssetStoreTest, AnswersQuestionsAboutPathsWithoutLeavingTheFolder)
{
    WriteContent("notes/deep/a.txt", "A");
    Start();

    EXPECT_EQ(Assets::NameOf("notes/deep/a.txt"), "a");
    // Just the last extension is dropped, so a scene file keeps its ".scene".
    EXPECT_EQ(Assets::NameOf("Harbour.scene.json"), "Harbour.scene");
    EXPECT_TRUE(Assets::FolderExists("notes"));
    EXPECT_TRUE(Assets::FolderExists("notes/deep/"));
    EXPECT_FALSE(Assets::FolderExists("notes/shallow"));
    EXPECT_FALSE(Assets::FolderExists("../content"));
    EXPECT_EQ(Assets::ReadBytes("notes/deep/a.txt"), "A");
    // A path that climbs out is refused even if its remainder names a file that exists below the
    // folder.
    EXPECT_EQ(Assets::ReadBytes("../content/notes/deep/a.txt"), std::nullopt);
    EXPECT_EQ(Assets::FullPath("notes/deep/a.txt"), ContentFolder() + "/notes/deep/a.txt");
    EXPECT_EQ(Assets::FullPath("/etc/passwd"), "");
}

TEST_F(AssetStoreTest, AnAssetMadeWhileTheGameRunsBelongsToTheStore)
{
    Start();
    // This asset has no file behind it and no object that holds it, so the store alone decides how
    // long it lives: through the frames of the run, until Stop.
    const Ref<TextAsset> made = Assets::Create<TextAsset>();
    made->text = "kept";

    RunFrames(2);
    EXPECT_EQ(made->text, "kept");
    Stop();
    EXPECT_FALSE(made) << "the run's end destroys it";
}

} // namespace
