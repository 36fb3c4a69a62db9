/*
 * Lets a camera brain follow virtual cameras and checks which one is live and where the real
 * camera stands during and after a blend. Tests add virtual cameras at known places, run frames of
 * known length and read the main camera's transform. Blends are linear, so the halfway pose is the
 * plain average of both ends. After a change, a frame of zero length starts the blend without
 * using up any of its time, and Advance then spends an exact amount.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/virtualcamera/BlenderSettings.h"
#include "engine/virtualcamera/CameraBrain.h"
#include "engine/virtualcamera/VirtualCamera.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace
{

/// Moves its camera in the late step, as a camera script does; the brain must have the last word.
class LateMover : public Component
{
public:
    // Far from every virtual camera used here, so a pose left by this component cannot be mistaken
    // for one of theirs.
    void LateUpdate() override { GetTransform()->SetPosition({100, 100, -10}); }
};

class CameraBrainBlending : public EngineTest
{
protected:
    void SetUp() override
    {
        Start();
        camera = Add<Camera>("Main Camera", {0, 0, -10});
        camera->GetGameObject()->SetTag("MainCamera");
        brain = camera->GetGameObject()->AddComponent<CameraBrain>();
    }

    // Cameras added without a priority tie at 10, and among those the one added last goes live.
    Ref<VirtualCamera> AddVirtual(const std::string& name, Vector3 position, float size, int priority = 10)
    {
        Ref<VirtualCamera> virtualCamera = Add<VirtualCamera>(name, position);
        virtualCamera->lens.orthographicSize = size;
        virtualCamera->priority = priority;
        return virtualCamera;
    }

    /// In frames of a quarter second, below the longest frame the clock allows.
    void Advance(float seconds)
    {
        // Whole quarters are exact in binary, so 0.5 runs two frames. Other values round up: 0.6
        // runs three frames, 0.75 s in all.
        for (; seconds > 0; seconds -= 0.25f)
            RunFrame(0.25f);
    }

    Vector3 Shown() const { return camera->GetTransform()->Position(); }

    Ref<Camera> camera;
    Ref<CameraBrain> brain;
};

} // namespace

TEST_F(CameraBrainBlending, TheHighestPriorityIsLiveAndTiesGoToTheLastMovedToTheTop)
{
    auto low = AddVirtual("Low", {1, 0, -10}, 3, 5);
    auto first = AddVirtual("First", {2, 0, -10}, 3);
    auto second = AddVirtual("Second", {3, 0, -10}, 3);
    // Live answers without a frame having run, here and after each change below.
    EXPECT_EQ(VirtualCamera::Live(), second);

    first->MoveToTopOfPrioritySubqueue();
    EXPECT_EQ(VirtualCamera::Live(), first);

    first->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Live(), second);

    // An inactive object takes its camera out just as disabling the component does.
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), low);

    first->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Live(), first);
    // A plain write to the field is enough: 11 beats First's 10 at the next question.
    low->priority = 11;
    EXPECT_EQ(VirtualCamera::Live(), low);
    // Low and First are counted; Second is still inactive.
    EXPECT_EQ(VirtualCamera::Count(), 2);
}

TEST_F(CameraBrainBlending, TheBrainGivesTheCameraThePoseAndLensAfterItsLateStep)
{
    // Added after the brain, on the same object, so the brain has to win by its step in the frame
    // and not by the order of adding.
    camera->GetGameObject()->AddComponent<LateMover>();
    auto view = AddVirtual("View", {4, 5, -10}, 2.5f);
    view->lens.orthographic = false;
    // The orthographic size and the field of view are both handed over, whichever one the
    // projection uses.
    view->lens.fieldOfView = 40;
    view->GetTransform()->SetEulerAngles({0, 0, 30});
    RunFrame();

    EXPECT_THAT(Shown(), IsNear(Vector3{4, 5, -10}));
    EXPECT_NEAR(camera->GetTransform()->EulerAngles().z, 30, 1e-3);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    EXPECT_EQ(brain->ActiveVirtualCamera(), view);

    // With no virtual camera enabled, the camera is its own scripts' again.
    view->SetEnabled(false);
    RunFrame();
    EXPECT_THAT(Shown(), IsNear(Vector3{100, 100, -10}));
}

TEST_F(CameraBrainBlending, TheCustomTableChoosesTheBlendBeforeTheDefault)
{
    // An exact row wins over a wildcard wherever it stands: A to C finds the 5 s row, although the
    // cut for any camera to C was added earlier. B to C fits two wildcard rows and gets the cut.
    auto table = Assets::Create<BlenderSettings>();
    table->Add("A", "B", {BlendDefinition::Style::Linear, 1});
    table->Add(BlenderSettings::AnyCamera, "C", {BlendDefinition::Style::Cut, 0});
    table->Add("B", BlenderSettings::AnyCamera, {BlendDefinition::Style::Linear, 3});
    table->Add("A", "C", {BlendDefinition::Style::Linear, 5});

    struct Case
    {
        const char* from;
        const char* to;
        BlendDefinition::Style style;
        float time;
    };
    const Case cases[] = {
        {"A", "B", BlendDefinition::Style::Linear, 1},
        {"A", "C", BlendDefinition::Style::Linear, 5},
        {"B", "C", BlendDefinition::Style::Cut, 0},
        {"B", "A", BlendDefinition::Style::Linear, 3},
    };
    for (const Case& c : cases)
    {
        const auto found = table->Find(c.from, c.to);
        // Stops the test here, as the lines below read through the result.
        ASSERT_TRUE(found) << c.from << " to " << c.to;
        EXPECT_EQ(found->style, c.style) << c.from << " to " << c.to;
        EXPECT_EQ(found->time, c.time) << c.from << " to " << c.to;
    }
    EXPECT_FALSE(table->Find("C", "A"));

    brain->customBlends = table;
    brain->defaultBlend = {BlendDefinition::Style::Linear, 2};
    // The camera's name is what the table's rows are matched against.
    auto a = AddVirtual("A", {0, 0, -10}, 4);
    // A must be live before B is added, or there would be nothing to blend from.
    RunFrame();
    AddVirtual("B", {10, 0, -10}, 2);
    RunFrame(0.f);
    EXPECT_TRUE(brain->IsBlending());
    // Half of the 1 s blend: x is halfway from 0 to 10, and the size halfway from 4 to 2.
    Advance(0.5f);
    EXPECT_THAT(Shown(), IsNear(Vector3{5, 0, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3);
    Advance(0.5f);
    EXPECT_THAT(Shown(), IsNear(Vector3{10, 0, -10}));
    EXPECT_FALSE(brain->IsBlending());

    // No row names C to A: the default blend, 2 s linear.
    auto c = AddVirtual("C", {20, 0, -10}, 2);
    // The row from any camera to C is a cut, so a single frame gets there.
    RunFrame();
    EXPECT_THAT(Shown(), IsNear(Vector3{20, 0, -10}));
    c->SetEnabled(false);
    // With C gone, A and B tie and B is the newer, so A has to be moved up. Both changes come
    // before the next frame, so the brain sees one step from C to A. Halfway through its 2 s, x is
    // 10.
    a->MoveToTopOfPrioritySubqueue();
    RunFrame(0.f);
    Advance(1.f);
    EXPECT_THAT(Shown(), IsNear(Vector3{10, 0, -10}));
}

TEST_F(CameraBrainBlending, AChangeDuringABlendStartsFromTheViewShownAndAGoneCameraLeavesItsLastPose)
{
    brain->defaultBlend = {BlendDefinition::Style::Linear, 1};
    AddVirtual("A", {0, 0, -10}, 5);
    RunFrame();
    auto b = AddVirtual("B", {10, 0, -10}, 5);
    RunFrame(0.f);
    Advance(0.5f);
    ASSERT_THAT(Shown(), IsNear(Vector3{5, 0, -10}));

    auto c = AddVirtual("C", {5, 10, -10}, 5);
    RunFrame(0.f);
    // B goes only after the frame that began the new blend. That blend starts at the view shown,
    // (5, 0), and halfway to (5, 10) it is at (5, 5); a start at B itself would have given x 7.5.
    DestroyImmediate(b->GetGameObject());
    Advance(0.5f);
    EXPECT_THAT(Shown(), IsNear(Vector3{5, 5, -10}));

    Advance(0.5f);
    ASSERT_FALSE(brain->IsBlending());

    // The camera blended from keeps moving while it exists.
    c->SetEnabled(false);
    RunFrame(0.f);
    // A is at y 0, so halfway from C's new y of 20 is 10. A start held at C's old y of 10 would
    // give 5.
    c->GetTransform()->SetPosition({5, 20, -10});
    Advance(0.5f);
    EXPECT_NEAR(Shown().y, 10, 1e-3);
}

TEST_F(CameraBrainBlending, ABrainEnabledAgainCutsToTheLiveCamera)
{
    brain->defaultBlend = {BlendDefinition::Style::Linear, 1};
    AddVirtual("A", {0, 0, -10}, 5);
    RunFrame();
    brain->SetEnabled(false);
    // B goes live while the brain is off. With a 1 s default blend set, landing on B in one frame
    // shows that no blend was started.
    AddVirtual("B", {10, 0, -10}, 5);
    brain->SetEnabled(true);
    RunFrame();
    EXPECT_THAT(Shown(), IsNear(Vector3{10, 0, -10}));
    EXPECT_FALSE(brain->IsBlending());
}
