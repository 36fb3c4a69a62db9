/*
 * Tests a tweener component that drives one property of the Light2D on its own object, with
 * objects built from JSON and simulated time. A test adds a "Lamp", runs the clock and compares
 * the light's fields or the raised events with values worked out from duration, delay, looping and
 * easing. Tests that go through several cases destroy the lamp and run a frame before the next
 * one, because every lamp has the same name.
 */
#include "porting/presentation/Light2DTweener.h"
#include "engine/render/Light2D.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace Kestrum;
using Engine::Color;
using Engine::Light2D;
using Engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class Light2DTweening : public EngineTest
{
protected:
    Light2DTweening() { Start(); }

    /// "Lamp", with a light of intensity 0.3 unless `withLight` is false, and a tweener of `fields`.
    Ref<Light2DTweener> AddLamp(std::string_view fields, bool withLight = true)
    {
        // The fragment brings its own trailing comma, so the component list stays valid JSON when
        // the light is left out.
        const std::string light = withLight ? R"({"type": "Light2D", "intensity": 0.3, "color": "#ff0000"}, )" : "";
        AddJson(fmt::format(R"({{"name": "Lamp", "components": [{}{{"type": "Light2DTweener"{}{}}}]}})", light,
                            fields.empty() ? "" : ", ", fields));
        return Find<Light2DTweener>("Lamp");
    }
};

} // namespace

TEST_F(Light2DTweening, TheDefaultComponentEasesTheIntensityToOneInASecondOnce)
{
    // No fields are given, so target, end value, duration and easing are the component's defaults.
    const Ref<Light2DTweener> tweener = AddLamp("");
    const Ref<Light2D> light = Find<Light2D>("Lamp");
    RunFor(0.5f);
    // Out-quadratic: three quarters of the way at half the time.
    EXPECT_NEAR(light->intensity, 0.3f + 0.7f * 0.75f, 0.03f);
    // Brings the total to 1.1 s, past the end of the one-second tween, so the end value can be
    // compared without a tolerance.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(light->intensity, 1);
    EXPECT_FALSE(tweener->GetTween()) << "done once, and killed";
}

TEST_F(Light2DTweening, EachFloatTargetReachesItsEndValueOnItsOwnProperty)
{
    using Target = Light2DTweener::Target;
    struct Case
    {
        const char* target;
        float end;
        float (*read)(const Light2D&);
        float expected;
    };
    const Case cases[] = {
        {"Intensity", 2, [](const Light2D& l) { return l.intensity; }, 2},
        {"PointLightInnerAngle", 40, [](const Light2D& l) { return l.pointLightInnerAngle; }, 40},
        {"PointLightOuterAngle", 90, [](const Light2D& l) { return l.pointLightOuterAngle; }, 90},
        {"PointLightInnerRadius", 0.5f, [](const Light2D& l) { return l.pointLightInnerRadius; }, 0.5f},
        {"PointLightOuterRadius", 3, [](const Light2D& l) { return l.pointLightOuterRadius; }, 3},
        // The setter keeps shadows within 0..1.
        {"ShadowIntensity", 4, [](const Light2D& l) { return l.ShadowIntensity(); }, 1},
        {"ShadowVolumeIntensity", 0.25f, [](const Light2D& l) { return l.ShadowVolumeIntensity(); }, 0.25f},
    };
    for (const Case& test : cases)
    {
        const Ref<Light2DTweener> tweener =
            AddLamp(fmt::format(R"("_target": "{}", "_endValueFloat": {})", test.target, test.end));
        const Ref<Light2D> light = tweener->GetComponent<Light2D>();
        EXPECT_TRUE(tweener->IsEndValueFloat());
        // Slightly more than the default duration of one second, so each tween has finished before
        // its value is read.
        RunFor(1.1f);
        EXPECT_FLOAT_EQ(test.read(*light), test.expected) << test.target;
        // Intensity doubles as a control: for the other targets it has to stay at the 0.3 that
        // AddLamp set, which shows that only the chosen property was written.
        EXPECT_FLOAT_EQ(light->intensity, test.target == std::string("Intensity") ? 2 : 0.3f) << test.target;
        Engine::Destroy(tweener->GetGameObject());
        RunFrame();
    }
    EXPECT_FALSE(Light2DTweener().IsEndValueColor());
    (void)Target::None;
}

TEST_F(Light2DTweening, AnEndlessColourYoyoSwingsBetweenTheLightsColourAndTheEndColour)
{
    // The light starts as opaque red. The end colour's alpha 80 is hexadecimal, 128 of 255, hence
    // the expected 0.5 below.
    const Ref<Light2DTweener> tweener = AddLamp(
        R"("_target": "Color", "_endValueColor": "#0000ff80", "_loops": -1, "_loopType": "Yoyo", "_easeType": "Linear")");
    EXPECT_TRUE(tweener->IsEndValueColor());
    const Ref<Light2D> light = Find<Light2D>("Lamp");
    // One pass covers two loops, a second out to the end colour and a second back. After three
    // passes, six loops, an endless tween must still be playing.
    for (int swing = 0; swing < 3; ++swing)
    {
        RunFor(1);
        EXPECT_NEAR(light->color.b, 1, 0.05f) << "swing " << swing;
        EXPECT_NEAR(light->color.a, 0.5f, 0.05f) << "alpha too";
        RunFor(1);
        EXPECT_NEAR(light->color.r, 1, 0.05f) << "swing " << swing;
        EXPECT_NEAR(light->color.a, 1, 0.05f);
    }
    EXPECT_TRUE(tweener->GetTween()->IsPlaying());
}

TEST_F(Light2DTweening, WithoutATargetOrALightItKeepsTimeAndRaisesItsEvents)
{
    for (const bool withLight : {true, false})
    {
        // Two ways to have nothing to animate: a light with the target None, and the default
        // target with no light on the object.
        const Ref<Light2DTweener> tweener = AddLamp(withLight ? R"("_target": "None", "_duration": 2, "_delay": 0.5)"
                                                              : R"("_duration": 2, "_delay": 0.5)",
                                                    withLight);
        std::vector<std::string> heard;
        tweener->_onComplete.AddListener([&] { heard.push_back("complete"); });
        // Delay and duration add up to 2.5 s. The first check falls just before that, at 2.4 s,
        // and the second just after, at 2.6 s.
        RunFor(2.4f);
        EXPECT_TRUE(heard.empty()) << "light " << withLight;
        RunFor(0.2f);
        EXPECT_THAT(heard, ElementsAre("complete")) << "light " << withLight;
        // With no light the component still runs but logs exactly one warning, which names the
        // object.
        if (withLight)
            EXPECT_FLOAT_EQ(Find<Light2D>("Lamp")->intensity, 0.3f) << "nothing visible changes";
        else
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Lamp: Light2DTweener has no Light2D")));
        Engine::Destroy(tweener->GetGameObject());
        RunFrame();
    }
}
