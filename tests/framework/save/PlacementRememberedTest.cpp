/*
 * Saves the placement, visibility and name of scene objects, disturbs them, loads the record back
 * and checks what returns. A test builds its scene from JSON, finds the remembering component by
 * object name, and changes the live object between save and load so that a load which did nothing
 * would fail. Transform records go through their text form in between, and some visibility records
 * are edited before they are loaded.
 */
#include "tests/framework/save/RememberGame.h"

#include "framework/camera/LimitVisibility.h"
#include "framework/characters/SpriteFader.h"
#include "framework/core/FadeType.h"
#include "framework/save/remember/NameData.h"
#include "framework/save/remember/RememberName.h"
#include "framework/save/remember/RememberTransform.h"
#include "framework/save/remember/RememberVisibility.h"
#include "framework/save/remember/VisibilityData.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

// Adds two shortcuts that turn saved text back into a record. Both dereference the loaded
// optional, so the text handed to them has to be one that its own record type accepts.
class PlacementRemembered : public RememberGame
{
public:
    /// The record through its saved text, as a save and a load carry it.
    static TransformData ThroughText(const TransformData& data)
    {
        return *Serializer::LoadScriptData<TransformData>(Serializer::SaveScriptData(data));
    }

    static VisibilityData Visibility(const std::string& text)
    {
        return *Serializer::LoadScriptData<VisibilityData>(text);
    }
};

TEST_F(PlacementRemembered, AnObjectHeldInACharactersHandIsPutBackInThatHand)
{
    // The constant ID is on Guard and not on the hand, so the record needs two parts to find the
    // parent again: parentID 50 for the character and heldHand for the bone. The bone names in the
    // NPC component are what link RightHand to Hand::Right.
    StartWith(R"({"name": "Guard", "components": [{"type": "NPC", "rightHandBone": "RightHand",
                                                   "leftHandBone": "LeftHand"}, {"type": "ConstantID", "constantID": 50}],
                  "children": [{"name": "LeftHand"},
                               {"name": "RightHand", "children": [{"name": "Lamp", "components": [
                                   {"type": "RememberTransform", "constantID": 51, "saveParent": true}]}]}]})");
    const Ref<RememberTransform> lamp = Find<RememberTransform>("Lamp");
    const TransformData saved = ThroughText(lamp->SaveTransformData());
    EXPECT_TRUE(saved.parentIsNPC);
    EXPECT_FALSE(saved.parentIsPlayer);
    EXPECT_EQ(saved.parentID, 50);
    EXPECT_EQ(saved.heldHand, Hand::Right);
    EXPECT_EQ(saved.parentPlayerID, -1);

    // Moved to the other hand first, so the load has to choose the hand from the record and cannot
    // pass by leaving the parent as it is.
    lamp->GetTransform()->SetParent(Find("LeftHand")->GetTransform());
    lamp->LoadTransformData(saved);
    EXPECT_EQ(lamp->GetTransform()->Parent(), Find("Guard/RightHand")->GetTransform());
}

TEST_F(PlacementRemembered, AnObjectInThePlayersHandIsSavedAsThePlayersAndReattached)
{
    // Hero has no ConstantID, so parentID stays 0 and parentIsPlayer has to identify the parent.
    // The bone is named Palm to show that the hand is recognised through leftHandBone and not
    // through the object's own name.
    StartWith(R"({"name": "Hero", "components": [{"type": "Player", "leftHandBone": "Palm"}],
                  "children": [{"name": "Palm", "children": [{"name": "Key", "components": [
                      {"type": "RememberTransform", "constantID": 52, "saveParent": true}]}]}]})");
    const Ref<RememberTransform> key = Find<RememberTransform>("Key");
    const TransformData saved = ThroughText(key->SaveTransformData());
    EXPECT_TRUE(saved.parentIsPlayer);
    EXPECT_EQ(saved.parentID, 0);
    EXPECT_EQ(saved.heldHand, Hand::Left);
    EXPECT_EQ(saved.parentPlayerID, -1) << "the active player";

    // An empty parent detaches the key, which leaves the load to find both the player and the
    // hand.
    key->GetTransform()->SetParent({});
    key->LoadTransformData(saved);
    EXPECT_EQ(key->GetTransform()->Parent(), Find("Hero/Palm")->GetTransform());
}

