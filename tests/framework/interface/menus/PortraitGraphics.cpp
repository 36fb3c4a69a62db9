/*
 * Checks which picture a dialogue portrait graphic shows and which frame of it, as lines start,
 * scroll and stop. The fixture writes two images and a scene with two characters, starts the game
 * with the speech settings a test asks for, and refreshes the graphic by hand. Results are read in
 * two forms: the shown frame as fractions of the texture, and the sprite's rectangle in pixels.
 * The picture is expected to come from the override character if there is one, else from the
 * speaker.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/characters/Char.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"
#include "framework/interface/SpeechManager.h"
#include "framework/interface/menus/MenuGraphic.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

#include <set>

using namespace Ovix;

namespace
{

/// "Ann" has a still portrait; "Hero" a sheet of two frames side by side, four frames a second. A portrait graphic
/// with no menu shows the latest line's speaker.
class PortraitGraphics : public GameTest
{
protected:
    void StartWith(std::string_view speechManager)
    {
        WriteContent("art/ann.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                    R"(<rect width="8" height="8" fill="red"/></svg>)");
        // Twice as wide as the other image, so each of its two frames is 8 by 8 pixels, the size
        // of Ann's whole portrait.
        WriteContent("art/hero.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8">)"
                                     R"(<rect width="16" height="8" fill="blue"/></svg>)");
        // Patched before Start, which is why every test goes through this method and not a fixed
        // SetUp.
        PatchManager("SpeechManager", speechManager);
        WriteGameScene("Main", R"({"name": "Ann", "components": [{"type": "Char",
                "portraitIcon": {"texture": "art/ann.svg"}}]},
            {"name": "Hero", "components": [{"type": "Char", "portraitIcon": {"texture": "art/hero.svg",
                "isAnimated": true, "numFrames": 2, "numCols": 2, "numRows": 1, "animSpeed": 4}}]})");
        Start();
        TakeWarnings(); // the scene has no player
        ann = Find<Char>("Ann");
        hero = Find<Char>("Hero");
        graphic = std::make_shared<MenuGraphic>();
        graphic->Declare();
        graphic->graphicType = Ovix_GraphicType::DialoguePortrait;
    }

    std::shared_ptr<Speech> Say(Ref<Char> speaker, const std::string& text)
    {
        return VaraZirizev::GetDialog()->StartDialog(speaker, text);
    }

    /// The left edges of the frames shown over that many frames of play.
    std::set<float> FramesShownOver(int frames)
    {
        // A set keeps each left edge once, so the result tells which frames appeared but not in
        // what order or how often.
        std::set<float> shown;
        for (int done = 0; done < frames; ++done)
        {
            RunFrame();
            // The frame is chosen during PreDisplay, so it has to be called again after every game
            // frame.
            graphic->PreDisplay(0, 0, false);
            shown.insert(graphic->ShownFrame().x);
        }
        return shown;
    }

    Ref<Char> ann;
    Ref<Char> hero;
    std::shared_ptr<MenuGraphic> graphic;
};

} // namespace

TEST_F(PortraitGraphics, ThePortraitIsTheOverridesElseTheSpeakers)
{
    StartWith("{}");
    graphic->PreDisplay(0, 0, false);
    EXPECT_FALSE(graphic->localTexture) << "no line, no portrait";
    EXPECT_FALSE(graphic->sprite);

    const std::shared_ptr<Speech> line = Say(ann, "Hello there.");
    graphic->PreDisplay(0, 0, false);
    EXPECT_EQ(graphic->localTexture, Engine::Assets::Load<Engine::Texture>("art/ann.svg"));
    EXPECT_EQ(graphic->ShownFrame(), (Rect{0, 0, 1, 1}));
    ASSERT_TRUE(graphic->sprite);
    EXPECT_EQ(graphic->sprite->TextureRect(), (Rect{0, 0, 8, 8}));

    // The override's portrait, a sheet: one frame of it.
    graphic->portraitCharacterOverride = hero;
    graphic->PreDisplay(0, 0, false);
    EXPECT_EQ(graphic->localTexture, Engine::Assets::Load<Engine::Texture>("art/hero.svg"));
    // Half the width of 16 pixels is 8, so the sprite's rectangle is the same as for Ann's
    // portrait. Only the texture and this fraction tell them apart.
    EXPECT_EQ(graphic->ShownFrame(), (Rect{0, 0, 0.5f, 1}));
    EXPECT_EQ(graphic->sprite->TextureRect(), (Rect{0, 0, 8, 8}));

    // Back to the speaker's still portrait, whole.
    graphic->portraitCharacterOverride = {};
    graphic->PreDisplay(0, 0, false);
    // The half-width frame of the sheet must not linger on a portrait that is not animated.
    EXPECT_EQ(graphic->ShownFrame(), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(graphic->sprite->TextureRect(), (Rect{0, 0, 8, 8}));
}

TEST_F(PortraitGraphics, ASheetRunsWhileTheLineScrollsAndRestsOnItsFirstFrameAfter)
{
    StartWith(R"({"scrollSubtitles": true})");
    const std::shared_ptr<Speech> line = Say(hero, "A line long enough to scroll for a good while yet.");
    // At animSpeed 4 a frame of the sheet lasts a quarter of a second, and thirty game frames are
    // enough to see both left edges, 0 and 0.5.
    EXPECT_EQ(FramesShownOver(30), (std::set<float>{0, 0.5f}));
    EXPECT_TRUE(graphic->speechIsAnimating);
    // Fraction and pixels must agree: 0.5 of 16 pixels is 8.
    EXPECT_EQ(graphic->sprite->TextureRect().x, graphic->ShownFrame().x * 16);

    // The line stops scrolling, and from then on only the first frame may show.
    line->StopScrolling();
    EXPECT_EQ(FramesShownOver(30), (std::set<float>{0}));
    EXPECT_FALSE(graphic->speechIsAnimating);
}

TEST_F(PortraitGraphics, AMouthThatLipSyncsToThePortraitShowsItsShape)
{
    StartWith(R"({"lipSyncOutput": "Portrait"})");
    const std::shared_ptr<Speech> line = Say(hero, "Oh.");
    VaraZirizev::GetSpeechManager()->lipSyncMode = LipSyncMode::FromSpeechText;
    // The shape that shows is the next one to be played out.
    LipSyncShape open;
    // The second frame of the sheet, counted from 0, whose left edge is at 0.5.
    open.frame = 1;
    // Far enough ahead that the shape is still waiting to be played out during the three frames
    // below.
    open.timeIndex = 100;
    hero->StartLipSync({open});
    // With scrolling stopped the sheet would rest at 0, so a left edge of 0.5 can only come from
    // the mouth shape.
    line->StopScrolling();
    EXPECT_EQ(FramesShownOver(3), (std::set<float>{0.5f}));
}
