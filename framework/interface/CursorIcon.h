#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/interface/CursorIconBase.h"

#include <string>
#include <vector>

namespace Ovix
{

/// An interaction icon of the cursor manager: a picture with a label and the ID that buttons name it by.
class CursorIcon : public CursorIconBase, public ITranslatable
{
public:
    /// Skipped by cycling.
    bool dontCycle = false;
    std::string label;
    int lineID = -1;
    int id = 0;

    CursorIcon() = default;
    /// The first ID from 0 up that the given IDs, read once in order, leave free, labelled "Icon" and its number.
    explicit CursorIcon(const std::vector<int>& idArray);

    /// The label in that language; as written for the original language or without a translation.
    std::string GetLabel(int language) const;
    /// The named button that selects it: "Icon_" and the label without spaces, or the ID when there is no label.
    std::string GetButtonName() const;
    void Copy(const CursorIcon& _cursorIcon, bool includeTranslation);

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<CursorIcon>& type);
};

} // namespace Ovix
