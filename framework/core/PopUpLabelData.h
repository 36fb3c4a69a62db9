#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Ovix
{

enum class Ovix_TextType;

/// A designer-made set of pop-up labels that several PopUp variables share, kept by the variables manager.
class PopUpLabelData : public ITranslatable
{
public:
    /// 1 and above.
    int id = 1;
    std::vector<std::string> labels;
    /// The translation line of the whole set.
    int lineID = -1;
    bool canTranslate = true;

    PopUpLabelData() = default;
    /// A new set with the first ID from 1 that `idArray` leaves free.
    PopUpLabelData(const std::vector<int>& idArray, std::vector<std::string> existingLabels, int lineID);

    int ID() const { return id; }
    int LineID() const { return lineID; }
    const std::vector<std::string>& Labels() const { return labels; }
    int Length() const { return static_cast<int>(labels.size()); }

    /// "" for an index out of range.
    std::string GetValue(int index) const;
    bool CanTranslate() const;
    std::string GetPopUpsString() const;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const;

    static void Describe(TypeBuilder<PopUpLabelData>& type);
};

} // namespace Ovix
