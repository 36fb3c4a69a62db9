#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

class RuntimeActionList;
enum class ActionListSource;

/// Branches on whether a scene list or an asset is running, or, in self mode, on whether its own list is being
/// skipped. With its false output looped back to itself, it waits until the other list ends.
class ActionCheckActionList : public ActionCheck
{
public:
    ActionListSource listSource{};
    bool checkSelfSkipping = false;
    Ref<ActionList> actionList;
    Ref<ActionList> runtimeActionList;
    Ref<ActionListAsset> actionListAsset;
    int constantID = 0;
    int parameterID = -1;
    Ref<ActionListAsset> runtimeActionListAsset;
    bool isSkipping = false;

    ActionCheckActionList();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    bool CheckCondition() override;
    void SetLastResult(const ActionEnd& actionEnd) override;

    static std::shared_ptr<ActionCheckActionList> CreateNew_CheckSelfIsSkipping();
    static std::shared_ptr<ActionCheckActionList> CreateNew_CheckOther(Ref<ActionList> actionList);
    static std::shared_ptr<ActionCheckActionList> CreateNew_CheckOther(Ref<ActionListAsset> actionListAsset);

    static void Describe(TypeBuilder<ActionCheckActionList>& type);

private:
    bool TargetIsSkippable() const;
};

} // namespace Ovix
