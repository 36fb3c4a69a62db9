// Written by TranslatableEnumAggregator.GenerateScript; collect again and generate to change it.
#include "porting/translation/TranslationDBRegistry.h"

namespace Kestrum::Translation::Generated
{

/// The translation lines of the translatable enumerations.
class TranslationDB
{
public:
    static const TranslationTable* GetData()
    {
        static const TranslationTable data{
            {"MessageBox.ButtonId", {{"Ok", 1904}, {"Cancel", 1905}, {"Yes", 1906}, {"No", 1907}}},
            {"WaitBox.ButtonId", {{"Close", 1903}}},
        };
        return &data;
    }
};

[[maybe_unused]] const bool registered =
    TranslationDBRegistry::Register("Kestrum.Translation.Generated.TranslationDB", "GetData", &TranslationDB::GetData);

} // namespace Kestrum::Translation::Generated