TEST_F(PlacementRemembered, AParentIsFoundByItsIDAndOneWithoutAnIDIsLostWithAWarning)
{
    // Two parents side by side: Table has constant ID 53 and can be found again, while Shelf has
    // none. The cup's round trip comes first and must add no warning, since the later check
    // expects exactly one.
    StartWith(R"({"name": "Table", "components": [{"type": "ConstantID", "constantID": 53}],
                  "children": [{"name": "Cup", "components": [{"type": "RememberTransform", "constantID": 54,
                                                              "saveParent": true}]}]},
                 {"name": "Shelf", "position": [2, 0, 0],
                  "children": [{"name": "Book", "position": [1, 0, 0], "components": [
                      {"type": "RememberTransform", "constantID": 55, "saveParent": true}]}]})");
    const Ref<RememberTransform> cup = Find<RememberTransform>("Cup");
    const TransformData cupData = ThroughText(cup->SaveTransformData());
    cup->GetTransform()->SetParent({});
    cup->LoadTransformData(cupData);
    EXPECT_EQ(cup->GetTransform()->Parent(), Find("Table")->GetTransform());

    const Ref<RememberTransform> book = Find<RememberTransform>("Book");
    const TransformData bookData = ThroughText(book->SaveTransformData());
    // The warning is raised by the save, before any load, and parentID 0 stands for no recorded
    // parent.
    EXPECT_THAT(Warnings(), testing::ElementsAre("Could not save Book's parent since it has no Constant ID"));
    EXPECT_EQ(bookData.parentID, 0);
    book->LoadTransformData(bookData);
    EXPECT_FALSE(book->GetTransform()->Parent()) << "moved to the scene's root";
    // The book keeps its world position when it loses its parent: Shelf at x = 2 plus the local
    // offset of 1 gives 3.
    EXPECT_THAT(book->GetTransform()->Position(), IsNear(Vector3(3, 0, 0)));
}

TEST_F(PlacementRemembered, AMirroredObjectKeepsItsScaleAndAnglesInEitherSpace)
{
    // The same steps run once per space, because the values written differ while the result must
    // not. Flag's z angle is 30 locally but 40 in the world, since Stand is turned by 10, and its
    // world position is about (1.49, 2.09). Either way the local angle has to come back as 30 and
    // the x scale as -1.
    for (const GlobalLocal space : {GlobalLocal::Global, GlobalLocal::Local})
    {
        StartWith(R"({"name": "Stand", "position": [1, 2, 0], "rotation": [0, 0, 10],
                      "children": [{"name": "Flag", "position": [0.5, 0, 0], "rotation": [0, 0, 30],
                                    "scale": [-1, 1, 1], "components": [{"type": "RememberTransform",
                                                                         "constantID": 56}]}]})");
        const Ref<RememberTransform> flag = Find<RememberTransform>("Flag");
        flag->transformSpace = space;
        // Read as a world position before anything is disturbed, so that one expected value serves
        // both spaces.
        const Vector3 position = flag->GetTransform()->Position();
        const TransformData saved = ThroughText(flag->SaveTransformData());

        // Scale, angles and position are all reset, so each of the three checks below depends on
        // the load.
        flag->GetTransform()->SetLocalScale({1, 1, 1});
        flag->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        flag->GetTransform()->SetLocalPosition({0, 0, 0});
        flag->LoadTransformData(saved);
        EXPECT_THAT(flag->GetTransform()->LocalScale(), IsNear(Vector3(-1, 1, 1)));
        EXPECT_NEAR(flag->GetTransform()->LocalEulerAngles().z, 30, 1e-3f);
        EXPECT_THAT(flag->GetTransform()->Position(), IsNear(position));
        // Ends this game so that the next pass can start a new one with a fresh scene.
        Stop();
    }
}

