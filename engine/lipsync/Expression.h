#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine
{

/// How a part of an expression shows itself.
enum class ExpressionControlKind
{
    /// It is not shown.
    None = 0,
    /// It raises the named events of ExpressionEvents, which game code turns into pictures.
    Event = 1,
};

/// A part of an expression, with the seconds it takes to come on, to hold and to go off.
struct ExpressionComponent
{
    std::string name;
    ExpressionControlKind controlKind = ExpressionControlKind::Event;
    float durationOn = 0.1f;
    float durationHold = 0;
    float durationOff = 0.1f;

    static void Describe(TypeBuilder<ExpressionComponent>& type);
};

/// What an expression drives: its events carry this name.
struct ExpressionController
{
    std::string eventIdentityName;

    static void Describe(TypeBuilder<ExpressionController>& type);
};

/// A mouth shape, an emote or a blink: named, made of components, shown through its controllers.
struct Expression
{
    std::string name;
    std::vector<ExpressionComponent> components;
    std::vector<ExpressionController> controllers;

    /// The first controller's event name; empty without one.
    const std::string& EventName() const;

    static void Describe(TypeBuilder<Expression>& type);
};

} // namespace Engine
