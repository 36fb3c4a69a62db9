#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// One dialogue option of a conversation: its label, and whether it shows, may be chosen and has been.
struct ButtonDialog
{
    std::string label;
    /// The label's translation line; -1 for none.
    int lineID = -1;
    bool isOn = true;
    bool isLocked = false;
    int ID = 0;
    bool hasBeenChosen = false;

    static void Describe(TypeBuilder<ButtonDialog>& type)
    {
        type.Field("label", &ButtonDialog::label)
            .Field("lineID", &ButtonDialog::lineID)
            .Field("isOn", &ButtonDialog::isOn)
            .Field("isLocked", &ButtonDialog::isLocked)
            .Field("ID", &ButtonDialog::ID)
            .Field("hasBeenChosen", &ButtonDialog::hasBeenChosen);
    }
};

} // namespace Ovix