TEST_F(PlacementRemembered, AFadersAlphaIsSavedWithoutAFadeAndShownAfterALoadEndsOne)
{
    StartWith(R"({"name": "Ghost", "components": [{"type": "SpriteRenderer"}, {"type": "SpriteFader"},
                                                  {"type": "RememberVisibility", "constantID": 60}]})");
    const Ref<SpriteFader> fader = Find<SpriteFader>("Ghost");
    // Sets the alpha directly with no fade running, so the record has to carry 0.4 in fadeAlpha
    // while isFading is false.
    fader->SetAlpha(0.4f);
    const std::string saved = Find<RememberVisibility>("Ghost")->SaveData();
    EXPECT_FALSE(Visibility(saved).isFading);
    EXPECT_NEAR(Visibility(saved).fadeAlpha, 0.4f, 1e-5f);
    EXPECT_TRUE(Visibility(saved).isOn);

    // The fade-out lasts 2 seconds and runs for 0.5, so the load arrives in the middle of it. It
    // must both set the alpha to 0.4 and end the fade.
    fader->Fade(FadeType::fadeOut, 2);
    RunFor(0.5f);
    Find<RememberVisibility>("Ghost")->LoadData(saved);
    EXPECT_FALSE(fader->isFading);
    EXPECT_NEAR(fader->GetAlpha(), 0.4f, 1e-5f);
    // A fade that was still running would move the alpha within this second, so the repeated check
    // shows that it was stopped and not just overwritten once.
    RunFor(1);
    EXPECT_NEAR(fader->GetAlpha(), 0.4f, 1e-5f) << "the fade ended";

    // The opposite case: the record is taken during a fade-in, and EndFade then stops the live
    // one, so a running fade after the load can come from the record alone.
    fader->Fade(FadeType::fadeIn, 2, 0.2f);
    const std::string fading = Find<RememberVisibility>("Ghost")->SaveData();
    fader->EndFade();
    Find<RememberVisibility>("Ghost")->LoadData(fading);
    EXPECT_TRUE(fader->isFading) << "a saved fade runs on";
    EXPECT_EQ(fader->fadeType, FadeType::fadeIn);
}

TEST_F(PlacementRemembered, AVisibilityRestoredBeforeItWakesKeepsWhatWasRestored)
{
    StartWith({});
    // Two records that differ in isOn: the first object is loaded as shown, against its start
    // state Off, and the second as hidden.
    VisibilityData shown;
    shown.isOn = true;
    VisibilityData hidden;

    const Ref<GameObject> plain = AddObject("Plain");
    // Deactivated before its components are added, so they do not wake until SetActive(true) and
    // LoadData runs ahead of that.
    plain->SetActive(false);
    const Ref<Engine::SpriteRenderer> plainSprite = plain->AddComponent<Engine::SpriteRenderer>();
    const Ref<RememberVisibility> plainMemory =
        plain->AddComponent<RememberVisibility>([](RememberVisibility& v) { v.startState = Ovix_OnOff::Off; });
    plainMemory->LoadData(Serializer::SaveScriptData(shown));
    plain->SetActive(true);
    EXPECT_TRUE(plainSprite->Enabled()) << "the start state Off is not applied over the restored state";

    // The limiter is found although the component has not woken, so it, and not the renderer, is switched.
    const Ref<GameObject> limited = AddObject("Limited");
    limited->SetActive(false);
    const Ref<Engine::SpriteRenderer> limitedSprite = limited->AddComponent<Engine::SpriteRenderer>();
    const Ref<LimitVisibility> limit = limited->AddComponent<LimitVisibility>();
    const Ref<RememberVisibility> limitedMemory = limited->AddComponent<RememberVisibility>();
    limitedMemory->LoadData(Serializer::SaveScriptData(hidden));
    EXPECT_TRUE(limit->isLockedOff);
    EXPECT_TRUE(limitedSprite->Enabled());
    // Waking must not undo the loaded state, so the lock is checked once before and once after
    // this call.
    limited->SetActive(true);
    EXPECT_TRUE(limit->isLockedOff);
}

