/*
 * Starts a line of dialog for two characters with a hotspot each and checks the speaker: a
 * hotspot's name replaces the object's name, so Guard speaks as "Old guard", while Cook, whose
 * hotspot is unnamed, stays "Cook".
 */
#include "framework/characters/Char.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"
#include "tests/framework/gameplay/HotspotGame.h"

using namespace Ovix;

TEST_F(HotspotGame, ASpeakerWithANamedHotspotSpeaksUnderThatName)
{
    StartWith(R"({"name": "Guard", "components": [{"type": "Char"}, {"type": "Hotspot", "hotspotName": "Old guard"}]},
                 {"name": "Cook", "components": [{"type": "Char"}, {"type": "Hotspot"}]})");
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    EXPECT_EQ(dialog->StartDialog(Find<Char>("Guard"), "Halt.")->GetSpeaker(), "Old guard");
    EXPECT_EQ(dialog->StartDialog(Find<Char>("Cook"), "Soup?")->GetSpeaker(), "Cook") << "a hotspot without a name";
}
