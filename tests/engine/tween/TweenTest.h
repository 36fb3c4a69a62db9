#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

/// A running engine with one object to move, frames of a quarter second, and a record of callbacks in order.
class TweenTest : public EngineTest
{
protected:
    static constexpr float frame = 0.25f;

    void SetUp() override
    {
        Start();
        box = AddObject("Box");
    }

    Engine::Ref<Engine::Transform> Moved() const { return box->GetTransform(); }
    float X() const { return box->GetTransform()->LocalPosition().x; }

    /// A linear move of the box's x from where it is to `x`.
    Engine::ValueTween<Engine::Vector3>& MoveX(float x, float duration)
    {
        auto& tween = Engine::Tweens::LocalMove(Moved(), {x, 0, 0}, duration);
        tween.SetEase(Engine::Ease::Linear);
        return tween;
    }

    /// Notes each callback of the tween under its name.
    void Record(Engine::Tween& tween)
    {
        tween.OnPlay(Note("play"))
            .OnPause(Note("pause"))
            .OnStart(Note("start"))
            .OnStepComplete(Note("step"))
            .OnComplete(Note("complete"))
            .OnRewind(Note("rewind"))
            .OnKill(Note("kill"));
    }

    Engine::Tween::Callback Note(std::string what)
    {
        return [this, what] { calls.push_back(what); };
    }

    void Frames(int count)
    {
        for (int done = 0; done < count; ++done)
            RunFrame(frame);
    }

    Engine::Ref<Engine::GameObject> box;
    std::vector<std::string> calls;
};
