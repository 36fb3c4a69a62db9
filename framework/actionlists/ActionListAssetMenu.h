#pragma once

namespace Ovix
{

/// Kept for the designer tools, which name it in their menus; the game itself does nothing with it.
class ActionListAssetMenu
{
};

} // namespace Ovix
