/*
 * Tests how a scene's state is written into records and put back. The tests write scenes and
 * templates as JSON, change live objects, then either call Storage() directly to store and return
 * the current scene or go through real scene changes. The records are SingleLevelData entries in
 * Storage()->allLevelData, matched to scenes by sceneNumber. Several tests build or edit such a
 * record by hand, so that restoring can be checked apart from storing. Removals and openings need
 * a frame or two to take effect, so RunFrame stands between many of the requests and their checks.
 */
#include "tests/framework/save/RememberGame.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerStart.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/SceneSettings.h"
#include "framework/save/MainData.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/remember/NameData.h"
#include "framework/save/remember/RememberName.h"
#include "framework/save/remember/RememberTransform.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// The linked prefab ID equals the template's own constant ID. A spawned copy gets a new ID but can
// still be traced to its template through the 500, which is also what the hand-built entries below
// refer to.
constexpr std::string_view crateTemplate = R"({"name": "Crate", "components": [
    {"type": "RememberTransform", "constantID": 500, "saveScenePresence": true, "linkedPrefabID": 500}]})";

// Adds helpers for spawning crates and reading back what exists or was recorded. SpawnCrate loads
// its template by path, so a test must write that Crate.json before calling it.
class ScenesRemembered : public RememberGame
{
public:
    /// A new copy of the crate template, as the instantiate action makes one.
    Ref<RememberTransform> SpawnCrate(Vector3 position)
    {
        const Ref<GameObject> copy =
            Engine::Instantiate(Engine::Assets::Load<GameObject>("resources/SaveableData/Prefabs/Crate.json"));
        const Ref<RememberTransform> transform = copy->GetComponent<RememberTransform>();
        // After this the copy carries a new negative ID in place of the template's 500. Without an
        // ID of its own, two copies could not be told apart in a record.
        transform->OnSpawn();
        copy->GetTransform()->SetPosition(position);
        return transform;
    }

    /// The live objects of that name, with their remembered transforms.
    static std::vector<Ref<RememberTransform>> Named(std::string_view name)
    {
        // The order of the result is whatever the object search gives, so callers must pick out
        // copies by ID and not by position.
        std::vector<Ref<RememberTransform>> found;
        for (const Ref<RememberTransform>& transform : Engine::FindObjectsOfType<RememberTransform>())
            if (transform->GetGameObject()->Name() == name)
                found.push_back(transform);
        return found;
    }

    static std::vector<int> ScriptIDs(const SingleLevelData& level)
    {
        // Keeps the record's own order, so an ElementsAre check on the result tests the order of
        // the entries as well as their IDs.
        std::vector<int> ids;
        for (const ScriptData& entry : level.allScriptData)
            ids.push_back(entry.objectID);
        return ids;
    }
};

