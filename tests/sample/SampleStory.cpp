#include "tests/support/PortingTest.h"

#include "tests/sample/SampleContent.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/ObjectiveState.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/Speech.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"
#include "porting/services/AchievementManager.h"

#include <gmock/gmock.h>

namespace
{

using Ovix::GameState;

using Item = SampleItem;

enum Task
{
    FindOil = 1,
    ReadyTheLamp = 2,
    BuyMatches = 3,
    LightTheLamp = 4,
};
constexpr int keeperOfTheLight = 21;
constexpr int chapterTwoSave = 11;
constexpr int chapterThreeSave = 12;

/// The sample's story, step by step through its own lists: each step is the list that a tap, a drop or a choice
/// runs, so that the puzzles' logic, the chapter saves and the ending are held apart from the input that reaches them.
class SampleStory : public PortingTest
{
public:
    static GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::string SceneName() { return Engine::Scenes::Active()->Name(); }
    static int Carried(Item item) { return Ovix::VaraZirizev::GetRuntimeInventory()->GetCount(item); }

    /// The state of a task: 0 while it is open, 1 once done; -1 before it is given.
    static int TaskState(Task task)
    {
        const std::shared_ptr<Ovix::ObjectiveState> state =
            Ovix::VaraZirizev::GetRuntimeObjectives()->GetObjectiveState(task);
        return state ? state->ID : -1;
    }

    static std::string LastLine()
    {
        const std::shared_ptr<Ovix::Speech> line = Ovix::VaraZirizev::GetDialog()->GetLatestSpeech();
        return line ? line->FullText() : std::string();
    }

    /// Runs the list on the object at `path` of the scene in play, and waits for play to come back.
    void Run(std::string_view path)
    {
        const Engine::Ref<Ovix::ActionList> list = Find<Ovix::ActionList>(path);
        ASSERT_TRUE(list) << path;
        list->Interact();
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; })) << path;
        RunFrames(2);
    }

    /// Runs the list at `path`, which changes the scene to `scene`, and waits for play there.
    void RunTo(std::string_view path, std::string_view scene)
    {
        const Engine::Ref<Ovix::ActionList> list = Find<Ovix::ActionList>(path);
        ASSERT_TRUE(list) << path;
        list->Interact();
        ASSERT_TRUE(RunUntil([&] { return SceneName() == scene && State() == GameState::Normal; })) << path;
        RunFrames(3);
    }

    /// Runs the list at `path`, which has the sailor or someone else say `line`, and waits for play to come back.
    void RunSaying(std::string_view path, std::string_view line)
    {
        const Engine::Ref<Ovix::ActionList> list = Find<Ovix::ActionList>(path);
        ASSERT_TRUE(list) << path;
        list->Interact();
        EXPECT_TRUE(RunUntil([&] { return LastLine() == line; })) << path << " says \"" << line << "\"";
        ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; })) << path;
        RunFrames(2);
    }

    bool Drawn(std::string_view name) { return Find<Engine::Renderer>(name)->Enabled(); }
};

