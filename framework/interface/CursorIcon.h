#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/interface/CursorIconBase.h"

#include <string>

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

    /// The label in that language; as written for the original language or without a translation.
    std::string GetLabel(int language) const;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<CursorIcon>& type);
};

} // namespace Ovix
