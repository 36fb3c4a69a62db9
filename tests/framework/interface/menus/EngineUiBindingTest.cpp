/*
 * Checks how menu elements drive user interface objects that live in the scene, and how screen
 * settings shape what they draw. Most tests build a small canvas from JSON, link a slot or label
 * to it by matching ConstantID numbers, change the element and then read the scene component. The
 * rest call menu, screen and sizing code directly. Scene objects and settings that a link or
 * layout depends on are set up first, usually with a frame run in between, and warnings, infos and
 * events are checked where there is no component to read.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/characters/NPC.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/MenuSystem.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/Speech.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/interface/menus/MenuLabel.h"
#include "framework/interface/menus/MenuLink.h"
#include "framework/interface/menus/MousewheelScrollingUI.h"
#include "framework/interface/menus/UISlot.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace Ovix
{

/// An element that counts the shifts asked of it.
class ShiftCounter final : public MenuElement
{
public:
    // Kept in the order asked for, without the amount, so a test can compare both the number and
    // the direction of the shifts.
    std::vector<Ovix_ShiftInventory> shifts;

    std::shared_ptr<MenuElement> DuplicateSelf(bool, bool) override { return DuplicateAs<ShiftCounter>(); }
    void Shift(Ovix_ShiftInventory shiftType, int) override { shifts.push_back(shiftType); }

    static void Describe(TypeBuilder<ShiftCounter>& type) { type.Base<MenuElement>(); }
};
// Registers the type under the engine's type system, which is why it sits in the named namespace
// and not in the unnamed one below.
ENGINE_REGISTER(ShiftCounter);

} // namespace Ovix

namespace
{

// Holds one slot linked to a button with a picture and a text. The scene is built by StartGame and
// not by SetUp, so a test has to call it before touching canvas or slot.
class EngineUiBindingTest : public GameTest
{
public:
    void StartGame()
    {
        Start();
        RunFrame();
        // The ConstantID on the button is the only handle the slot gets; picture and label are
        // found from the button's children.
        canvas = AddJson(R"({"name": "Slots", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "Slot", "components": [{"type": "RectTransform"}, {"type": "Button"},
                             {"type": "ConstantID", "constantID": 31}],
                          "children": [{"name": "Picture", "components": [{"type": "RectTransform"},
                                                                          {"type": "Image"}]},
                                       {"name": "Label", "components": [{"type": "RectTransform"},
                                                                        {"type": "UiText"}]}]}]})")
                     ->GetComponent<Engine::Canvas>();
        RunFrame();
        // Must equal the constantID in the JSON, and must be set before linking, which searches
        // the canvas for it.
        slot.uiButtonID = 31;
        slot.LinkUIElements(canvas, LinkUIGraphic::ImageComponent);
    }

    Ref<Engine::Canvas> canvas;
    UISlot slot;
};

TEST_F(EngineUiBindingTest, ASlotFindsItsButtonTextAndPictureAndMakesOneSpriteForATexture)
{
    StartGame();
    ASSERT_TRUE(slot.uiButton);
    ASSERT_TRUE(slot.uiImage);
    ASSERT_TRUE(slot.uiText);
    const Ref<Engine::Texture> texture = Engine::Assets::Create<Engine::Texture>(8, 4);
    slot.SetImage(texture);
    const Ref<Engine::Sprite> first = slot.uiImage->sprite;
    // Setting the same texture again must reuse the sprite already made, or an element that sets
    // its picture each frame would keep making new ones.
    slot.SetImage(texture);
    EXPECT_EQ(slot.uiImage->sprite, first);
    ASSERT_TRUE(first);
    // The texture is 8 by 4, so a width of 8 shows that the sprite spans it from side to side.
    EXPECT_EQ(first->TextureRect().width, 8);

    slot.SetText("Key");
    EXPECT_EQ(slot.uiText->text, "Key");
}

TEST_F(EngineUiBindingTest, ASubtitleInTheSpeakersColourColoursItsTextAndGivesItBackItsOwnAfterTheLine)
{
    StartGame();
    const Ref<Char> sailor = Add<NPC>("Sailor");
    sailor->speechColor = Color::red;
    const auto menu = std::make_shared<Menu>();
    const auto label = std::make_shared<MenuLabel>();
    label->labelType = Ovix_LabelType::DialogueLine;
    label->useCharacterColour = true;
    // Matches the ConstantID on the "Line" object below, whose own colour is #00ff00, the green
    // expected at the end.
    label->linkedUiID = 41;
    label->Initialise(menu);
    const Ref<Engine::Canvas> subtitles =
        AddJson(R"({"name": "Subtitles", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "Line", "components": [{"type": "RectTransform"},
                             {"type": "UiText", "color": "#00ff00"}, {"type": "ConstantID", "constantID": 41}]}]})")
            ->GetComponent<Engine::Canvas>();
    RunFrame();
    // Links the text while it still has its own colour, before a speech can tint it.
    label->LoadEngineUI(menu, subtitles);
    const Ref<Engine::UiText> text = label->uiText;
    ASSERT_TRUE(text);

    const std::shared_ptr<Speech> line = VaraZirizev::GetDialog()->StartDialog(sailor, "Ahoy there.", true);
    label->SetSpeech(line);
    // Colours are applied in PreDisplay, so it has to run again after each change for the text to
    // follow.
    label->PreDisplay(0, 0, false);
    EXPECT_EQ(text->color, Color::red);

    // Ends the line, and the frames after it let the dialogue settle. The next PreDisplay must
    // then restore green instead of leaving the sailor's red on the text.
    VaraZirizev::GetDialog()->KillDialog(line);
    RunFrames(2);
    label->PreDisplay(0, 0, false);
    EXPECT_EQ(text->color, Color::green);
}

TEST_F(EngineUiBindingTest, ClearingHidesContentOnlyOfAShownSlotAndShowingLeavesItToTheElement)
{
    StartGame();
    slot.SetText("Key");
    // Showing with ClearContent puts nothing back and wipes nothing: filling in the text is the
    // element's own task.
    slot.ShowUIElement(UIHideStyle::ClearContent);
    EXPECT_EQ(slot.uiText->text, "Key");

    // With the button's object inactive the slot is not on show, so hiding it again must leave the
    // text alone.
    slot.uiButton->GetGameObject()->SetActive(false);
    slot.HideUIElement(UIHideStyle::ClearContent);
    EXPECT_EQ(slot.uiText->text, "Key");

    slot.uiButton->GetGameObject()->SetActive(true);
    slot.HideUIElement(UIHideStyle::ClearContent);
    EXPECT_EQ(slot.uiText->text, "");
    // DisableObject switches the button's whole object off and on, while ClearContent above left
    // it active and emptied the text.
    slot.HideUIElement(UIHideStyle::DisableObject);
    EXPECT_FALSE(slot.uiButton->GetGameObject()->ActiveSelf());
    slot.ShowUIElement(UIHideStyle::DisableObject);
    EXPECT_TRUE(slot.uiButton->GetGameObject()->ActiveSelf());
}

TEST_F(EngineUiBindingTest, ASlotLinksOnAHiddenCanvasToo)
{
    StartGame();
    canvas->GetGameObject()->SetActive(false);
    // A fresh slot, because the member was linked while the canvas was active and its links would
    // prove nothing here.
    UISlot hidden;
    hidden.uiButtonID = 31;
    hidden.LinkUIElements(canvas, LinkUIGraphic::ImageComponent);
    EXPECT_TRUE(hidden.uiButton);
    EXPECT_TRUE(hidden.uiImage);
    EXPECT_TRUE(hidden.uiText);
}

TEST_F(EngineUiBindingTest, ATargetGraphicThatIsNoImageIsNamedAndLeftUnlinked)
{
    StartGame();
    // StartGame has already linked an image. Linking again by target graphic, which is now a text,
    // must drop that image and not keep the old one.
    slot.uiButton->targetGraphic = slot.uiText;
    slot.LinkUIElements(canvas, LinkUIGraphic::ButtonTargetGraphic);
    EXPECT_FALSE(slot.uiImage);
    // The message gives both the object's name and its component type, so the offending object can
    // be found in the scene.
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("Cannot assign UI Image for Slot's target graphic as "
                                                                 "Label (UiText) is not an Image component.")));
}

TEST_F(EngineUiBindingTest, OneTurnOfTheWheelShiftsOnceHoweverLongItLasts)
{
    StartGame();
    const auto element = std::make_shared<ShiftCounter>();
    const Ref<MousewheelScrollingUI> wheel = Add<MousewheelScrollingUI>("Wheel");
    wheel->element = element;
    // One wheel event and one frame per step, so a turn of five frames is a wheel that reports
    // movement five frames running.
    const auto turn = [&](float amount, int frames) {
        for (int frame = 0; frame < frames; ++frame)
        {
            Device().Inject({.kind = Engine::DeviceEvent::Kind::Wheel, .delta = {0, amount}});
            RunFrame();
        }
    };
    // One frame with no wheel input, so the component starts from rest.
    RunFrame();
    turn(1, 5);
    EXPECT_EQ(element->shifts, (std::vector<Ovix_ShiftInventory>{Ovix_ShiftInventory::ShiftPrevious}));
    // A value at the threshold counts as rest, which lets the next turn shift.
    turn(wheel->inputThreshold, 1);
    // After the rest, three frames of -1 give a single ShiftNext. The +1 that follows comes with
    // no rest between, so even a change of direction adds no shift and the list stays at two.
    turn(-1, 3);
    turn(1, 1);
    EXPECT_EQ(element->shifts,
              (std::vector<Ovix_ShiftInventory>{Ovix_ShiftInventory::ShiftPrevious, Ovix_ShiftInventory::ShiftNext}));
}

TEST_F(EngineUiBindingTest, ThePauseMenuShowsItsSaveButtonOnlyWhileSavingIsAllowed)
{
    StartGame();
    // Built by hand and not added to the menu manager, so OnMenuEnable is called directly with it.
    const auto pause = std::make_shared<Menu>();
    pause->title = "Pause";
    const auto save = std::make_shared<MenuButton>();
    save->title = "SaveButton";
    pause->elements.push_back(save);
    VaraZirizev::GetPlayerMenus()->lockSave = true;
    MenuSystem::OnMenuEnable(pause);
    EXPECT_FALSE(save->IsVisible());
    VaraZirizev::GetPlayerMenus()->lockSave = false;
    // Enabled a second time because the lock has changed; visibility is read only after an enable.
    MenuSystem::OnMenuEnable(pause);
    EXPECT_TRUE(save->IsVisible());
}

TEST_F(EngineUiBindingTest, UpgradingChoosesKeyboardControlOnceFromTheInputMethod)
{
    StartGame();
    const Ref<MenuManager> manager = VaraZirizev::GetMenuManager();
    // The flag guards the upgrade, so it is cleared to let the first call do its work.
    manager->hasUpgraded = false;
    GetSettings()->inputMethod = InputMethod::TouchScreen;
    manager->Upgrade();
    EXPECT_FALSE(manager->keyboardControlWhenPaused);
    EXPECT_FALSE(manager->keyboardControlWhenDialogOptions);
    GetSettings()->inputMethod = InputMethod::KeyboardOrController;
    // The first call set hasUpgraded again, so this one must change nothing, though the input
    // method would now call for keyboard control.
    manager->Upgrade();
    EXPECT_FALSE(manager->keyboardControlWhenPaused);
    EXPECT_TRUE(manager->hasUpgraded);
}

TEST_F(EngineUiBindingTest, TheSafeAreaIsTheWholeScreenUnlessTheSettingsRelyOnIt)
{
    StartGame();
    Device().Resize({2400, 1080});
    // Leaves 80 pixels out on either side: 80 + 2240 + 80 = 2400.
    Device().SetSafeArea({80, 0, 2240, 1080});
    RunFrame();
    GetSettings()->relyOnSafeArea = false;
    EXPECT_EQ(OvixScreen::SafeArea(), (Engine::Rect{0, 0, 2400, 1080}));
    GetSettings()->relyOnSafeArea = true;
    EXPECT_EQ(OvixScreen::SafeArea(), (Engine::Rect{80, 0, 2240, 1080}));
    // Width and height stay those of the full screen even while the safe area is in use, so code
    // that needs the inset must ask for SafeArea.
    EXPECT_EQ(OvixScreen::Width(), 2400);
    EXPECT_EQ(OvixScreen::Height(), 1080);
}

} // namespace

namespace
{

// A one-button menu whose button is not clickable, so a click that still gets through comes from
// the link.
class MenuLinkTest : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Hud",
            "elements": [{"type": "MenuButton", "ID": 0, "title": "Map", "label": "Map", "isClickable": false,
                          "buttonClickType": "CustomScript"}]}]})");
        Start();
        RunFrames(2);
    }
};

TEST_F(MenuLinkTest, ALinkMirrorsTheLabelAndClicksAnElementThatIsNotClickableAfterSayingSo)
{
    const Ref<GameObject> sign = AddJson(R"({"name": "Sign", "components": [{"type": "TextMesh"},
        {"type": "MenuLink", "menuName": "Hud", "elementName": "Map", "setTextLabels": true}]})");
    // Gives the link time to find its element by menu and element name and to copy the label to
    // the TextMesh beside it.
    RunFrames(3);
    const Ref<MenuLink> link = sign->GetComponent<MenuLink>();
    ASSERT_TRUE(link->element);
    EXPECT_EQ(sign->GetComponent<Engine::TextMesh>()->text, "Map");

    int clicks = 0;
    // Holds clicks by reference, so it is declared after the counter and goes away before it.
    const Subscription counting = EventManager::OnMenuElementClick.Subscribe(
        [&](std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int) { ++clicks; });
    // The element's isClickable is false, yet the click event is still raised once; the only sign
    // of the setting is a logged info.
    link->Interact();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::HasSubstr("Cannot click on Map")));
}

TEST_F(MenuLinkTest, AnAutomaticSizeFitsShortTextAndWrapsLongTextAtItsWidthLimit)
{
    const auto label = std::make_shared<MenuLabel>();
    label->maxAutoWidthFactor = 0.25f;
    // The factor applies to the safe area's width, not the screen's, so the limit is computed the
    // same way here.
    const float limit = OvixScreen::SafeArea().width * 0.25f;

    label->AutoSize("Map", {});
    const Engine::Vector2 shortSize = label->GetSize();
    // The size carries 2 pixels beyond the text, as the wrapped case below shows, so more than 2
    // means the text itself was measured.
    EXPECT_GT(shortSize.x, 2);
    EXPECT_LT(shortSize.x, limit);

    // Three long words with spaces between them give the wrapping places to break.
    label->AutoSize(std::string(40, 'w') + " " + std::string(40, 'w') + " " + std::string(40, 'w'), {});
    const Engine::Vector2 longSize = label->GetSize();
    EXPECT_FLOAT_EQ(longSize.x, limit + 2);
    // More than one and a half times the height of the short text means at least one extra line.
    EXPECT_GT(longSize.y, shortSize.y * 1.5f);
}

} // namespace

namespace
{

class PlayableAreaCanvasTest : public GameTest
{
};

TEST_F(PlayableAreaCanvasTest, APillarBoxedViewNarrowsTheCanvasToThePlayableArea)
{
    // Aspect ratio and screen size are both set before Start, so the game begins with the narrowed
    // view.
    PatchManager("SettingsManager", R"({"forceAspectRatio": true, "wantedAspectRatio": 1.5})");
    Device().Resize({1280, 720});
    Start();
    RunFrame();
    const Ref<GameObject> canvas = AddJson(R"({"name": "Hud", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [800, 600]},
        {"type": "AutoCorrectUIDimensions", "transformToControl": "Panel", "minAnchorPoint": [0, 0],
         "maxAnchorPoint": [1, 1]}],
        "children": [{"name": "Panel", "components": [{"type": "RectTransform"}]}]})");
    RunFrames(2);

    // 720 pixels high at 3:2 leave 1080 of the 1280 pixels, centred.
    const float playable = 1080.f / 1280.f;
    const Ref<Engine::RectTransform> panel = Find<Engine::RectTransform>("Panel");
    // 1080 / 1280 is 0.84375, so the bars take 0.078125 of the width on each side and the panel's
    // anchors run from 0.078125 to 0.921875.
    EXPECT_NEAR(panel->anchorMin.x, (1 - playable) / 2, 1e-4f);
    EXPECT_NEAR(panel->anchorMax.x, 1 - (1 - playable) / 2, 1e-4f);
    EXPECT_NEAR(panel->anchorMin.y, 0, 1e-4f);
    EXPECT_NEAR(panel->anchorMax.y, 1, 1e-4f);
    const Engine::Vector2 reference = canvas->GetComponent<Engine::CanvasScaler>()->referenceResolution;
    // The reference width grows by the inverse of that share, 800 / 0.84375 or about 948, while
    // the height stays 600 because the bars are only at the sides.
    EXPECT_NEAR(reference.x, 800 / playable, 0.01f);
    EXPECT_NEAR(reference.y, 600, 0.01f);
}

} // namespace

namespace
{

class SlotListTest : public GameTest
{
};

TEST_F(SlotListTest, AListShowsTheSlotsItFillsAndAHiddenListLeavesThemAsTheyAre)
{
    Start();
    RunFrame();
    const Ref<Engine::Canvas> canvas = AddJson(R"({"name": "List", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}], "children": [
        {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Button"}, {"type": "ConstantID", "constantID": 1}]},
        {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Button"}, {"type": "ConstantID", "constantID": 2}]},
        {"name": "C", "components": [{"type": "RectTransform"}, {"type": "Button"}, {"type": "ConstantID", "constantID": 3}]}]})")
                                           ->GetComponent<Engine::Canvas>();
    std::vector<std::shared_ptr<UISlot>> slots;
    // Ids 1 to 3 match the buttons A, B and C, so a slot's place in the vector is its place in the
    // list.
    for (int id = 1; id <= 3; ++id)
    {
        slots.push_back(std::make_shared<UISlot>());
        slots.back()->uiButtonID = id;
        slots.back()->LinkUIElements(canvas, LinkUIGraphic::ImageComponent);
    }
    // Reads the live state of the objects at each call, so the same lambda serves before and after
    // each change.
    const auto active = [&] {
        std::vector<bool> states;
        states.reserve(slots.size());
        for (const auto& slot : slots)
            states.push_back(slot->uiButton->GetGameObject()->ActiveSelf());
        return states;
    };
    // Any concrete element would do: the method under test is called on it as a menu element, and
    // no shifts are counted.
    const auto list = std::make_shared<ShiftCounter>();
    list->LimitUISlotVisibility(slots, 2, UIHideStyle::DisableObject);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false}));

    list->SetVisible(false);
    // The limit of 3 would turn C on if the list were visible. It is hidden, so C stays off and
    // the first two stay on.
    list->LimitUISlotVisibility(slots, 3, UIHideStyle::DisableObject);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false}));
    // The other hide style keeps objects active and switches off the button's interactability
    // instead. That still happens on a hidden list: with a limit of 0, even the first button stops
    // being interactable.
    list->LimitUISlotVisibility(slots, 0, UISelectableHideStyle::DisableInteractability);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(slots[0]->uiButton->Interactable());
}

} // namespace
