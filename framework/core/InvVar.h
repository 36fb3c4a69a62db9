#pragma once

#include "framework/core/GVar.h"

namespace Ovix
{

/// An inventory item's property: a variable that applies to the items of some categories.
class InvVar : public GVar
{
public:
    bool limitToCategories = false;
    std::vector<int> categoryIDs;

    InvVar() = default;
    InvVar(int id, VariableType type);
    /// A new property with the first ID that `idArray` leaves free, labelled "Property " and that ID plus one.
    explicit InvVar(const std::vector<int>& idArray);
    /// An item's copy of a designer property. canTranslate keeps its default.
    InvVar(const InvVar& assetVar);

    /// Adds (or copies) val and floatVal, and copies the rest of the value; no change is announced.
    void TransferValues(const InvVar& invVar, bool addValues);
    /// The value as shown for a stack of `itemCount` items.
    std::string GetDisplayValue(int languageNumber, int itemCount);
    /// Sets the value from its saved text, leaving it as it is when the text does not parse; no change is announced.
    void LoadData(std::string_view dataValue);

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const override;

    static void Describe(TypeBuilder<InvVar>& type);
};

} // namespace Ovix
