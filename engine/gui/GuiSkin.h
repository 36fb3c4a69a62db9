#pragma once

#include "engine/assets/Asset.h"
#include "engine/gui/GuiStyle.h"

namespace Engine
{

/// The looks of a GUI window, kept as a designer asset: its frame, its title bar and its text.
class GuiSkin : public Asset
{
public:
    GuiStyle window{.backgroundColor = {0.1f, 0.1f, 0.12f, 0.85f}};
    GuiStyle title{
        .fontSize = 13, .alignment = TextAnchor::MiddleCenter, .backgroundColor = {0.2f, 0.2f, 0.25f, 0.95f}};
    GuiStyle label{.fontSize = 13};

    static void Describe(TypeBuilder<GuiSkin>& type);
};

} // namespace Engine
