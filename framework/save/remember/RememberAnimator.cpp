/*
 * Turns an animator's state into text lists and plays them back. Saving writes the parameters, the
 * layer weights and each layer's state as entries ended by "|"; loading splits at the same mark
 * and matches entries to parameters and layers by position. Saving and loading both call
 * Animator() first, because the helpers use the cached reference without checking it. Once a
 * record has been applied, loadedData keeps Awake from putting the starting values over it.
 */
#include "framework/save/remember/RememberAnimator.h"

#include "framework/core/AssetLoader.h"
#include "framework/save/remember/AnimatorData.h"

#include "engine/animation/Animator.h"

#include <cmath>

namespace Ovix
{

using Engine::AnimatorParameterType;

void RememberAnimator::Awake()
{
    const Ref<Engine::Animator> animator = Animator();
    if (loadedData || !setDefaultParameterValues || !animator || !Enabled() || !GetGameObject()->ActiveInHierarchy())
        return;
    const auto& parameters = animator->Parameters();
    // Values pair with parameters by position, and the shorter list ends the loop, so parameters
    // beyond the given values keep what they have.
    for (std::size_t i = 0; i < parameters.size() && i < defaultAnimParameters.size(); ++i)
    {
        const DefaultAnimParameter& value = defaultAnimParameters[i];
        switch (parameters[i].type)
        {
        case AnimatorParameterType::Float: animator->SetFloat(parameters[i].name, value.floatValue); break;
        case AnimatorParameterType::Int: animator->SetInteger(parameters[i].name, value.intValue); break;
        // A bool takes its value from intValue: 1 is true, any other number false.
        case AnimatorParameterType::Bool: animator->SetBool(parameters[i].name, value.intValue == 1); break;
        // A trigger is skipped but still uses up its place in defaultAnimParameters.
        case AnimatorParameterType::Trigger: break;
        }
    }
}

Ref<Engine::Animator> RememberAnimator::Animator()
{
    if (!_animator)
        _animator = GetGameObject()->GetComponent<Engine::Animator>();
    return _animator;
}

std::string RememberAnimator::SaveData()
{
    AnimatorData data;
    const Ref<Engine::Animator> animator = Animator();
    // When the ID stays empty, LoadData leaves the animator's controller alone.
    if (saveController && animator && animator->controller)
        data.controllerID = AssetLoader::GetAssetInstanceID(animator->controller);
    if (animator)
    {
        data.parameterData = ParameterValues();
        data.layerWeightData = LayerWeights();
        data.stateData = StateValues();
    }
    return WriteRecord(data);
}

std::string RememberAnimator::ParameterValues()
{
    std::string text;
    for (const auto& parameter : _animator->Parameters())
    {
        switch (parameter.type)
        {
        case AnimatorParameterType::Bool: text += _animator->GetBool(parameter.name) ? "1" : "0"; break;
        case AnimatorParameterType::Int: text += Text::FromInt(_animator->GetInteger(parameter.name)); break;
        case AnimatorParameterType::Float: text += Text::FromFloat(_animator->GetFloat(parameter.name)); break;
        // A placeholder that keeps later entries in place: a true bool, a trigger and the integer
        // 7 give "1|0|7|".
        case AnimatorParameterType::Trigger: text += "0"; break;
        }
        text += '|';
    }
    return text;
}

// Layer 0 always weighs 1, so only the others are kept.
std::string RememberAnimator::LayerWeights()
{
    std::string text;
    for (int layer = 1; layer < _animator->LayerCount(); ++layer)
        text += Text::FromFloat(_animator->GetLayerWeight(layer)) + "|";
    return text;
}

std::string RememberAnimator::StateValues()
{
    std::string text;
    for (int layer = 0; layer < _animator->LayerCount(); ++layer)
    {
        // During a transition the state being entered is kept, so a load starts straight in it and
        // not in the middle of the blend.
        const Engine::AnimatorStateInfo state = _animator->IsInTransition(layer)
                                                    ? _animator->GetNextAnimatorStateInfo(layer)
                                                    : _animator->GetCurrentAnimatorStateInfo(layer);
        float time = state.normalizedTime;
        // The whole part counts finished runs. A time of 2.25 becomes 0.25 in a looping state, and
        // 1, the end, in one that does not loop. Times up to 1 stay as they are.
        if (time > 1)
            time = state.loop ? time - std::floor(time) : 1;
        text += Text::FromInt(state.shortNameHash) + "," + Text::FromFloat(time) + "|";
    }
    return text;
}

void RememberAnimator::LoadData(const std::string& stringData)
{
    // ReadRecord is not given loadedData here, so a text that is not applied leaves it unchanged
    // and Awake may still set the starting values.
    const std::optional<AnimatorData> data = ReadRecord<AnimatorData>(stringData);
    if (!data)
        return;
    if (const Ref<Engine::Animator> animator = Animator())
    {
        // The controller goes in first, since the parameters and layers restored next are those of
        // the controller in place.
        if (!data->controllerID.empty())
            animator->controller = AssetLoader::RetrieveAsset(animator->controller, data->controllerID);
        LoadParameters(data->parameterData);
        LoadLayerWeights(data->layerWeightData);
        LoadStates(data->stateData);
    }
    // Set even when the object has no animator, as the record was accepted.
    loadedData = true;
}

void RememberAnimator::LoadParameters(std::string_view text)
{
    const std::vector<std::string_view> parts = Text::Split(text, '|');
    const auto& parameters = _animator->Parameters();
    for (std::size_t i = 0; i < parameters.size() && i < parts.size(); ++i)
    {
        const std::string_view part = parts[i];
        // An empty entry leaves its parameter unchanged, as does a number that cannot be parsed.
        if (part.empty())
            continue;
        const std::string& name = parameters[i].name;
        switch (parameters[i].type)
        {
        case AnimatorParameterType::Bool: _animator->SetBool(name, part == "1"); break;
        case AnimatorParameterType::Float:
            if (const std::optional<float> value = Text::ParseFloat(part))
                _animator->SetFloat(name, *value);
            break;
        case AnimatorParameterType::Int:
            if (const std::optional<int> value = Text::ParseInt(part))
                _animator->SetInteger(name, *value);
            break;
        case AnimatorParameterType::Trigger: break;
        }
    }
}

void RememberAnimator::LoadLayerWeights(std::string_view text)
{
    if (_animator->LayerCount() < 2)
        return;
    const std::vector<std::string_view> parts = Text::Split(text, '|');
    // Entry k belongs to layer k + 1, because layer 0 is not written: "0.5|0.25|" gives layer 1
    // the weight 0.5 and layer 2 the weight 0.25.
    for (std::size_t k = 0; k < parts.size() && int(k) + 1 < _animator->LayerCount(); ++k)
        if (const std::optional<float> weight = Text::ParseFloat(parts[k]))
            _animator->SetLayerWeight(int(k) + 1, *weight);
}

void RememberAnimator::LoadStates(std::string_view text)
{
    const std::vector<std::string_view> parts = Text::Split(text, '|');
    // Here the entry's position is the layer itself, as layer 0 is written too.
    for (std::size_t layer = 0; layer < parts.size() && int(layer) < _animator->LayerCount(); ++layer)
    {
        const std::vector<std::string_view> pieces = Text::Split(parts[layer], ',');
        if (parts[layer].empty() || pieces.size() < 2)
            continue;
        const std::optional<int> hash = Text::ParseInt(pieces[0]);
        const std::optional<float> time = Text::ParseFloat(pieces[1]);
        // Both pieces must parse; otherwise the layer goes on with what it was playing.
        if (hash && time)
            _animator->Play(*hash, int(layer), *time);
    }
}

void RememberAnimator::Describe(TypeBuilder<RememberAnimator>& type)
{
    // Only the settings are described; _animator and loadedData are run-time state and stay out.
    type.Base<Remember>()
        .Field("saveController", &RememberAnimator::saveController)
        .Field("setDefaultParameterValues", &RememberAnimator::setDefaultParameterValues)
        .Field("defaultAnimParameters", &RememberAnimator::defaultAnimParameters);
}
ENGINE_REGISTER(RememberAnimator);

} // namespace Ovix
