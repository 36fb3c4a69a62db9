#pragma once

#include "porting/core/Vocabulary.h"

namespace Kestrum
{

/// Keeps subtitles on screen for as long as the current text language needs: the framework's speech manager takes
/// the screen-time factor that the settings give that language, from the first frame on and at every change of
/// language, and gets the settings' default back when this component goes.
class OvixSubtitlesSettingsOverrides final : public Component
{
public:
    /// Sets the factor of that language, when it is above 0.
    void OnChangeLanguage(int language);

    void Start() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<OvixSubtitlesSettingsOverrides>& type);

private:
    Subscription languageChanges;
};

} // namespace Kestrum
