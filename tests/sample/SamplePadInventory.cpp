#include "tests/sample/SampleContent.h"
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"

#include <gmock/gmock.h>

namespace
{

/// The sample's inventory bar from the quay, with a pad plugged in and pulled out again.
class SamplePadInventory : public PortingTest
{
protected:
    void SetUp() override
    {
        CopySampleFromTheHarbour(*this);
        Start();
        ASSERT_TRUE(RunUntil([] { return State() == Ovix::GameState::Normal; })) << "the dusk cutscene ends";
        Ovix::VaraZirizev::GetRuntimeInventory()->Add(1);
        Ovix::VaraZirizev::GetRuntimeInventory()->Add(2);
        RunFor(0.5f);
    }

    static Ovix::GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::shared_ptr<Ovix::Menu> Bar() { return Ovix::PlayerMenus::GetMenuWithName("Inventory"); }
    static std::string Selected()
    {
        const Engine::Ref<Engine::EventSystem> events = Ovix::VaraZirizev::GetPlayerMenus()->EventSystem();
        const Engine::Ref<Engine::GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
        return selected ? selected->Name() : "none";
    }

    void Press(Engine::PadButton button)
    {
        for (const bool down : {true, false})
        {
            Device().SetVirtualPadButton(pad, button, down);
            RunFrame();
        }
    }

    int pad = -1;
};

TEST_F(SamplePadInventory, ThePadsToggleOpensAndClosesTheBarForGood_AndATouchPlayerGetsItBack)
{
    EXPECT_TRUE(Bar()->IsOn()) << "the bar shows during play on a touch screen, the narrator's line heard";

    pad = Device().AttachVirtualPad();
    RunFor(0.5f);
    ASSERT_EQ(Ovix::VaraZirizev::GetSettingsManager()->inputMethod, Ovix::InputMethod::KeyboardOrController);
    EXPECT_TRUE(Bar()->IsOn()) << "plugging a pad in takes nothing away";

    Press(Engine::PadButton::North);
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOff()) << "the toggle closes the bar, and it stays closed";

    Press(Engine::PadButton::North);
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOn()) << "and opens it again";
    EXPECT_EQ(Selected(), "Slot1") << "on the first item";
    Press(Engine::PadButton::DPadRight);
    EXPECT_EQ(Selected(), "Slot2");
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOn()) << "it stays open while the pad steps through it";

    Press(Engine::PadButton::North);
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOff());

    Device().DetachVirtualPad(pad);
    RunFor(1);
    ASSERT_EQ(Ovix::VaraZirizev::GetSettingsManager()->inputMethod, Ovix::InputMethod::TouchScreen);
    EXPECT_TRUE(Bar()->IsOn()) << "back on the touch screen, the bar shows during play again";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
