#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// A translatable word put before a hotspot's name in its label, such as "Walk to".
class HotspotPrefix : public ITranslatable
{
public:
    std::string label;
    /// −1 when the prefix was built from a text.
    int lineID = -1;

    HotspotPrefix() = default;
    explicit HotspotPrefix(std::string text) : label(std::move(text)) {}

    /// The label in that language; the label itself for the original language or without a translation.
    std::string GetLabel(int language) const;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<HotspotPrefix>& type);
};

} // namespace Ovix
