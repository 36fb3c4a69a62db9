/*
 * Plays the sample from the harbour, sets off the crates' interaction, and follows its effects
 * through the achievement manager, the objective popup and the achievements screen. The
 * achievement's state is read before the interaction, after it and again after a restart, which
 * ties the unlock to the interaction and shows that it persists. The popup has to be checked
 * before the long wait that lets it close.
 */
#include "tests/sample/SampleContent.h"
#include "tests/support/PortingTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/actionlists/Interaction.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/services/AchievementManager.h"
#include "porting/ui/AchievementsMenuEntry.h"
#include "porting/ui/OvixMenu.h"
#include "tests/porting/ui/MenuCanvas.h"

#include <gmock/gmock.h>

namespace
{

using SampleAchievements = PortingTest;

using Kestrum::InMenuCanvas;

TEST_F(SampleAchievements, BringingTheTinDownFinishesTheTaskUnlocksOilyHandsForGoodAndTheScreenShowsIt)
{
    // This puts Harbour first in game.json, so it must come before the start.
    CopySampleFromTheHarbour(*this);
    Start();
    ASSERT_TRUE(
        RunUntil([] { return Ovix::VaraZirizev::GetStateHandler()->GetGameState() == Ovix::GameState::Normal; }));
    ASSERT_TRUE(Kestrum::AchievementManager::Initialized());
    EXPECT_FALSE(Kestrum::AchievementManager::GetAchievementState(20));

    Find<Ovix::Interaction>("GrappleCrates")->Interact();
    RunFrames(2);
    EXPECT_TRUE(Kestrum::AchievementManager::GetAchievementState(20));

    // The objective popup tells of the finished task, for its three seconds.
    const std::shared_ptr<Ovix::Menu> popup = Ovix::PlayerMenus::GetMenuWithName("ObjectivePopup");
    // Asserted rather than expected, because the lines below dereference the popup.
    ASSERT_TRUE(popup && popup->RuntimeCanvas());
    // Two frames after the interaction the popup may still be fading, so either state counts as
    // shown.
    EXPECT_TRUE(popup->IsOn() || popup->IsFading());
    EXPECT_EQ(InMenuCanvas(popup, "Objective")->GetComponent<Engine::UiText>()->text, "Find oil for the lamp");
    EXPECT_TRUE(InMenuCanvas(popup, "TaskDone")->ActiveSelf());
    EXPECT_FALSE(InMenuCanvas(popup, "NewTask")->ActiveSelf());
    // Four seconds outlast the popup's three, with one to spare.
    RunFor(4);
    EXPECT_TRUE(popup->IsOff());

    Restart();
    EXPECT_TRUE(Kestrum::AchievementManager::GetAchievementState(20)) << "the unlock outlives the run";
    ASSERT_TRUE(
        RunUntil([] { return Ovix::VaraZirizev::GetStateHandler()->GetGameState() == Ovix::GameState::Normal; }));
    const std::shared_ptr<Ovix::Menu> screen = Kestrum::OvixMenu::Achievements::Instance();
    ASSERT_TRUE(screen) << "the registry knows the screen";
    screen->TurnOn(false);
    RunFrames(2);
    // The cell's number is a position, not an ID: achievement 20 is expected in cell 0.
    const Engine::Ref<Engine::GameObject> first = InMenuCanvas(screen, "AchievementCell_0");
    ASSERT_TRUE(first);
    const Engine::Ref<Kestrum::AchievementsMenuEntry> cell = first->GetComponent<Kestrum::AchievementsMenuEntry>();
    EXPECT_EQ(cell->_titleComponent->text, "Oily hands");
    EXPECT_EQ(cell->_descriptionComponent->text, "Brought the oil tin down from the crates.");
    // Lock hidden and icon shown are checked together, since a cell showing both or neither would
    // be wrong.
    EXPECT_FALSE(cell->_lockImage->Enabled());
    EXPECT_TRUE(cell->_iconImage->Enabled());
    EXPECT_EQ(InMenuCanvas(screen, "PageNumber")->GetComponent<Engine::UiText>()->text, "1/1");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
