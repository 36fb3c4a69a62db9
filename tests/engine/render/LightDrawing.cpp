/*
 * Puts lights over a white floor and reads single pixels, which show the floor's colour times the
 * sum of the lights that reach them. Each reading captures anew, so a changed field shows in the
 * very next check. Falloff is linear in these tests, both from the inner to the outer radius and
 * from the inner to the outer angle, so the expected values can be worked out by hand.
 */
#include "engine/render/Light2D.h"
#include "engine/render/ShadowCaster2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{

/// A white floor over the whole screen, and the lights that the test adds over it.
class LightDrawing : public RenderTest
{
public:
    void SetUp() override
    {
        // The square sprite is one unit wide, so a scale of 2 covers the two units that the camera
        // shows.
        StartDrawing(SpriteObject("Floor", R"("sprite": "art/white.svg")", R"("scale": [2, 2, 1])"));
        floor = Find<SpriteRenderer>("Floor");
    }

    // The rotation is in degrees about z and turns a light's up axis counterclockwise; -90 points
    // it to the right.
    Ref<Light2D> AddLight(Light2DType type, Vector3 position = {}, float rotation = 0)
    {
        const Ref<GameObject> object = AddObject("Light", position);
        object->GetTransform()->SetRotation(Math::Euler({0, 0, rotation}));
        return object->AddComponent<Light2D>([&](Light2D& added) { added.lightType = type; });
    }

    Ref<SpriteRenderer> floor;
};

} // namespace

TEST_F(LightDrawing, WithoutLightsTheSceneIsDrawnAsItIs)
{
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Color::white));
    const Ref<Light2D> light = AddLight(Light2DType::Global);
    light->intensity = 0.5f;
    EXPECT_THAT(PixelAt(20, 20), LooksLike(Color::grey));
    // A disabled light counts as none, so the scene goes back to being drawn unlit and does not
    // turn black.
    light->SetEnabled(false);
    EXPECT_THAT(PixelAt(20, 20), LooksLike(Color::white));
}

TEST_F(LightDrawing, APointLightFadesFromItsInnerToItsOuterRadiusInItsColour)
{
    const Ref<Light2D> light = AddLight(Light2DType::Point);
    light->color = Color::red;
    light->pointLightInnerRadius = 0.2f;
    light->pointLightOuterRadius = 0.6f;
    // A world unit is 100 pixels: full within 20, half at 40, none from 60.
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Color::red));
    EXPECT_THAT(PixelAt(115, 100), LooksLike(Color::red));
    // Between the radii the light is (60 - 40) / (60 - 20) = 0.5.
    EXPECT_THAT(PixelAt(140, 100), LooksLike(Color{0.5f, 0, 0, 1}));
    EXPECT_THAT(PixelAt(100, 60), LooksLike(Color{0.5f, 0, 0, 1}));
    EXPECT_THAT(PixelAt(170, 100), LooksLike(Color::black));

    light->pointLightOuterRadius = 0.9f;
    // The same sum with the new radius: (90 - 70) / (90 - 20) = 2 / 7.
    EXPECT_THAT(PixelAt(170, 100), LooksLike(Color{2 / 7.f, 0, 0, 1})) << "the radius reaches farther";
}

TEST_F(LightDrawing, IntensityScalesTheLightAndAboveOneBrightensThePicture)
{
    // A floor of half brightness leaves room to see light above 1: 0.5 * 2 gives full white, which
    // a white floor would already show at 1.
    floor->color = Color::grey;
    const Ref<Light2D> ambient = AddLight(Light2DType::Global);
    const struct
    {
        float intensity;
        float expected;
    } cases[] = {{0.5f, 0.25f}, {1, 0.5f}, {2, 1}, {0, 0}};
    // The last case, an intensity of 0, gives black: a light that is present but dark is not the
    // same as no light.
    for (const auto& lit : cases)
    {
        ambient->intensity = lit.intensity;
        EXPECT_THAT(PixelAt(50, 50), LooksLike(Color{lit.expected, lit.expected, lit.expected, 1}))
            << "intensity " << lit.intensity;
    }
}

