#include "framework/gameplay/Document.h"

namespace Ovix
{

void Document::Describe(TypeBuilder<Document>& type)
{
    type.Field("ID", &Document::ID).Field("title", &Document::title);
}

} // namespace Ovix
