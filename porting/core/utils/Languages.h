#pragma once

#include <map>
#include <optional>
#include <string>

/// Picks the framework's text and voice languages that best suit the device's language, from the settings' tables.
namespace Kestrum::Utils::Languages
{

using LanguageMap = std::map<std::string, int>;

std::optional<LanguageMap> TextLanguages();
std::optional<LanguageMap> VoiceOverLanguages();
int FallbackTextLanguageIndex();
int FallbackVoiceOverLanguageIndex();

/// The index that the table gives the system language when it is one of the framework's languages; else the fallback
/// when that is one; else `defaultIndex`, as it is. Without a table or languages, `defaultIndex`.
int GetMostSuitableOvixLanguageIndex(const std::string& systemLang, const std::optional<LanguageMap>& supportedLangs,
                                     int fallbackLangIndex, int defaultIndex);
int GetMostSuitableOvixTextLanguageIndex(const std::string& systemLang, int defaultIndex);
/// For the device's language.
int GetMostSuitableOvixTextLanguageIndex(int defaultIndex);
int GetMostSuitableOvixVoiceOverLanguageIndex(const std::string& systemLang, int defaultIndex);
int GetMostSuitableOvixVoiceOverLanguageIndex(int defaultIndex);

} // namespace Kestrum::Utils::Languages
