/*
 * Reads the language tables and fallback indices from the settings and matches them against the
 * languages the framework has. The text and voice-over functions differ only in the table and
 * fallback they pass to one shared chooser. The overloads without a language ask the platform for
 * it first. Settings are fetched anew on each call, so nothing is cached here.
 */
#include "porting/core/utils/Languages.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

namespace Kestrum::Utils::Languages
{

namespace
{

/// The framework's languages; 0 before it is up.
int LanguageCount()
{
    const Ref<Ovix::RuntimeLanguages> languages = Ovix::VaraZirizev::GetRuntimeLanguages();
    return languages ? static_cast<int>(languages->Languages().size()) : 0;
}

std::string SystemLanguage()
{
    return Engine::Application::GetPlatform().SystemLanguage();
}

} // namespace

// No settings and no table both come back as nullopt, which makes the chooser return the caller's
// default.
std::optional<LanguageMap> TextLanguages()
{
    const Ref<KSSettings> settings = KSEngine::Settings();
    return settings ? settings->Languages().TextLanguages() : std::nullopt;
}

std::optional<LanguageMap> VoiceOverLanguages()
{
    const Ref<KSSettings> settings = KSEngine::Settings();
    return settings ? settings->Languages().VoiceOverLanguages() : std::nullopt;
}

int FallbackTextLanguageIndex()
{
    const Ref<KSSettings> settings = KSEngine::Settings();
    // Without a settings asset, a default-constructed section supplies the fallback index.
    return settings ? settings->Languages().FallbackTextLanguageIndex()
                    : SettingsInternals::Languages{}.FallbackTextLanguageIndex();
}

int FallbackVoiceOverLanguageIndex()
{
    const Ref<KSSettings> settings = KSEngine::Settings();
    return settings ? settings->Languages().FallbackVoiceOverLanguageIndex()
                    : SettingsInternals::Languages{}.FallbackVoiceOverLanguageIndex();
}

int GetMostSuitableOvixLanguageIndex(const std::string& systemLang, const std::optional<LanguageMap>& supportedLangs,
                                     int fallbackLangIndex, int defaultIndex)
{
    const int count = LanguageCount();
    // With no languages loaded no index could be valid, so the default is returned before the
    // table is searched.
    if (!supportedLangs || count == 0)
        return defaultIndex;
    // Indices from the settings are checked against the live count, as the table may name a
    // language the framework lacks. With 3 languages, 0 to 2 pass; a table entry of 5 is passed
    // over for a fallback of 1, and a fallback of 7 gives way to the default.
    const auto valid = [count](int index) { return index >= 0 && index < count; };
    if (const auto found = supportedLangs->find(systemLang); found != supportedLangs->end() && valid(found->second))
        return found->second;
    if (valid(fallbackLangIndex))
        return fallbackLangIndex;
    // The default is not range-checked, so a caller may pass a value such as -1 to recognise that
    // nothing matched.
    return defaultIndex;
}

int GetMostSuitableOvixTextLanguageIndex(const std::string& systemLang, int defaultIndex)
{
    return GetMostSuitableOvixLanguageIndex(systemLang, TextLanguages(), FallbackTextLanguageIndex(), defaultIndex);
}

int GetMostSuitableOvixTextLanguageIndex(int defaultIndex)
{
    return GetMostSuitableOvixTextLanguageIndex(SystemLanguage(), defaultIndex);
}

int GetMostSuitableOvixVoiceOverLanguageIndex(const std::string& systemLang, int defaultIndex)
{
    return GetMostSuitableOvixLanguageIndex(systemLang, VoiceOverLanguages(), FallbackVoiceOverLanguageIndex(),
                                            defaultIndex);
}

int GetMostSuitableOvixVoiceOverLanguageIndex(int defaultIndex)
{
    return GetMostSuitableOvixVoiceOverLanguageIndex(SystemLanguage(), defaultIndex);
}

} // namespace Kestrum::Utils::Languages
