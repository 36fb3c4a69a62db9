/*
 * Carries the settings' screen-time factor for the current language into the framework's speech
 * manager. Start subscribes to language changes and applies the present language, each change
 * applies its own factor, and OnDestroy unsubscribes and restores the default.
 */
#include "porting/core/OvixSubtitlesSettingsOverrides.h"

#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

namespace Kestrum
{

namespace
{

void SetScreenTimeFactor(float factor)
{
    // Without a speech manager the request is dropped; it is not kept for later.
    const Ref<Ovix::SpeechManager> speech = Ovix::VaraZirizev::GetSpeechManager();
    if (speech && speech->screenTimeFactor != factor)
        speech->screenTimeFactor = factor;
}

} // namespace

void OvixSubtitlesSettingsOverrides::Start()
{
    languageChanges =
        Ovix::EventManager::OnChangeLanguage.Subscribe(this, &OvixSubtitlesSettingsOverrides::OnChangeLanguage);
    // The event reports only later changes, so the language already in use is applied by hand.
    OnChangeLanguage(Ovix::Options::GetLanguage());
}

void OvixSubtitlesSettingsOverrides::OnChangeLanguage(int language)
{
    const float factor = KSEngine::SettingsOrDefaults()->Subtitles().GetScreenTimeFactor(language);
    // A factor of 0 or less leaves the previous language's factor in force.
    if (factor > 0)
        SetScreenTimeFactor(factor);
}

void OvixSubtitlesSettingsOverrides::OnDestroy()
{
    languageChanges = {};
    SetScreenTimeFactor(KSEngine::SettingsOrDefaults()->Subtitles().DefaultScreenTimeFactor());
}

void OvixSubtitlesSettingsOverrides::Describe(TypeBuilder<OvixSubtitlesSettingsOverrides>&) {}
ENGINE_REGISTER(OvixSubtitlesSettingsOverrides);

} // namespace Kestrum
