/*
 * Checks how far a parallax layer moves when the view is panned. A test starts one layer at (2, 1)
 * with its own fields, moves the game camera and runs a frame, in which the main camera follows
 * and the layer takes its new place. The shift comes from the camera's scroll, the cursor or the
 * edge of a backdrop, and is scaled by the layer's depth.
 */
#include "framework/camera/Parallax2D.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// Layers under the main camera of a plain game camera, whose view the test moves by hand.
class ParallaxLayers : public CameraGame
{
public:
    // The fields go inside the component and must not be empty. The extra objects are added after
    // formatting, so they bring their own leading comma and use single braces.
    void StartWithLayer(std::string_view fields, std::string_view extra = "")
    {
        StartOn(
            GameCamera("View", 0) +
            fmt::format(R"(, {{"name": "Layer", "position": [2, 1, 0], "components": [{{"type": "Parallax2D", {}}}]}})",
                        fields) +
            std::string(extra));
        view = Camera("View");
        mainCamera->SetGameCamera(view);
        layer = Find("Layer")->GetTransform();
    }

    // The layer moves only when a frame runs, so the pan and the frame belong together.
    void PanTo(float x, float y)
    {
        view->GetTransform()->SetPosition({x, y, -10});
        RunFrame();
    }

    Ref<_Camera> view;
    Ref<Engine::Transform> layer;
};

} // namespace

TEST_F(ParallaxLayers, ALayerMovesItsDepthsShareOfTheCamerasScrollOnTheAxesItScrolls)
{
    // The layer's place is its start plus depth x scroll plus the offset, for the axes it scrolls.
    // With the view panned to (4, -2), depth 0.5 adds 2 on x, and a depth of -1 turns -2 into +2
    // on y. In the last case the shift of 4 is cut to its limit of 3, which applies to the shift
    // and not to the place.
    struct Case
    {
        const char* fields;
        Vector3 expected;
    } cases[] = {
        {R"("depth": 0.5, "xScroll": true)", {2 + 0.5f * 4, 1, 0}},
        {R"("depth": 0.5, "xScroll": true, "yScroll": true, "yOffset": 1)", {4, 1 + 0.5f * -2 + 1, 0}},
        {R"("depth": -1, "yScroll": true)", {2, 1 + 2, 0}},
        {R"("depth": 0.5)", {2, 1, 0}},
        {R"("depth": 1, "xScroll": true, "limitX": true, "minX": -1, "maxX": 3)", {2 + 3, 1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fields);
        StartWithLayer(c.fields);
        PanTo(4, -2);
        EXPECT_THAT(layer->Position(), IsNear(c.expected));
        // Each case builds a scene of its own, so the last one is ended first.
        Stop();
    }
}

TEST_F(ParallaxLayers, ACursorAtTheCentreDrivesALayerByTheSmallSkewOfItsFormula)
{
    StartWithLayer(R"("depth": 1, "xScroll": true, "reactsTo": "Cursor")");
    Device().SetSafeArea({0, 0, 1000, 100});
    // The middle of the 1000 x 100 area set above. The offset there is small but not zero, and the
    // test holds it to that value.
    Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved, .position = {500, 50}});
    RunFrame();
    EXPECT_NEAR(Find<Parallax2D>("Layer")->perspectiveOffset.x, 0.002f, 1e-5f);
}

TEST_F(ParallaxLayers, ABackdropAnchorKeepsTheLayersEdgeAtTheViewsEdge)
{
    // The view shows x from -2 to 2; the backdrop spans -3 to 3, so at rest its left edge lies beyond the view.
    StartWithLayer(R"("depth": 0.5, "xScroll": true, "limitX": true, "backgroundConstraint": "Backdrop")",
                   R"(, {"name": "Backdrop", "scale": [6, 1, 1],)"
                   R"( "components": [{"type": "SpriteRenderer", "sprite": "art/blue.svg"}]})");
    // The view's left edge goes to -3 - 2 = -5, outside the backdrop's edge at -3.
    PanTo(-3, 0);
    EXPECT_NEAR(layer->Position().x, -3, 1e-4f) << "with the view's edge beyond the backdrop's, the edges meet";
    // The view's left edge is now at -1, 2 inside the backdrop's, and half of that is added to -3.
    PanTo(1, 0);
    EXPECT_NEAR(layer->Position().x, -3 + 0.5f * 2, 1e-4f) << "inside it, the layer moves half as far as the view";
}

TEST_F(ParallaxLayers, ABackdropAnchorUnderAPerspectiveCameraWarnsAndHoldsTheLayerAtZero)
{
    StartWithLayer(R"("depth": 0.5, "xScroll": true, "limitX": true, "backgroundConstraint": "Backdrop")",
                   R"(, {"name": "Backdrop", "components": [{"type": "SpriteRenderer", "sprite": "art/blue.svg"}]})");
    // Both cameras are changed, the game camera and the main camera that shows it, so neither is
    // left orthographic.
    view->Camera()->orthographic = false;
    mainCamera->Camera()->orthographic = false;
    RunFrames(2);
    // The layer was placed at 2, so 0 shows that the refused anchor does not simply leave it where
    // it was.
    EXPECT_NEAR(layer->LocalPosition().x, 0, 1e-6f);
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_GE(warnings.size(), 2u) << "once a frame";
    EXPECT_EQ(warnings.back(), "Layer cannot use background for parallax constraint unless the Main Camera uses "
                               "Orthographic projection.");
}
