#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"
#include "framework/gameplay/JournalPage.h"

#include <string>
#include <vector>

namespace Engine
{
class Texture;
}

namespace Ovix
{

enum class Ovix_TextType;

/// A readable item that the inventory manager defines, such as a letter, a note or a book: its title, picture and
/// pages.
class Document : public ITranslatable
{
public:
    int ID = 0;
    std::string title;
    int titleLineID = -1;
    /// Reopens at the page last shown.
    bool rememberLastOpenPage = false;
    /// Collected when the game starts.
    bool carryOnStart = false;
    Ref<Engine::Texture> texture;
    std::vector<JournalPage> pages;
    /// The item category it belongs to.
    int binID = 0;

    Document() = default;
    explicit Document(int id) : ID(id) {}
    /// The lowest ID that `idArray` leaves free.
    explicit Document(const std::vector<int>& idArray);

    /// "(Untitled)" for an empty title, which is then stored.
    const std::string& Title();
    std::string GetTitleText(int languageNumber) const;
    /// The text of page `pageIndex`, counted from 0; "" outside the pages.
    std::string GetPageText(int pageIndex, int languageNumber) const;

    /// 0 is the title; i from 1 on the text of page i − 1.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const;

    static void Describe(TypeBuilder<Document>& type);
};

} // namespace Ovix
