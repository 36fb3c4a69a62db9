#pragma once

#include "engine/assets/Asset.h"

namespace Engine
{

/// The whole of a text file.
class TextAsset : public Asset
{
public:
    std::string text;

    static void Describe(TypeBuilder<TextAsset>& type);
};

} // namespace Engine
