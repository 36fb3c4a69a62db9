/*
 * Holds a reusable set of pop-up labels and offers it for translation as one text. The labels are
 * joined with GVar's separator under a single line ID, so the translation methods ignore their
 * index, and the text counts as a variable's.
 */
#include "framework/core/PopUpLabelData.h"

#include "framework/core/GVar.h"
#include "framework/core/Ovix_TextType.h"

namespace Ovix
{

PopUpLabelData::PopUpLabelData(const std::vector<int>& idArray, std::vector<std::string> existingLabels, int lineID)
    : labels(std::move(existingLabels)), lineID(lineID)
{
    for (const int taken : idArray)
        if (taken == id)
            ++id;
}

std::string PopUpLabelData::GetValue(int index) const
{
    return index >= 0 && index < Length() ? labels[index] : std::string();
}

bool PopUpLabelData::CanTranslate() const
{
    // A set without labels joins to an empty string and has nothing to translate, whatever the
    // flag says.
    return canTranslate && !GetPopUpsString().empty();
}

std::string PopUpLabelData::GetPopUpsString() const
{
    return Text::Join(labels, GVar::popUpSeparator);
}

std::string PopUpLabelData::GetTranslatableString(int) const
{
    return GetPopUpsString();
}

int PopUpLabelData::GetTranslationID(int) const
{
    return lineID;
}

Ovix_TextType PopUpLabelData::GetTranslationType(int) const
{
    return Ovix_TextType::Variable;
}

void PopUpLabelData::Describe(TypeBuilder<PopUpLabelData>& type)
{
    type.Field("id", &PopUpLabelData::id)
        .Field("labels", &PopUpLabelData::labels)
        .Field("lineID", &PopUpLabelData::lineID)
        .Field("canTranslate", &PopUpLabelData::canTranslate);
}

} // namespace Ovix
