#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Logs a text, its tokens expanded against the list's parameters, at a chosen level.
class ActionComment : public Action
{
public:
    enum class OvixLogType
    {
        No = 0,
        AsInfo = 1,
        AsWarning = 2,
        AsError = 3,
    };

    std::string commentText;
    OvixLogType ovixLogType = OvixLogType::AsInfo;
    std::string convertedText;

    ActionComment();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionComment> CreateNew(std::string text, OvixLogType logType = OvixLogType::AsInfo);

    static void Describe(TypeBuilder<ActionComment>& type);
};

} // namespace Ovix