TEST_F(PlacementRemembered, AColourAndTheChildrensRenderersAreKeptWhenAsked)
{
    StartWith(R"({"name": "Lamp", "components": [{"type": "SpriteRenderer", "color": [1, 0.5, 0.25, 1]},
                  {"type": "RememberVisibility", "constantID": 61, "saveColour": true, "affectChildren": true}],
                  "children": [{"name": "Glow", "components": [{"type": "SpriteRenderer"}]}]})");
    // The colour is saved first and the live one then turned black, so the original can return
    // through the record alone.
    const std::string saved = Find<RememberVisibility>("Lamp")->SaveData();
    Find<Engine::SpriteRenderer>("Lamp")->color = Engine::Color::black;

    // Editing isOn and leaving the rest of the record alone lets one load show two things: the
    // colour is restored and the renderers are switched off.
    VisibilityData off = Visibility(saved);
    off.isOn = false;
    Find<RememberVisibility>("Lamp")->LoadData(Serializer::SaveScriptData(off));
    EXPECT_EQ(Find<Engine::SpriteRenderer>("Lamp")->color, (Engine::Color{1, 0.5f, 0.25f, 1}));
    EXPECT_FALSE(Find<Engine::SpriteRenderer>("Lamp")->Enabled());
    // Glow has no remembering component of its own. It follows Lamp because affectChildren is set.
    EXPECT_FALSE(Find<Engine::SpriteRenderer>("Lamp/Glow")->Enabled());
}

TEST_F(PlacementRemembered, ACanvasWithoutARendererIsTheVisibilityKept)
{
    // The object has a Canvas and no SpriteRenderer, so the canvas's enabled flag is what is saved
    // as isOn and what a load switches.
    StartWith(R"({"name": "Notice", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                  {"type": "RememberVisibility", "constantID": 63, "startState": "Off"}]})");
    const Ref<Engine::Canvas> canvas = Find<Engine::Canvas>("Notice");
    EXPECT_TRUE(canvas->Enabled()) << "the start state leaves a canvas alone";
    const std::string shown = Find<RememberVisibility>("Notice")->SaveData();
    EXPECT_TRUE(Visibility(shown).isOn);

    VisibilityData hidden = Visibility(shown);
    hidden.isOn = false;
    Find<RememberVisibility>("Notice")->LoadData(Serializer::SaveScriptData(hidden));
    EXPECT_FALSE(canvas->Enabled());
    // Saving again after the load reads the live canvas, which shows that the hidden state goes
    // out as well as in.
    EXPECT_FALSE(Visibility(Find<RememberVisibility>("Notice")->SaveData()).isOn);
    Find<RememberVisibility>("Notice")->LoadData(shown);
    EXPECT_TRUE(canvas->Enabled());
}

TEST_F(PlacementRemembered, ANameComesBackAsItWasWhenSaved)
{
    StartWith(R"({"name": "Sign", "components": [{"type": "RememberName", "constantID": 62}]})");
    // Renamed before the save, so the recorded name differs from the one in the scene. The lookups
    // below have to use whichever name the object has at that moment.
    Find("Sign")->SetName("Inn of the Seven Stars");
    const std::string saved = Find<RememberName>("Inn of the Seven Stars")->SaveData();
    Find("Inn of the Seven Stars")->SetName("Sign");
    Find<RememberName>("Sign")->LoadData(saved);
    EXPECT_TRUE(Engine::GameObject::Find("Inn of the Seven Stars"));
    // The record's objectID is the constantID of the component, 62, so changing the object's name
    // does not affect which record belongs to it.
    EXPECT_EQ(Serializer::LoadScriptData<NameData>(saved)->objectID, 62);
}

} // namespace