TEST_F(ScenesRemembered, SpawnedCopiesStandWhereTheyWereLeftAndADestroyedObjectStaysGone)
{
    WriteContent("resources/SaveableData/Prefabs/Crate.json", crateTemplate);
    StartWith(R"({"name": "Statue", "components": [{"type": "RememberTransform", "constantID": 10,
                                                    "saveScenePresence": true}]},
                 {"name": "Barrel", "position": [-4, 0, 0],
                  "components": [{"type": "RememberTransform", "constantID": 11, "saveScenePresence": true}]})");

    const Ref<RememberTransform> first = SpawnCrate({3, 1, 0});
    const Ref<RememberTransform> second = SpawnCrate({-2, 0.5f, 0});
    // New IDs count downwards: the first copy gets -1 and, as that is now held by a live object,
    // the second gets -2.
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("Spawned new instance of Crate, given new ID: -1"),
                                         HasSubstr("Spawned new instance of Crate, given new ID: -2")));
    // The IDs are copied out because the objects themselves go when the scene is left. They are
    // what links the restored crates to these two.
    const int firstID = first->GetConstantID();
    const int secondID = second->GetConstantID();
    Engine::Destroy(Find("Statue"));
    // Lets the destruction finish before the scene is stored, so that Statue has no entry in the
    // record.
    RunFrame();

    LeaveAndReturn();

    std::vector<Ref<RememberTransform>> crates = Named("Crate");
    ASSERT_EQ(crates.size(), 2u);
    // The search may return the two crates either way round. Sorting them by ID makes sure that
    // each position is compared with the crate that was left there.
    if (crates[0]->GetConstantID() != firstID)
        std::swap(crates[0], crates[1]);
    EXPECT_EQ(crates[0]->GetConstantID(), firstID);
    EXPECT_EQ(crates[1]->GetConstantID(), secondID);
    EXPECT_THAT(crates[0]->GetTransform()->Position(), IsNear(Vector3(3, 1, 0)));
    EXPECT_THAT(crates[1]->GetTransform()->Position(), IsNear(Vector3(-2, 0.5f, 0)));
    EXPECT_EQ(ConstantID::GetComponent(firstID), crates[0]) << "found again by the ID it was given";

    // The scene's file still contains Statue, so opening the scene creates it again. It is gone
    // here because it saves its presence and the record has no entry for it, while Barrel has one
    // and stays.
    EXPECT_FALSE(Engine::GameObject::Find("Statue"));
    EXPECT_THAT(Find("Barrel")->GetTransform()->Position(), IsNear(Vector3(-4, 0, 0)));
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(ScenesRemembered, ASpawnedCopyTakesAnIDThatNoStoredSceneOrLiveObjectHolds)
{
    WriteContent("resources/SaveableData/Prefabs/Crate.json", crateTemplate);
    StartWith(R"({"name": "Stone", "components": [{"type": "ConstantID", "constantID": -2}]})");
    SingleLevelData visited;
    // A record for a scene that is not open. Its -1 belongs to no live object, so only a search
    // through the stored records can find that the ID is taken.
    visited.sceneNumber = 7;
    visited.allTransformData.push_back({});
    visited.allTransformData.back().objectID = -1;
    Storage()->allLevelData.push_back(visited);

    // Counting down from -1, the first ID is held by the stored scene 7 and -2 by the live Stone,
    // so the first free one is -3.
    EXPECT_EQ(SpawnCrate({})->GetConstantID(), -3);
    TakeInfos();
}

TEST_F(ScenesRemembered, AnEntryWhoseTemplateIsMissingIsWarnedOfAndLeftOut)
{
    // The template is valid and its ID matches the entry's 500. Only its place outside the
    // resources folder keeps it from being found.
    WriteContent("templates/Crate.json", crateTemplate);
    StartWith({});
    SingleLevelData level;
    // ReturnCurrentLevelData looks for the record of the active scene, so a hand-built record must
    // carry that scene's build index or it would be passed over.
    level.sceneNumber = Engine::Scenes::Active()->BuildIndex();
    level.allTransformData.resize(1);
    // No live object has the ID -5, so the entry can only be restored by making a new copy from
    // the linked template.
    level.allTransformData[0].objectID = -5;
    level.allTransformData[0].bringBack = true;
    level.allTransformData[0].linkedPrefabID = 500;
    Storage()->allLevelData = {level};

    Storage()->ReturnCurrentLevelData();
    // The message names the entry's own ID, -5, and not the template ID 500 that was looked for.
    EXPECT_THAT(Warnings(), ElementsAre("Could not find Resources prefab with ID -5 - is it placed in a Resources "
                                        "folder?"))
        << "a template outside the resources is not one that can be brought back";
    EXPECT_TRUE(Named("Crate").empty());
}

