#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// "Change timescale": sets the speed of game time, or lets a curve drive it.
class ActionTimescale : public Action
{
public:
    float timeScale = 1;
    int parameterID = -1;
    bool useTimeCurve = false;
    AnimationCurve timeCurve;

    ActionTimescale();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionTimescale> CreateNew(const AnimationCurve& newTimeCurve, bool waitUntilFinish = false);
    static std::shared_ptr<ActionTimescale> CreateNew(float newTimeScale);

    static void Describe(TypeBuilder<ActionTimescale>& type);

private:
    void Apply() const;
};

} // namespace Ovix
