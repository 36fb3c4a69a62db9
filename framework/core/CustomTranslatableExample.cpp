/*
 * Offers one text and its line ID for translation; both getters ignore the index, so it makes no
 * difference, and Describe lists the two fields by name.
 */
#include "framework/core/CustomTranslatableExample.h"

namespace Ovix
{

std::string CustomTranslatableExample::GetTranslatableString(int) const
{
    return myCustomText;
}

int CustomTranslatableExample::GetTranslationID(int) const
{
    return myCustomLineID;
}

void CustomTranslatableExample::Describe(TypeBuilder<CustomTranslatableExample>& type)
{
    type.Field("myCustomText", &CustomTranslatableExample::myCustomText)
        .Field("myCustomLineID", &CustomTranslatableExample::myCustomLineID);
}
ENGINE_REGISTER(CustomTranslatableExample);

} // namespace Ovix
