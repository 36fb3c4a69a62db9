/*
 * Holds the two shared events that announce expressions, describes the fields of the expression
 * types, and finds the name an expression's events carry.
 */
#include "engine/lipsync/Expression.h"

#include "engine/lipsync/ExpressionEvents.h"

namespace Engine
{

// There is one pair for the whole program, so a listener hears every component that raises them.
Event<Ref<Object>, const std::string&> ExpressionEvents::OnAnimationStarting;
Event<Ref<Object>, const std::string&> ExpressionEvents::OnAnimationEnding;

void ExpressionComponent::Describe(TypeBuilder<ExpressionComponent>& type)
{
    type.Field("name", &ExpressionComponent::name)
        .Field("controlKind", &ExpressionComponent::controlKind)
        .Field("durationOn", &ExpressionComponent::durationOn)
        .Field("durationHold", &ExpressionComponent::durationHold)
        .Field("durationOff", &ExpressionComponent::durationOff);
}

void ExpressionController::Describe(TypeBuilder<ExpressionController>& type)
{
    type.Field("eventIdentityName", &ExpressionController::eventIdentityName);
}

void Expression::Describe(TypeBuilder<Expression>& type)
{
    type.Field("name", &Expression::name)
        .Field("components", &Expression::components)
        .Field("controllers", &Expression::controllers);
}

const std::string& Expression::EventName() const
{
    // The result is a reference, so the empty name has to outlive the call.
    static const std::string none;
    return controllers.empty() ? none : controllers.front().eventIdentityName;
}

} // namespace Engine
