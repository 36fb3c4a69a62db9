#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// One page of text, of a document or of a journal.
struct JournalPage
{
    /// -1 when the text has no translation line.
    int lineID = -1;
    /// Untranslated.
    std::string text;

    JournalPage() = default;
    JournalPage(int lineID, std::string text) : lineID(lineID), text(std::move(text)) {}

    static void Describe(TypeBuilder<JournalPage>& type)
    {
        type.Field("lineID", &JournalPage::lineID).Field("text", &JournalPage::text);
    }
};

} // namespace Ovix
