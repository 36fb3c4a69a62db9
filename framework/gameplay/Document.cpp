/*
 * Supplies a document's texts, translated for display and raw for translation. GetTitleText and
 * GetPageText pass a stored string with its line ID to TranslatedText, while the index-based
 * methods present the same strings as one sequence that starts with the title.
 */
#include "framework/gameplay/Document.h"

#include "engine/render/Texture.h"
#include "framework/core/FreeID.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/TranslatedText.h"

namespace Ovix
{

Document::Document(const std::vector<int>& idArray) : ID(LowestFreeID(idArray, 0)) {}

const std::string& Document::Title()
{
    if (title.empty())
        title = "(Untitled)";
    return title;
}

std::string Document::GetTitleText(int languageNumber) const
{
    return TranslatedText(title, titleLineID, languageNumber, Ovix_TextType::Document);
}

std::string Document::GetPageText(int pageIndex, int languageNumber) const
{
    if (!Engine::HasIndex(pages, pageIndex))
        return {};
    const JournalPage& page = pages[static_cast<std::size_t>(pageIndex)];
    return TranslatedText(page.text, page.lineID, languageNumber, Ovix_TextType::Document);
}

// The title takes index 0, so a page's index is one higher than its position: with 3 pages, index
// 3 reads pages[2] and index 4 gives an empty string.
std::string Document::GetTranslatableString(int index) const
{
    if (index == 0)
        return title;
    return Engine::HasIndex(pages, index - 1) ? pages[static_cast<std::size_t>(index - 1)].text : std::string();
}

// Uses the numbering of GetTranslatableString, so that text and line ID stay paired; past the last
// page the ID is -1.
int Document::GetTranslationID(int index) const
{
    if (index == 0)
        return titleLineID;
    return Engine::HasIndex(pages, index - 1) ? pages[static_cast<std::size_t>(index - 1)].lineID : -1;
}

Ovix_TextType Document::GetTranslationType(int) const
{
    return Ovix_TextType::Document;
}

void Document::Describe(TypeBuilder<Document>& type)
{
    type.Field("ID", &Document::ID)
        .Field("title", &Document::title)
        .Field("titleLineID", &Document::titleLineID)
        .Field("rememberLastOpenPage", &Document::rememberLastOpenPage)
        .Field("carryOnStart", &Document::carryOnStart)
        .Field("texture", &Document::texture)
        .Field("pages", &Document::pages)
        .Field("binID", &Document::binID);
}

} // namespace Ovix
