#pragma once

#include "porting/translation/TranslatableEnum.h"
#include "porting/ui/WaitBox.h"

namespace Kestrum
{

/// The translation lines of the wait box's button captions.
class XLTN_WaitBoxButtonId final : public TranslatableEnum<WaitBox::ButtonId>
{
public:
    static void Describe(TypeBuilder<XLTN_WaitBoxButtonId>& type);
};

} // namespace Kestrum
