#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/core/Log.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/PlayableBehaviour.h"

#include <array>
#include <fmt/format.h>

namespace Ovix
{

/// What the framework's cutscene tracks share: finding the clips that count in a frame, and the scene objects that
/// clip assets name through the director's reference table.
class TimelineClips
{
public:
    /// Below this weight a clip does not count.
    static constexpr float leastWeight = 0.0001f;

    /// A clip that counts in a frame, with its behaviour.
    template <class Behaviour>
    struct Active
    {
        const Behaviour* behaviour = nullptr;
        const Engine::PlayableInput* input = nullptr;
    };

    /// The first two clips, in track order, whose behaviour is a valid `Behaviour`, whose weight is above the least
    /// and whose mixer plays; the walk stops at the second.
    template <class Behaviour>
    static int FirstTwoActive(const Engine::FrameData& frame, std::array<Active<Behaviour>, 2>& active)
    {
        int count = 0;
        if (!frame.playing)
            return 0;
        for (const Engine::PlayableInput& input : frame.inputs)
        {
            const auto* behaviour = dynamic_cast<const Behaviour*>(input.behaviour);
            if (!behaviour || !behaviour->IsValid() || input.weight <= leastWeight)
                continue;
            active[count++] = {behaviour, &input};
            if (count == 2)
                break;
        }
        return count;
    }

    /// The T that a clip asset names in the director's reference table: the value itself, or a T on that object. A
    /// name that the table lacks, or whose value holds no T, gives a warning; an empty name is no reference.
    template <class T>
    static Ref<T> Resolve(Engine::Director& director, const std::string& name, std::string_view field)
    {
        if (name.empty())
            return {};
        const Ref<Object> value = director.GetReferenceValue(name);
        if (const Ref<T> direct = value.As<T>())
            return direct;
        if (const Ref<GameObject> object = value.As<GameObject>())
            if (const Ref<T> onObject = object->GetComponent<T>())
                return onObject;
        Engine::Log::Warning(fmt::format("{}: Director.references: {} names \"{}\", which is no {} here",
                                         director.GetGameObject()->Name(), field, name, Engine::TypeName<T>()),
                             Ref<Object>(&director));
        return {};
    }
};

} // namespace Ovix
