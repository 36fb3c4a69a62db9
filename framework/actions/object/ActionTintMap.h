/*
 * Declares the tint map action: authored settings for two kinds of change, and the two references
 * that are worked out from them before it runs.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class FollowTintMap;
class TintMap;
// The enumerators are not known here, so tintMapMethod starts from {} and code that names a method
// needs the full definition.
enum class TintMapMethod;

/// Changes the tint map that a sprite follows, or how strongly it follows it.
class ActionTintMap : public Action
{
public:
    // Chooses whose component is changed: the player's when true, otherwise followTintMap.
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Ref<FollowTintMap> followTintMap;
    int followTintMapParameterID = -1;
    TintMapMethod tintMapMethod{};
    /// 0 to 1.
    float newIntensity = 1;
    bool isInstant = true;
    /// Seconds.
    float timeToChange = 0;
    // Read only for a change of map, where it outweighs newTintMap.
    bool followDefault = false;
    Ref<TintMap> newTintMap;
    int newTintMapParameterID = -1;

    ActionTintMap();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// A change of intensity is made at once.
    void Skip() override;

    static std::shared_ptr<ActionTintMap> CreateNew_ChangeTintMap(Ref<FollowTintMap> followTintMap,
                                                                  Ref<TintMap> newTintMap);
    static std::shared_ptr<ActionTintMap> CreateNew_ChangeIntensity(Ref<FollowTintMap> followTintMap,
                                                                    float newIntensity, float transitionTime = 0,
                                                                    bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionTintMap>& type);

private:
    // Set afresh by AssignValues, and empty when nothing was found.
    Ref<FollowTintMap> runtimeFollowTintMap;
    Ref<TintMap> runtimeTintMap;
};

} // namespace Ovix
