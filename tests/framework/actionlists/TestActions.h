#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionParameter.h"

#include <functional>
#include <memory>

/// Small actions for tests of lists: each does one visible thing.
namespace TestActions
{

/// Adds one to a counter that the test holds.
class Count : public Ovix::Action
{
public:
    explicit Count(std::shared_ptr<int> counter) : counter(std::move(counter)) {}
    float Run() override
    {
        ++*counter;
        return 0;
    }

private:
    std::shared_ptr<int> counter;
};

/// Runs a function of the test and returns what it returns, without touching isRunning.
class Call : public Ovix::Action
{
public:
    explicit Call(std::function<float()> call) : call(std::move(call)) {}
    float Run() override { return call(); }

private:
    std::function<float()> call;
};

/// Counts each time it runs, and holds while the counter is below a limit.
class CountBelow : public Ovix::ActionCheck
{
public:
    CountBelow(std::shared_ptr<int> counter, int limit) : counter(std::move(counter)), limit(limit) {}
    float Run() override
    {
        ++*counter;
        return 0;
    }
    bool CheckCondition() override { return *counter < limit; }

private:
    std::shared_ptr<int> counter;
    int limit;
};

inline std::shared_ptr<Ovix::Action> Jumping(std::shared_ptr<Ovix::Action> action, Ovix::ResultAction result,
                                             int target = -1)
{
    action->endAction = result;
    action->skipAction = target;
    return action;
}

/// A list parameter of that ID and kind; an integer-based kind holds the integer.
inline std::shared_ptr<Ovix::ActionParameter> Parameter(int id, Ovix::ParameterType type, int intValue = -1)
{
    auto parameter = std::make_shared<Ovix::ActionParameter>();
    parameter->ID = id;
    parameter->parameterType = type;
    parameter->intValue = intValue;
    return parameter;
}

} // namespace TestActions
