#pragma once

#include "framework/save/remember/Remember.h"

#include <vector>

namespace Engine
{
class Animator;
}

namespace Ovix
{

/// A starting value for one animator parameter, read as its type needs.
struct DefaultAnimParameter
{
    int intValue = 0;
    float floatValue = 0;

    DefaultAnimParameter() = default;
    explicit DefaultAnimParameter(int value) : intValue(value) {}
    explicit DefaultAnimParameter(float value) : floatValue(value) {}

    static void Describe(TypeBuilder<DefaultAnimParameter>& type)
    {
        type.Field("intValue", &DefaultAnimParameter::intValue).Field("floatValue", &DefaultAnimParameter::floatValue);
    }
};

/// Keeps what its object's animator plays: optionally its controller, and its parameters, layer weights and states.
class RememberAnimator final : public Remember
{
public:
    bool saveController = false;
    bool setDefaultParameterValues = false;
    std::vector<DefaultAnimParameter> defaultAnimParameters;
    Ref<Engine::Animator> _animator;
    bool loadedData = false;

    void Awake() override;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    /// Looked up again while none is cached.
    Ref<Engine::Animator> Animator();

    static void Describe(TypeBuilder<RememberAnimator>& type);

private:
    std::string ParameterValues();
    std::string LayerWeights();
    std::string StateValues();
    void LoadParameters(std::string_view text);
    void LoadLayerWeights(std::string_view text);
    void LoadStates(std::string_view text);
};

} // namespace Ovix
