#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/interface/CursorIconBase.h"

#include <string>

namespace Ovix
{

/// A facial expression that a character can wear, with a portrait of its own.
struct Expression
{
    int ID = 0;
    std::string label = "New expression";
    CursorIconBase portraitIcon;

    static void Describe(TypeBuilder<Expression>& type)
    {
        type.Field("ID", &Expression::ID)
            .Field("label", &Expression::label)
            .Field("portraitIcon", &Expression::portraitIcon);
    }
};

} // namespace Ovix