TEST_F(SampleStory, OilAWickAndAMatchLightTheGreatLamp_EachChapterIsSaved_AndTheNightEndsAtTheTitle)
{
    CopySampleFromTheHarbour(*this);
    Start();
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; })) << "dusk over the harbour";

    // Chapter one. The door stays bolted to a sailor without oil, and the knock sets the task.
    Run("UseDoor");
    EXPECT_EQ(SceneName(), "Harbour");
    EXPECT_EQ(TaskState(FindOil), 0);
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(Grapple);
    Run("GrappleCrates");
    EXPECT_EQ(Carried(OilTin), 1);
    EXPECT_EQ(TaskState(FindOil), 1);
    RunTo("UseDoor", "Lighthouse");

    // Chapter two begins with its save, the first time only.
    ASSERT_TRUE(RunUntil([] { return Ovix::SaveSystem::DoesSaveExist(chapterTwoSave); }, 2));
    Run("LampTalk/FindOil");
    EXPECT_EQ(TaskState(ReadyTheLamp), 0);
    EXPECT_EQ(TaskState(BuyMatches), 0);
    Run("EmptyChest");
    EXPECT_EQ(Carried(Wick), 1);
    EXPECT_EQ(Carried(Coin), 3);

    // The stairs turn back a sailor without the lamp and a match.
    RunSaying("ClimbStairs", "Not yet. Up there I'll need the spare lamp ready to burn, and a match to light it.");
    EXPECT_EQ(SceneName(), "Lighthouse");

    // Made from the oil and the wick (as the crafting panel makes it), the spare lamp finishes its task.
    Ovix::VaraZirizev::GetRuntimeInventory()->Remove(OilTin);
    Ovix::VaraZirizev::GetRuntimeInventory()->Remove(Wick);
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(OilLamp);
    Ovix::AdvGame::RunActionListAsset(Engine::Assets::Load<Ovix::ActionListAsset>("resources/lists/LampMade.json"));
    ASSERT_TRUE(RunUntil([] { return TaskState(ReadyTheLamp) == 1; }, 2));

    // At the boathouse one coin buys one box, and Mara sells no second.
    RunTo("UseDoor", "Harbour");
    RunTo("UseSignpost", "Boathouse");
    Run("MaraTalk/BuyMatches");
    EXPECT_EQ(Carried(Matches), 1);
    EXPECT_EQ(Carried(Coin), 2);
    EXPECT_EQ(TaskState(BuyMatches), 1);
    RunSaying("CoinForMara", "I've sold you a box already. Go and light that lamp.");
    EXPECT_EQ(Carried(Matches), 1);
    EXPECT_EQ(Carried(Coin), 2) << "no coin goes for nothing";

    // Back through the harbour, the door opens at once now, and the stairs lead up.
    RunTo("UseDoor", "Harbour");
    RunTo("UseDoor", "Lighthouse");
    RunTo("ClimbStairs", "LampRoom");

    // Chapter three begins with its save, from which a fresh run takes the story up again.
    ASSERT_TRUE(Ovix::SaveSystem::DoesSaveExist(chapterThreeSave));
    Restart();
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; }));
    EXPECT_EQ(Carried(OilLamp), 0);
    Ovix::AdvGame::RunActionListAsset(Engine::Assets::Load<Ovix::ActionListAsset>("resources/lists/Chapter3.json"));
    ASSERT_TRUE(RunUntil([] { return SceneName() == "LampRoom" && State() == GameState::Normal; }));
    RunFrames(3);
    EXPECT_EQ(Carried(OilLamp), 1);
    EXPECT_EQ(Carried(Matches), 1);
    EXPECT_EQ(TaskState(LightTheLamp), 0);
    EXPECT_FALSE(Drawn("Burner"));
    EXPECT_FALSE(Drawn("Flame"));
    EXPECT_FALSE(Find<Engine::Light2D>("LampLight")->IsActiveAndEnabled()) << "the room lies in moonlight";

    // Out of order, nothing is spent: no flame without the lamp in the lens, no turning without a flame.
    Run("StrikeMatch");
    EXPECT_EQ(Carried(Matches), 1);
    Run("WindClockwork");
    EXPECT_EQ(SceneName(), "LampRoom");
    EXPECT_FALSE(Drawn("Beam"));

    Run("PutLampIn");
    EXPECT_TRUE(Drawn("Burner"));
    EXPECT_EQ(Carried(OilLamp), 0);
    Run("StrikeMatch");
    EXPECT_TRUE(Drawn("Flame"));
    EXPECT_TRUE(Find<Engine::Light2D>("LampLight")->IsActiveAndEnabled()) << "the flame lights the room";
    EXPECT_EQ(Carried(Matches), 0);

    // The clockwork turns the lens, the night passes, and the game goes back to its title.
    EXPECT_FALSE(Kestrum::AchievementManager::GetAchievementState(keeperOfTheLight));
    Find<Ovix::ActionList>("WindClockwork")->Interact();
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "MainMenu"; }, 90)) << "the ending plays out";
    EXPECT_TRUE(Kestrum::AchievementManager::GetAchievementState(keeperOfTheLight));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleStory, InFrenchTheSailorSpeaksFrenchInAFrenchVoice_AndTheHotspotsAndTheHarbourAreNamedInFrench)
{
    CopySampleFromTheHarbour(*this);
    Start();
    constexpr int french = 2;
    Ovix::Options::SetLanguage(french);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; }));

    Find<Ovix::ActionList>("UseLighthouse")->Interact();
    ASSERT_TRUE(RunUntil([] { return Ovix::VaraZirizev::GetDialog()->IsAnySpeechPlaying(); }, 2));
    const std::shared_ptr<Ovix::Speech> line = Ovix::VaraZirizev::GetDialog()->GetLatestSpeech();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->FullText(), "La lampe est éteinte. Personne ne verra les récifs cette nuit.");
    EXPECT_EQ(line->GetSpeaker(french), "Le marin");
    ASSERT_TRUE(line->hasAudio) << "the line is voiced";
    ASSERT_TRUE(line->audioSource && line->audioSource->Clip());
    EXPECT_EQ(line->audioSource->Clip(), Engine::Resources::Load<Engine::AudioClip>("Speech/Français/Sailor201"));
    EXPECT_EQ(Find<Ovix::Hotspot>("Door")->GetName(french), "Porte");
    EXPECT_EQ(Find<Engine::TextMesh>("Title")->text, "Port d'Ovix") << "the harbour's name drawn over the bay";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleStory, ANewGameFromTheTitleOpensAtSeaAndBringsThePauseButtonAndTheInventoryBarBackInTheHarbour)
{
    CopyContent("sample");
    PatchContent("game.json", R"({"scenes": ["MainMenu", "Harbour", "Lighthouse", "Intro", "Boathouse", "LampRoom"]})");
    Start();
    ASSERT_TRUE(RunUntil([] { return Ovix::PlayerMenus::GetMenuWithName("Title")->IsOn(); }));
    Ovix::AdvGame::RunActionListAsset(Engine::Assets::Load<Ovix::ActionListAsset>("resources/lists/Chapter1.json"));
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Intro"; }, 3)) << "the first chapter opens at sea";
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Harbour" && State() == GameState::Normal; }, 90));
    RunFrames(3);
    for (const char* menu : {"PauseButton", "Inventory"})
    {
        EXPECT_FALSE(Ovix::PlayerMenus::GetMenuWithName(menu)->isLocked) << menu;
        EXPECT_TRUE(Ovix::PlayerMenus::GetMenuWithName(menu)->IsOn()) << menu;
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