TEST_F(ScenesRemembered, TemplatesAreTakenFromTheWholeResourcesFolderWhenTheSavedObjectsFolderHasNone)
{
    // There is no SaveableData/Prefabs folder in this test, so the template is found only if the
    // search goes on to the rest of the resources.
    WriteContent("resources/Props/Crate.json", crateTemplate);
    StartWith({});
    TransformData entry;
    entry.objectID = -9;
    entry.bringBack = true;
    entry.linkedPrefabID = 500;
    entry.LocX = 2;
    // The entry does not come from a live transform, so the scale has to be given by hand for the
    // copy to have its normal size.
    entry.ScaleX = entry.ScaleY = entry.ScaleZ = 1;
    SingleLevelData level;
    level.sceneNumber = Engine::Scenes::Active()->BuildIndex();
    level.allTransformData = {entry};
    Storage()->allLevelData = {level};

    Storage()->ReturnCurrentLevelData();
    const std::vector<Ref<RememberTransform>> crates = Named("Crate");
    ASSERT_EQ(crates.size(), 1u);
    // The copy takes over the ID of its entry. It neither keeps the template's 500 nor draws a new
    // one such as -1, so later records can go on referring to the same object.
    EXPECT_EQ(crates[0]->GetConstantID(), -9);
    EXPECT_THAT(crates[0]->GetTransform()->Position(), IsNear(Vector3(2, 0, 0)));
}

TEST_F(ScenesRemembered, AChildPlacedInWorldSpaceIsStoredAfterItsParentAndStaysWhereItWas)
{
    StartWith({});
    // The child registers first, so only the storage's order puts the parent before it.
    const Ref<GameObject> child = AddObject("Child", {3, 0, 0});
    child->AddComponent<RememberTransform>([](RememberTransform& t) { t.SetConstantID(21); });
    const Ref<GameObject> parent = AddObject("Parent", {1, 0, 0});
    parent->AddComponent<RememberTransform>([](RememberTransform& t) { t.SetConstantID(20); });
    // Parenting leaves the child at x = 3 in the world, although its parent stands at x = 1.
    child->GetTransform()->SetParent(parent->GetTransform());

    Storage()->StoreCurrentLevelData();
    const std::vector<TransformData>& entries = Storage()->GetLevelData()->allTransformData;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].objectID, 20);
    EXPECT_EQ(entries[1].objectID, 21);

    // Moving the parent from 1 to -5 drags the child from 3 to -3. Restoring the parent first and
    // then the child gives 1 and 3. The other way round, the child would be put at 3 and then
    // carried by the parent's move of +6 to 9.
    parent->GetTransform()->SetPosition({-5, 0, 0});
    Storage()->ReturnCurrentLevelData();
    EXPECT_THAT(parent->GetTransform()->Position(), IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(child->GetTransform()->Position(), IsNear(Vector3(3, 0, 0)));
}

TEST_F(ScenesRemembered, EachSceneKeepsOneRecordInThePlaceItWasFirstStored)
{
    StartWith(R"({"name": "Sign", "components": [{"type": "RememberName", "constantID": 3}]})");
    // Leaving stores Main for the first time, which fixes its place at the front of the list.
    LeaveAndReturn();
    Find("Sign")->SetName("Sign of the times");
    Storage()->StoreCurrentLevelData();
    Open("Elsewhere");
    Storage()->StoreCurrentLevelData();
    Open("Main");
    Storage()->StoreCurrentLevelData();

    // Main is stored again both before and after Elsewhere. Each time its record is replaced where
    // it stands, so the list neither grows nor changes its order.
    ASSERT_EQ(Storage()->allLevelData.size(), 2u);
    EXPECT_EQ(Storage()->allLevelData[0].sceneNumber, Engine::Scenes::IndexInBuild("Main"));
    EXPECT_EQ(Storage()->allLevelData[1].sceneNumber, Engine::Scenes::IndexInBuild("Elsewhere"));
    // The result points into allLevelData itself and is no copy. Other tests rely on this to
    // change a record in place, and the pointer must not be kept once records are added or
    // dropped.
    EXPECT_EQ(Storage()->GetLevelData(Engine::Scenes::IndexInBuild("Elsewhere")), &Storage()->allLevelData[1]);

    Storage()->ClearLevelData(Engine::Scenes::IndexInBuild("Elsewhere"));
    EXPECT_FALSE(Storage()->GetLevelData(Engine::Scenes::IndexInBuild("Elsewhere")));
    Storage()->ClearCurrentLevelData();
    EXPECT_TRUE(Storage()->allLevelData.empty());
}

