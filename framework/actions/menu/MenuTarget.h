#pragma once

#include "framework/actionlists/Action.h"

#include <string_view>

namespace Ovix
{

class LocalVariables;
class Menu;
class MenuElement;
class MenuJournal;

/// The menus and elements that menu actions name: a name that a parameter may override, its tokens replaced in the
/// current language before it is looked up.
class MenuTarget
{
public:
    static std::string Name(const ParameterList* parameters, int parameterID, const std::string& field,
                            Ref<LocalVariables> localVariables = {});
    /// The element of a menu found by its name; a warning only when the menu is missing.
    static std::shared_ptr<MenuElement> FindElement(std::string_view menuName, std::string_view elementName);
    /// The journal element, else a warning naming what is missing or what the element is instead.
    static std::shared_ptr<MenuJournal> FindJournal(const Action& action, std::string_view menuName,
                                                    std::string_view elementName);
};

} // namespace Ovix
