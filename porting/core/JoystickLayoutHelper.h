#pragma once

#include "engine/input/ControllerType.h"
#include "porting/core/Vocabulary.h"
#include "porting/core/utils/PlatformInfo.h"

#include <vector>

namespace Kestrum
{

/// The layouts that the platforms listed allow.
struct RestrictionRule
{
    std::vector<Utils::PlatformInfo::Platform> platforms;
    /// The input mapping's layout ids.
    std::vector<int> allowedLayouts;

    static void Describe(TypeBuilder<RestrictionRule>& type);
};

struct CategoryLayoutPair
{
    int categoryId = 0;
    int layoutId = 0;
};

/// Keeps on every joystick, for the managed map categories, exactly the layouts that the running platform allows: maps
/// of other layouts are removed and the allowed ones loaded, for the joysticks there as it wakes and for each that
/// connects later.
class JoystickLayoutHelper final : public Component
{
public:
    /// The input mapping's category ids.
    std::vector<int> mapCategories;
    std::vector<RestrictionRule> rules;

    void Awake() override;
    void OnDestroy() override;

    void OnControllerConnected(const Engine::Controller& controller);
    /// The first rule for a running platform with layouts, or nothing.
    const RestrictionRule* SelectRule() const;
    void ChangeLayout(const Engine::Controller& controller);

    static void Describe(TypeBuilder<JoystickLayoutHelper>& type);

private:
    Subscription connected;
};

} // namespace Kestrum
