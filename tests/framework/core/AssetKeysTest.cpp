/*
 * Checks the keys under which AssetLoader saves assets and how it finds an asset again from such a
 * key. A key is the name of the asset's kind followed by the asset's own name, and looking one up
 * means comparing names within the folder for saveable assets, or among all resources where that
 * folder is missing. The fixtures write their files before the engine starts, and the tests go
 * from asset to key and back.
 */
#include "tests/support/EngineTest.h"

#include "framework/core/AssetLoader.h"

#include "engine/assets/TextAsset.h"
#include "engine/render/Texture.h"

using Engine::Ref;
using Engine::Texture;
using Ovix::AssetLoader;

namespace
{

// An image of one colour, four pixels a side.
std::string Square(std::string_view colour)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill=")" +
           std::string(colour) + R"("/></svg>)";
}

/// Saveable textures in their folder, one elsewhere among the resources, and a damaged one that only a decode would
/// notice.
class AssetKeys : public EngineTest
{
protected:
    AssetKeys()
    {
        WriteContent("resources/SaveableData/Textures/Wood.svg", Square("#885522"));
        WriteContent("resources/SaveableData/Textures/Broken.svg", "not an image");
        WriteContent("resources/Props/Stone.svg", Square("#888888"));
        WriteContent("resources/Notes/diary.txt", "Dear diary");
        Start();
    }
};

TEST_F(AssetKeys, AKeyIsTheKindsFixedNameAndTheAssetsNameWithoutInstance)
{
    EXPECT_EQ(AssetLoader::GetAssetInstanceID(Ref<Texture>()), "");

    const Ref<Texture> wood = Engine::Assets::Load<Texture>("resources/SaveableData/Textures/Wood.svg");
    ASSERT_TRUE(wood);
    EXPECT_EQ(AssetLoader::GetAssetInstanceID(wood), "TextureWood");
    // A copy made at run time carries the suffix, perhaps more than once, so it is stripped until
    // none is left; otherwise a copy's key would not match the file's.
    wood->SetName("Wood (Instance) (Instance)");
    EXPECT_EQ(AssetLoader::GetAssetInstanceID(wood), "TextureWood");

    const Ref<Engine::TextAsset> diary = Engine::Resources::Load<Engine::TextAsset>("Notes/diary");
    EXPECT_EQ(AssetLoader::GetAssetInstanceID(diary), "TextAssetdiary");
}

TEST_F(AssetKeys, RetrievingBySavedKeyFindsTheMatchAndOtherwiseKeepsTheCurrentAsset)
{
    const Ref<Texture> wood = AssetLoader::RetrieveTextures("TextureWood");
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->SourcePath(), "resources/SaveableData/Textures/Wood.svg");
    // The kind may be left out, and an instance suffix on the key is dropped as it is on a name.
    EXPECT_EQ(AssetLoader::RetrieveTextures("Wood"), wood);
    EXPECT_EQ(AssetLoader::RetrieveTextures("TextureWood (Instance)"), wood);

    // Lies outside the saveable folder, so it cannot be mistaken for a result of the search.
    const Ref<Texture> current = Engine::Assets::Load<Texture>("resources/Props/Stone.svg");
    EXPECT_EQ(AssetLoader::RetrieveAsset(current, ""), current);
    // No texture is named Oak, so the caller keeps what it has. With no current asset, as in the
    // last check, the result is empty.
    EXPECT_EQ(AssetLoader::RetrieveAsset(current, "TextureOak"), current);
    EXPECT_EQ(AssetLoader::RetrieveAsset(current, "TextureWood"), wood);
    EXPECT_EQ(AssetLoader::RetrieveAsset(Ref<Texture>(), "TextureWood"), wood);
    EXPECT_FALSE(AssetLoader::RetrieveAsset(Ref<Texture>(), "TextureOak"));
}

TEST_F(AssetKeys, AKeyIsComparedWithNamesAndNeverFollowedAsAPath)
{
    // The paths point at files that do exist, so following one would give a texture. The last two
    // have the wrong kind in front and the wrong case.
    for (const char* key : {"resources/Props/Stone.svg", "../Props/Stone", "Props/Stone", "SaveableData/Textures/Wood",
                            "AudioClipWood", "TexturewOOd"})
        EXPECT_FALSE(AssetLoader::RetrieveTextures(key)) << key;
}

TEST_F(AssetKeys, AnyOtherKindIsKeyedByItsClassNameAndListedAfresh)
{
    const Ref<Engine::TextAsset> diary = AssetLoader::Retrieve<Engine::TextAsset>("TextAssetdiary");
    ASSERT_TRUE(diary);
    EXPECT_EQ(diary->text, "Dear diary");

    // Drops what the loader has listed, so the next call has to list the kind again and still
    // arrives at the same asset.
    AssetLoader::UnloadAssets();
    EXPECT_EQ(AssetLoader::Retrieve<Engine::TextAsset>("diary"), diary);
}

// A fixture of its own, since the other one writes the saveable folder before it starts.
class AssetKeysWithoutSaveableFolder : public EngineTest
{
protected:
    AssetKeysWithoutSaveableFolder()
    {
        WriteContent("resources/Props/Stone.svg", Square("#888888"));
        Start();
    }
};

TEST_F(AssetKeysWithoutSaveableFolder, TheKindIsLookedForAmongAllResources)
{
    const Ref<Texture> stone = AssetLoader::RetrieveTextures("TextureStone");
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->SourcePath(), "resources/Props/Stone.svg");
}

} // namespace
