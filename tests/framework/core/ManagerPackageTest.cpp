/*
 * Loads manager packages from JSON, assigns them and checks the logged count together with the
 * shared references. The packages hold none, one, three and all of the managers, and only the last
 * reports itself as fully assigned.
 */
#include "framework/core/ManagerPackage.h"
#include "engine/assets/Assets.h"
#include "framework/core/References.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/MenuManager.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::StartsWith;

TEST_F(GameTest, AManagerPackageCopiesTheManagersItHoldsAndCountsThem)
{
    WriteContent("packages/Empty.json", R"({"type": "ManagerPackage"})");
    WriteContent("packages/One.json", R"({"type": "ManagerPackage", "menuManager": "other/MenuManager.json"})");
    WriteContent("packages/Three.json", R"({"type": "ManagerPackage", "sceneManager": "managers/SceneManager.json",
                   "speechManager": "managers/SpeechManager.json", "cursorManager": "managers/CursorManager.json"})");
    WriteContent("other/MenuManager.json", R"({"type": "MenuManager"})");
    std::string all = R"({"type": "ManagerPackage")";
    // The full package is built from the managers table, so an entry added there is covered here
    // without editing the JSON.
    for (const auto& [type, field] : managers)
        all += ", \"" + std::string(field) + "\": \"managers/" + std::string(type) + ".json\"";
    WriteContent("packages/All.json", all + "}");
    Start();
    // Messages logged by the start are dropped, so each package below must account for exactly
    // one.
    TakeInfos();

    struct Case
    {
        const char* package;
        const char* message;
    };
    for (const Case& test : {Case{"Empty", "Empty No Mangers assigned."}, Case{"One", "One - (1) Manager assigned."},
                             Case{"Three", "Three - (3) Managers assigned."}})
    {
        const Ref<ManagerPackage> package =
            Engine::Assets::Load<ManagerPackage>("packages/" + std::string(test.package) + ".json");
        ASSERT_TRUE(package);
        EXPECT_FALSE(package->IsFullyAssigned());
        package->AssignManagers();
        EXPECT_THAT(TakeInfos(), testing::ElementsAre(StartsWith(test.message)));
    }
    // Only the package One names a menu manager. Three is assigned after it, so this also shows
    // that a manager a package leaves out keeps its earlier reference.
    EXPECT_EQ(VaraZirizev::GetReferences()->menuManager->SourcePath(), "other/MenuManager.json");
    EXPECT_TRUE(Engine::Assets::Load<ManagerPackage>("packages/All.json")->IsFullyAssigned());
}
