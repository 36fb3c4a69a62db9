#include "framework/actions/flow/ActionComment.h"

#include "framework/core/AdvGame.h"
#include "framework/save/Options.h"

namespace Ovix
{

ActionComment::ActionComment() : Action(ActionCategory::ActionList, "Comment", "Prints a comment for debug purposes.")
{}

void ActionComment::AssignValues(const ParameterList* parameters)
{
    convertedText = AdvGame::ConvertTokens(commentText, Options::GetLanguage(), {}, parameters);
}

float ActionComment::Run()
{
    if (convertedText.empty())
        return 0;
    switch (ovixLogType)
    {
    case OvixLogType::No: break;
    case OvixLogType::AsInfo: Log(convertedText); break;
    case OvixLogType::AsWarning: LogWarning(convertedText); break;
    case OvixLogType::AsError: LogError(convertedText); break;
    }
    return 0;
}

std::shared_ptr<ActionComment> ActionComment::CreateNew(std::string text, OvixLogType logType)
{
    auto action = std::make_shared<ActionComment>();
    action->commentText = std::move(text);
    action->ovixLogType = logType;
    return action;
}

void ActionComment::Describe(TypeBuilder<ActionComment>& type)
{
    type.Base<Action>()
        .Field("commentText", &ActionComment::commentText)
        .Field("ovixLogType", &ActionComment::ovixLogType)
        .Field("convertedText", &ActionComment::convertedText);
}
ENGINE_REGISTER(ActionComment);

} // namespace Ovix
