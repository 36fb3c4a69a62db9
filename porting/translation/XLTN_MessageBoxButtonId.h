#pragma once

#include "porting/translation/TranslatableEnum.h"
#include "porting/ui/MessageBox.h"

namespace Kestrum
{

/// The translation lines of the message box's button captions.
class XLTN_MessageBoxButtonId final : public TranslatableEnum<MessageBox::ButtonId>
{
public:
    static void Describe(TypeBuilder<XLTN_MessageBoxButtonId>& type);
};

} // namespace Kestrum
