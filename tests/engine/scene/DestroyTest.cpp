/*
 * Checks when destroyed things go, what their handles say and which callbacks they still get. The
 * fixture's scene has A with a child B, and an inactive D; their Recorders write callbacks into
 * the shared Journal, and tests that compare it clear it after Start so that waking up is not in
 * the list. A handle is read as a bool and turns false once its object is gone.
 */
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

#include "engine/scene/Scenes.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// Destroys its partner in Update, and looks at the handle afterwards.
class Destroyer : public Engine::Component
{
public:
    // Held as the base Object, so that the same component can be pointed at different kinds of
    // target.
    Engine::Ref<Engine::Object> target;
    bool immediately = false;
    bool targetLeftAfterCall = false;

    void Update() override
    {
        // In later frames the target is gone, and returning here keeps the answer noted in the
        // frame of the call.
        if (!target)
            return;
        if (immediately)
            Engine::DestroyImmediate(target);
        else
            Engine::Destroy(target);
        targetLeftAfterCall = static_cast<bool>(target);
    }
};

class Destruction : public EngineTest
{
protected:
    Destruction()
    {
        // The Journal is shared by all tests in the program, so notes left by an earlier one are
        // dropped first.
        Journal::Clear();
        WriteScene("Main", R"({"name": "A", "components": [{"type": "Recorder"}],
                               "children": [{"name": "B", "components": [{"type": "Recorder"}]}]},
                              {"name": "D", "active": false, "components": [{"type": "Recorder"}]})");
    }
};

TEST_F(Destruction, DestroyTakesEffectAtTheEndOfTheFrameWithTheDescendants)
{
    Start();
    const Engine::Ref<Engine::GameObject> a = Find("A");
    const Engine::Ref<Engine::GameObject> b = Find("B");
    const Engine::Ref<Destroyer> destroyer = Add<Destroyer>("Destroyer");
    destroyer->target = a;
    Journal::Clear();

    RunFrame();
    EXPECT_TRUE(destroyer->targetLeftAfterCall);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    const std::vector<std::string> frame = Journal::Take();
    // The frame's updates ran, also the one after the request, before anything was destroyed.
    EXPECT_THAT(frame, ElementsAre("A.Update", "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
}

TEST_F(Destruction, DestroyImmediateTurnsHandlesFalseAtOnce)
{
    Start();
    const Engine::Ref<Engine::GameObject> b = Find("B");
    // Added after the scene's objects, it updates after them, which is why A.Update and B.Update
    // still come before the destruction.
    const Engine::Ref<Destroyer> destroyer = Add<Destroyer>("Destroyer");
    destroyer->target = Find("A");
    destroyer->immediately = true;
    Journal::Clear();

    RunFrame();
    EXPECT_FALSE(destroyer->targetLeftAfterCall);
    EXPECT_FALSE(b);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("A.Update", "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
    // A is gone with its child; the inactive D and the Destroyer are the two roots left.
    EXPECT_EQ(Engine::Scenes::Active()->Roots().size(), 2u);
}

TEST_F(Destruction, TheCallerOfDestroyImmediateSeesItsHandleFalseAndItsNameStill)
{
    // Reports through pointers to the test's own variables, because the component is gone by the
    // time the test looks.
    struct SelfDestroyer : Engine::Component
    {
        bool* handleWasFalse;
        std::string* nameAfter;
        void Update() override
        {
            // This destroys the object whose Update is still running. The lines after it rely on
            // the component and its name staying readable until the call returns, although its
            // handles already say it is gone.
            Engine::DestroyImmediate(GetGameObject());
            *handleWasFalse = !GetGameObject() && !Exists();
            *nameAfter = Name();
        }
    };
    Start();
    bool handleWasFalse = false;
    std::string nameAfter;
    AddObject("Doomed")->AddComponent<SelfDestroyer>([&](SelfDestroyer& destroyer) {
        destroyer.handleWasFalse = &handleWasFalse;
        destroyer.nameAfter = &nameAfter;
    });
    RunFrame();
    EXPECT_TRUE(handleWasFalse);
    EXPECT_EQ(nameAfter, "Doomed");
}

TEST_F(Destruction, OnDestroyComesOnlyToComponentsThatWoke)
{
    Start();
    Journal::Clear();
    const Engine::Ref<Engine::GameObject> d = Find("D");
    // D was inactive from the start and so never woke: it gets neither OnDisable nor OnDestroy.
    Engine::DestroyImmediate(d);
    EXPECT_FALSE(d);
    EXPECT_THAT(Journal::Take(), IsEmpty());
}

TEST_F(Destruction, DestroyingAComponentLeavesItsObject)
{
    Start();
    const Engine::Ref<Engine::GameObject> a = Find("A");
    const Engine::Ref<Recorder> recorder = a->GetComponent<Recorder>();
    Journal::Clear();
    Engine::Destroy(recorder);
    // Destroy only asks: the handle holds until the frame ends, so the Recorder still gets one
    // more Update.
    EXPECT_TRUE(recorder);
    RunFrame();
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(a);
    EXPECT_FALSE(a->GetComponent<Recorder>());
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Update", "B.Update", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(Destruction, ADelayedDestroyWaitsForScaledTime)
{
    Start();
    const Engine::Ref<Engine::GameObject> a = Find("A");
    // 0.4 seconds is short of the delay, and 0.6 in all is past it.
    Engine::Destroy(a, 0.5f);
    RunFor(0.4f);
    EXPECT_TRUE(a);
    RunFor(0.2f);
    EXPECT_FALSE(a);
}

TEST_F(Destruction, ATransformGoesOnlyWithItsObject)
{
    Start();
    const Engine::Ref<Engine::GameObject> a = Find("A");
    // The request is refused with a warning, and the object keeps its transform.
    Engine::DestroyImmediate(a->GetTransform());
    EXPECT_TRUE(a->GetTransform());
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("Transform")));
}

} // namespace