TEST_F(LightDrawing, APointLightShinesOnlyWithinItsConeAboutItsUpAxis)
{
    const Ref<Light2D> light = AddLight(Light2DType::Point, {}, 0);
    light->pointLightOuterRadius = 1;
    // Both angles are measured across the whole cone, so full light reaches 30 degrees to each
    // side of the axis and none is left at 45.
    light->pointLightInnerAngle = 60;
    light->pointLightOuterAngle = 90;
    EXPECT_THAT(PixelAt(100, 150), LooksLike(Color::grey)) << "straight up, half way out";
    EXPECT_THAT(PixelAt(100, 50), LooksLike(Color::black)) << "behind the light";
    EXPECT_THAT(PixelAt(150, 100), LooksLike(Color::black)) << "beside it";

    light->GetTransform()->SetRotation(Math::Euler({0, 0, -90}));
    EXPECT_THAT(PixelAt(150, 100), LooksLike(Color::grey)) << "turned to the right";
    EXPECT_THAT(PixelAt(100, 150), LooksLike(Color::black));

    EXPECT_FLOAT_EQ(light->Falloff(0, 30), 1);
    // (45 - 37.5) / (45 - 30) = 0.5; the distance of 0 keeps the radius out of the result.
    EXPECT_FLOAT_EQ(light->Falloff(0, 37.5f), 0.5f) << "half way between the inner and outer angle";
    EXPECT_FLOAT_EQ(light->Falloff(0, 45), 0);
}

TEST_F(LightDrawing, LightsAddUpAndShadowSettersKeepToTheirRange)
{
    AddLight(Light2DType::Global)->intensity = 0.25f;
    const Ref<Light2D> point = AddLight(Light2DType::Point, {0.5f, 0, 0});
    point->color = Color::blue;
    point->pointLightOuterRadius = 0.3f;
    // At the light's centre blue is 0.25 + 1, which the picture shows as 1, while red and green
    // get only the global quarter.
    EXPECT_THAT(PixelAt(150, 100), LooksLike(Color{0.25f, 0.25f, 1, 1}));
    // This pixel is a whole unit from the point light, which reaches 0.3.
    EXPECT_THAT(PixelAt(50, 100), LooksLike(Color{0.25f, 0.25f, 0.25f, 1}));

    // Values outside 0 to 1 are brought to the nearer end, not refused.
    point->SetShadowIntensity(3);
    point->SetShadowVolumeIntensity(-1);
    EXPECT_EQ(point->ShadowIntensity(), 1);
    EXPECT_EQ(point->ShadowVolumeIntensity(), 0);
}

TEST_F(LightDrawing, ACasterHoldsBackThePartOfTheLightThatTheShadowIntensitySays)
{
    const Ref<Light2D> light = AddLight(Light2DType::Point);
    light->pointLightOuterRadius = 1;
    // A square of 0.2 a side, from 0.3 to 0.5 to the right of the light.
    const Ref<ShadowCaster2D> caster =
        AddObject("Post", {0.4f, 0, 0})->AddComponent<ShadowCaster2D>([](ShadowCaster2D& added) {
            added.shape = {{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
        });
    // Six tenths of the light reach 0.4 units out, a fifth 0.8 units out.
    EXPECT_THAT(PixelAt(180, 100), LooksLike(Color{0.2f, 0.2f, 0.2f, 1})) << "no shadow at a strength of 0";

    // The shadow takes away three quarters of what would arrive: 0.2 * (1 - 0.75) = 0.05.
    light->SetShadowIntensity(0.75f);
    EXPECT_THAT(PixelAt(180, 100), LooksLike(Color{0.05f, 0.05f, 0.05f, 1})) << "behind the caster";
    EXPECT_THAT(PixelAt(20, 100), LooksLike(Color{0.2f, 0.2f, 0.2f, 1})) << "on the other side of the light";
    // The point is 0.8 across and 0.6 up, exactly 1 unit away, where the light ends with or
    // without a shadow.
    EXPECT_THAT(PixelAt(180, 160), LooksLike(Color::black)) << "beyond the light's reach, as before";
    EXPECT_THAT(PixelAt(140, 100), LooksLike(Color{0.6f, 0.6f, 0.6f, 1})) << "the caster itself keeps its light";

    // The caster's own area has a strength apart from the shadow behind it: 0.6 * (1 - 0.5) = 0.3.
    light->SetShadowVolumeIntensity(0.5f);
    EXPECT_THAT(PixelAt(140, 100), LooksLike(Color{0.3f, 0.3f, 0.3f, 1})) << "its own area, by the volume intensity";

    // Switched off, the caster has no effect, though the light's shadow intensity is still 0.75.
    caster->castsShadows = false;
    EXPECT_THAT(PixelAt(180, 100), LooksLike(Color{0.2f, 0.2f, 0.2f, 1}));
}
