#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/interface/Menu.h"

#include <memory>
#include <string_view>

namespace Kestrum
{

/// The first object of that name under the menu's run-time canvas, inactive ones too; absent when there is none.
inline Engine::Ref<Engine::GameObject> InMenuCanvas(const std::shared_ptr<Ovix::Menu>& menu, std::string_view name)
{
    if (!menu || !menu->RuntimeCanvas())
        return {};
    for (const Engine::Ref<Engine::RectTransform>& rect :
         menu->RuntimeCanvas()->GetComponentsInChildren<Engine::RectTransform>(true))
        if (rect->GetGameObject()->Name() == name)
            return rect->GetGameObject();
    return {};
}

} // namespace Kestrum
