#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerCursor.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::DeviceEvent;

namespace
{

constexpr std::string_view redSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
<rect width="16" height="16" fill="#ff0000"/></svg>)";

/// Icons whose IDs differ from their places in the list.
constexpr std::string_view threeIcons = R"("cursorIcons": [{"id": 5, "label": "Look at"}, {"id": 2, "label": "Use"},
    {"id": 9, "label": "", "dontCycle": true}, {"id": 7, "label": "Talk"}])";

class CursorTest : public GameTest
{
protected:
    void StartWithCursor(std::string_view cursorFields, std::string_view settings = R"("movementMethod": "None")")
    {
        WriteContent("art/red.svg", redSquare);
        PatchManager("SettingsManager", "{" + std::string(settings) + "}");
        PatchManager("CursorManager", "{" + std::string(cursorFields) + "}");
        WriteGameScene("Main", R"({"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
                                   "components": [{"type": "Camera", "backgroundColor": "#0000ff"}]})");
        Start();
        TakeWarnings();
        RunFrame();
    }

    Ref<PlayerCursor> Cursor() { return VaraZirizev::GetPlayerCursor(); }

    /// The pointer comes in at the screen's corner and moves there, since its first appearance is no movement.
    void MoveMouse(Vector2 position)
    {
        for (const Vector2& at : {Vector2{1, 1}, position})
        {
            Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = at});
            RunFrame();
        }
    }
};

} // namespace

TEST_F(CursorTest, TheDrawnMainCursorFollowsTheMouse_AlsoOnATouchScreenWhileNoFingerIsDown)
{
    for (const std::string_view settings :
         {R"("movementMethod": "None")", R"("movementMethod": "None", "inputMethod": "TouchScreen")"})
    {
        StartWithCursor(R"("allowMainCursor": true,
            "pointerIcon": {"texture": "art/red.svg", "size": 0.02, "clickOffset": [-0.5, 0]})",
                        settings);
        MoveMouse({300, 200});
        // The capture counts rows from the top; the pointer from the bottom.
        const Engine::CapturedImage frame = Engine::Capture::Frame();
        EXPECT_GT(frame.At(310, 520).r, 0.9f) << settings << ": the icon's left edge is on the pointer";
        EXPECT_GT(frame.At(296, 520).b, 0.9f) << settings;
        EXPECT_GT(frame.At(330, 520).b, 0.9f) << settings << ": an icon 2 % of the width across";
        EXPECT_FALSE(Device().IsCursorVisible()) << settings << ": the device's arrow is hidden under it";
        Stop();
    }
}
