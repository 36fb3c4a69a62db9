#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// A readable item of the inventory manager: a letter, note or book, with its pages.
class Document
{
public:
    int ID = 0;
    std::string title;

    static void Describe(TypeBuilder<Document>& type);
};

} // namespace Ovix