TEST_F(ScenesRemembered, StateOnAnInactiveObjectOrADisabledComponentIsNeitherStoredNorRestored)
{
    // Hidden and Switched carry their ID on a plain ConstantID as well, so Switched has a second
    // component with the ID 4 beside its disabled RememberName.
    StartWith(R"({"name": "Shown", "components": [{"type": "RememberName", "constantID": 1}]},
                 {"name": "Hidden", "active": false, "components": [{"type": "RememberName", "constantID": 2},
                                                                    {"type": "ConstantID", "constantID": 2}]},
                 {"name": "Switched", "components": [{"type": "RememberName", "constantID": 4, "enabled": false},
                                                     {"type": "ConstantID", "constantID": 4}]})");
    Storage()->StoreCurrentLevelData();
    EXPECT_THAT(ScriptIDs(*Storage()->GetLevelData()), ElementsAre(1));

    NameData renamed;
    renamed.newName = "Renamed";
    SingleLevelData& level = *Storage()->GetLevelData();
    // Entries are added for all three objects, as storing left out 2 and 4. ID 1 now has two
    // entries, the stored one and this later one, and it is the later one whose name remains after
    // restoring.
    for (const int id : {1, 2, 4})
    {
        renamed.objectID = id;
        level.allScriptData.emplace_back(id, Serializer::SaveScriptData(renamed));
    }
    Storage()->ReturnCurrentLevelData();
    EXPECT_TRUE(Engine::GameObject::Find("Renamed")) << "the active one";
    EXPECT_EQ(Find("Hidden")->Name(), "Hidden");
    EXPECT_EQ(Find("Switched")->Name(), "Switched");
}

TEST_F(ScenesRemembered, RemovingAnIDFromTheCurrentRecordDropsItsScriptAndTransformEntries)
{
    StartWith(R"({"name": "Lamp", "components": [{"type": "RememberTransform", "constantID": 8},
                                                 {"type": "RememberName", "constantID": 8}]},
                 {"name": "Rug", "components": [{"type": "RememberName", "constantID": 9}]})");
    Storage()->StoreCurrentLevelData();
    // Lamp uses the ID 8 for two components, whose data lie in separate lists of the record. Both
    // lists must be searched, and Rug's entry with the ID 9 must stay.
    Storage()->RemoveDataFromCurrentLevelData(8);
    const SingleLevelData& level = *Storage()->GetLevelData();
    EXPECT_TRUE(level.allTransformData.empty());
    EXPECT_THAT(ScriptIDs(level), ElementsAre(9));
}

TEST_F(ScenesRemembered, ObjectsWithoutAnIDAreNamedInAWarningAndTheRestIsStored)
{
    // Placeless has a ConstantID component with the ID 6, but its RememberTransform has none. An
    // ID on a neighbouring component does not stand in for the missing one, so the object is still
    // warned of.
    StartWith(R"({"name": "Nameless", "components": [{"type": "RememberName"}]},
                 {"name": "Placeless", "components": [{"type": "RememberTransform"}, {"type": "ConstantID",
                                                                                      "constantID": 6}]},
                 {"name": "Known", "components": [{"type": "RememberName", "constantID": 5}]})");
    Storage()->StoreCurrentLevelData();
    // The order of the two warnings is left open, since it depends on which components are stored
    // first.
    EXPECT_THAT(Warnings(), testing::UnorderedElementsAre(
                                "GameObject Placeless was not saved because its ConstantID has not been set!",
                                "GameObject Nameless was not saved because its ConstantID has not been set!"));
    EXPECT_THAT(ScriptIDs(*Storage()->GetLevelData()), ElementsAre(5));
}

