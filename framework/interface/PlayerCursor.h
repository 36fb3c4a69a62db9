#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Ovix
{

class Menu;

/// The cursor and the icons that it shows.
class PlayerCursor final : public Component
{
public:
    /// The menu that the cursor is kept inside, or none.
    std::shared_ptr<Menu> LimitCursorToMenu() const { return limitCursorToMenu; }
    void SetLimitCursorToMenu(std::shared_ptr<Menu> menu) { limitCursorToMenu = std::move(menu); }
    /// Whether a context-sensitive cursor that cycles its modes is examining.
    bool ContextCycleExamine() const { return contextCycleExamine; }

    static void Describe(TypeBuilder<PlayerCursor>& type);

private:
    std::shared_ptr<Menu> limitCursorToMenu;
    bool contextCycleExamine = false;
};

} // namespace Ovix
