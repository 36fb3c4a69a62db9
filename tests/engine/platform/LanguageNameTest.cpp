/*
 * Checks that a code's language part alone picks the English name, ignoring case and any region,
 * script or encoding suffix, with "English" for unknown or empty codes.
 */
#include "engine/platform/LanguageName.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(LanguageName, NamesALanguageInEnglishFromItsCode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"de", "German"},       {"fr_CA", "French"},      {"PT-br", "Portuguese"}, {"nb", "Norwegian"},
        {"zh-Hant", "Chinese"}, {"ja.UTF-8", "Japanese"}, {"xx", "English"},       {"", "English"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(LanguageName(code), name) << code;
}