TEST_F(ScenesRemembered, APreventedPresenceEntryRemovesItsObjectAndAnUnstoredSceneIsLeftAlone)
{
    StartWith(R"({"name": "Ghost", "components": [{"type": "RememberTransform", "constantID": 12,
                                                   "saveScenePresence": true}]})");
    // Nothing has been stored yet. A missing record must not be treated like an empty one, or
    // Ghost, which saves its presence, would be removed for want of an entry.
    Storage()->ReturnCurrentLevelData();
    // Gives a removal time to take effect, so that finding Ghost afterwards means none was asked
    // for.
    RunFrame();
    EXPECT_TRUE(Engine::GameObject::Find("Ghost")) << "no record, nothing done";

    Storage()->StoreCurrentLevelData();
    // The entry still exists and still has Ghost's ID, so the flag alone makes the difference from
    // the case above.
    Storage()->GetLevelData()->allTransformData[0].savePrevented = true;
    Storage()->ReturnCurrentLevelData();
    RunFrame();
    EXPECT_FALSE(Engine::GameObject::Find("Ghost"));
}

TEST_F(ScenesRemembered, PlayerAndPersistentStateTravelOnlyInTheirRecords)
{
    // Hat and Scarf differ in retainInPrefab: Hat goes into the player's record, while Scarf is
    // left out with a warning.
    StartWith(R"({"name": "Hero", "components": [{"type": "Player"}],
                  "children": [{"name": "Hat", "components": [{"type": "RememberName", "constantID": 40,
                                                              "retainInPrefab": true}]},
                               {"name": "Scarf", "components": [{"type": "RememberName", "constantID": 41}]}]})");
    const Ref<GameObject> lantern = AddObject("Lantern");
    lantern->AddComponent<RememberName>([](RememberName& name) {
        name.SetConstantID(42);
        name.retainInPrefab = true;
    });
    // Takes Lantern out of the scene's keeping, so that its state goes into the persistent data
    // under the ID 42 and not into the scene's record.
    Engine::KeepAcrossScenes(lantern);

    PlayerData playerData;
    VaraZirizev::GetPlayer()->SaveData(playerData);
    ASSERT_EQ(playerData.playerScriptData.size(), 1u) << "the player's own save takes its state components";
    EXPECT_EQ(playerData.playerScriptData[0].objectID, 40);
    MainData mainData;
    Storage()->SavePersistentData(mainData);
    ASSERT_EQ(mainData.persistentScriptData.size(), 1u);
    EXPECT_EQ(mainData.persistentScriptData[0].objectID, 42);
    EXPECT_THAT(Warnings(), ElementsAre("Could not save GameObject Scarf because 'Retain in prefab?' is not checked!"));

    Storage()->StoreCurrentLevelData();
    for (const int id : ScriptIDs(*Storage()->GetLevelData()))
        EXPECT_NE(id, 42) << "persistent objects belong to no scene";

    // Both names are changed after saving, so the old ones can only come back from the two
    // records.
    Find("Hero/Hat")->SetName("Cap");
    lantern->SetName("Torch");
    VaraZirizev::GetPlayer()->LoadData(playerData);
    Storage()->LoadPersistentData(mainData);
    // Hat is reached as the player's first child because its name is the very thing being tested.
    // A search by name would fail without telling what the name had become.
    EXPECT_EQ(Find("Hero")->GetTransform()->GetChild(0)->GetGameObject()->Name(), "Hat");
    EXPECT_EQ(lantern->Name(), "Lantern");
}

