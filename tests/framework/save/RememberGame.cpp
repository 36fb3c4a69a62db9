/*
 * Builds the save form through SaveForms, which takes unknown names as Binary.
 */
#include "tests/framework/save/RememberGame.h"

#include "tests/framework/save/SaveFormsSupport.h"

std::shared_ptr<Ovix::iFileFormatHandler> RememberGame::NewForm(std::string_view method)
{
    return Ovix::SaveForms::NewForm(method);
}
