#pragma once

#include "engine/core/Random.h"
#include "engine/core/TypeInfo.h"
#include "porting/presentation/FlexibleValue.h"

#include <algorithm>

namespace Kestrum
{

/// A flexible value of one type: the drawing, and the countdowns that draw again every N loop steps or completions.
template <class T>
class FlexibleValueBase : public FlexibleValue
{
public:
    ValueKind _valueKind = ValueKind::FixedValue;
    /// The fixed value, the range's lower end, and what an empty set or sequence gives.
    T _valueMin{};
    T _valueMax{};
    /// The set or the sequence.
    std::vector<T> _sequence;
    int _startIndex = 0;
    /// 0 or less never draws again.
    int _rerollEveryNStep = 2;
    int _rerollEveryNComplete = 1;
    T _currentValue{};
    /// The next index of the sequence; −1 before the first draw.
    int _currentIndex = -1;
    int _currentNStep = -1;
    int _currentNComplete = -1;

    virtual T RandomInRange() const = 0;

    /// Draws a new current value.
    T Next()
    {
        _currentValue = Draw();
        return _currentValue;
    }
    /// Counts one loop step, and draws again when the countdown runs out.
    T NextOnStep() { return CountDown(_rerollEveryNStep, _currentNStep); }
    /// Counts one completion, and draws again when the countdown runs out.
    T NextOnComplete() { return CountDown(_rerollEveryNComplete, _currentNComplete); }

    template <class Described>
    static void DescribeFields(Engine::TypeBuilder<Described>& type)
    {
        type.Field("_valueKind", &FlexibleValueBase::_valueKind)
            .Field("_valueMin", &FlexibleValueBase::_valueMin)
            .Field("_valueMax", &FlexibleValueBase::_valueMax)
            .Field("_sequence", &FlexibleValueBase::_sequence)
            .Field("_startIndex", &FlexibleValueBase::_startIndex)
            .Field("_rerollEveryNStep", &FlexibleValueBase::_rerollEveryNStep)
            .Field("_rerollEveryNComplete", &FlexibleValueBase::_rerollEveryNComplete);
    }

private:
    T Draw()
    {
        switch (_valueKind)
        {
        case ValueKind::FixedValue: return _valueMin;
        case ValueKind::RandomInRange: return RandomInRange();
        case ValueKind::RandomFromSet:
            if (_sequence.empty())
                return _valueMin;
            return _sequence[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_sequence.size())))];
        case ValueKind::Sequence:
        {
            if (_sequence.empty())
                return _valueMin;
            const int count = static_cast<int>(_sequence.size());
            const int index = std::clamp(_currentIndex < 0 ? _startIndex : _currentIndex, 0, count - 1);
            _currentIndex = index + 1 == count ? 0 : index + 1;
            return _sequence[static_cast<std::size_t>(index)];
        }
        }
        return _valueMin;
    }

    T CountDown(int every, int& counter)
    {
        if (every <= 0)
            return _currentValue;
        if (counter <= 0)
            counter = every;
        const int counted = counter--;
        if (counted != 1)
            return _currentValue;
        counter = every;
        return Next();
    }
};

} // namespace Kestrum