TEST_F(ScenesRemembered, ASubSceneIsStoredAsItClosesAndRestoredWhenItOpensAgain)
{
    WriteContent("resources/SaveableData/Prefabs/Crate.json", crateTemplate);
    WriteGameScene("Attic", R"({"name": "Chest", "components": [{"type": "RememberName", "constantID": 70}]})");
    StartWith(R"({"name": "Sign", "components": [{"type": "RememberName", "constantID": 71}]})");
    const Ref<SceneChanger> changer = VaraZirizev::GetSceneChanger();
    const int attic = Engine::Scenes::IndexInBuild("Attic");
    ASSERT_TRUE(changer->AddSubScene(attic));
    // AddSubScene only accepts the request. Chest can be found once the frame has run.
    RunFrame();
    Find("Chest")->SetName("Open chest");
    const Ref<Engine::Scene> atticScene = Find("Open chest")->GetScene();
    // Moves the crate into the attic, so that it is stored with that scene, closes with it and
    // comes back in it.
    atticScene->Adopt(SpawnCrate({1, 2, 0})->GetGameObject());
    TakeInfos();

    Storage()->StoreAllOpenLevelData();
    ASSERT_EQ(Storage()->allLevelData.size(), 2u);
    EXPECT_THAT(ScriptIDs(*Storage()->GetLevelData()), ElementsAre(71)) << "the main scene's record holds its own";
    EXPECT_THAT(ScriptIDs(*Storage()->GetLevelData(attic)), ElementsAre(70));

    // Drops the records made by hand above, so the one found after closing must have been written
    // by the closing itself.
    Storage()->ClearAllLevelData();
    ASSERT_TRUE(changer->RemoveScene(attic));
    RunFrames(2);
    ASSERT_TRUE(Storage()->GetLevelData(attic)) << "stored as it closed";
    EXPECT_FALSE(Engine::GameObject::Find("Open chest"));

    // The crate went with its scene, so the one found after reopening is a new copy made from the
    // record.
    EXPECT_TRUE(Named("Crate").empty());

    ASSERT_TRUE(changer->AddSubScene(attic));
    RunFrame();
    EXPECT_TRUE(Engine::GameObject::Find("Open chest"));
    const std::vector<Ref<RememberTransform>> crates = Named("Crate");
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates[0]->GetGameObject()->GetScene(), Find("Open chest")->GetScene()) << "back in the attic";
    EXPECT_THAT(crates[0]->GetTransform()->Position(), IsNear(Vector3(1, 2, 0)));
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(ScenesRemembered, TheScenesOwnVariablesAndTheSettingsReferencesComeBack)
{
    // The scene's file names EastGate as the default start. Each opening sets it back to that, so
    // WestGate can only return through the record.
    StartWith(
        R"({"name": "EastGate", "components": [{"type": "PlayerStart"}, {"type": "ConstantID", "constantID": 80}]},
                 {"name": "WestGate", "components": [{"type": "PlayerStart"}, {"type": "ConstantID", "constantID": 81}]},
                 {"name": "Welcome", "components": [{"type": "Cutscene"}, {"type": "ConstantID", "constantID": 82}]})",
        R"("defaultPlayerStart": "EastGate")");
    // The scene's file would declare the variable; here each opening of the scene is given it.
    const auto declareCoins = [] {
        // Each call makes a new variable with the value 1, so a 6 read after reopening cannot be
        // left over from the earlier object.
        auto coins = std::make_shared<GVar>();
        coins->id = 2;
        coins->type = VariableType::Integer;
        coins->val = 1;
        VaraZirizev::GetLocalVariables()->localVars = {coins};
    };
    declareCoins();
    LocalVariables::SetIntegerValue(2, 6);
    GetSceneSettings()->defaultPlayerStart = Find<PlayerStart>("WestGate");
    GetSceneSettings()->cutsceneOnStart = Find<Cutscene>("Welcome");

    Storage()->StoreCurrentLevelData();
    // Copied so that the checks look at the record as it was now, whatever the scene changes below
    // do to the list. References to objects are held as their constant IDs, here 81 for WestGate
    // and 82 for Welcome.
    const SingleLevelData stored = *Storage()->GetLevelData();
    EXPECT_EQ(stored.playerStart, 81);
    EXPECT_EQ(stored.onStartCutscene, 82);
    EXPECT_EQ(stored.onLoadCutscene, 0);
    Open("Elsewhere");
    Open("Main");
    // The variable has to exist before the record is returned, because restoring fills in a value
    // and is not expected to declare the variable.
    declareCoins();
    Storage()->ReturnCurrentLevelData();

    EXPECT_EQ(LocalVariables::GetIntegerValue(2), 6);
    EXPECT_EQ(GetSceneSettings()->defaultPlayerStart, Find<PlayerStart>("WestGate"));
    EXPECT_EQ(GetSceneSettings()->cutsceneOnStart, Find<Cutscene>("Welcome"));
    EXPECT_FALSE(GetSceneSettings()->cutsceneOnLoad) << "an ID of 0 finds nothing and changes nothing";
}

} // namespace
