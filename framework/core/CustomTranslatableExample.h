#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// A component that offers one text of its own to translation; a model for game code.
class CustomTranslatableExample : public Component, public ITranslatable
{
public:
    std::string myCustomText;
    int myCustomLineID = -1;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<CustomTranslatableExample>& type);
};

} // namespace Ovix
