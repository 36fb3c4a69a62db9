/*
 * Steps the text language option and shows the chosen language's name. The current language is
 * read from the options at each step, not kept here, and the label is refreshed on enabling.
 */
#include "porting/ui/TextLanguageCycle.h"

#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"

namespace Kestrum
{

namespace
{

int LanguageCount()
{
    const Ref<Ovix::RuntimeLanguages> languages = Ovix::VaraZirizev::GetRuntimeLanguages();
    return languages ? static_cast<int>(languages->Languages().size()) : 0;
}

} // namespace

// Needs a count of at least 2, which Step ensures. With 4 languages, a step of +1 from 3 gives 4,
// wraps to 0 and becomes 1; a step of -1 from 1 gives 0 and becomes 3.
int TextLanguageCycle::NextLanguage(int current, int step, int count)
{
    int next = current + step;
    if (next <= 0)
        next = count - 1;
    next %= count;
    return next == 0 ? 1 : next;
}

void TextLanguageCycle::OnNextValue()
{
    Step(1);
}

void TextLanguageCycle::OnPreviousValue()
{
    Step(-1);
}

void TextLanguageCycle::OnEnable()
{
    Show(Ovix::Options::GetLanguage());
}

void TextLanguageCycle::Step(int step)
{
    const int count = LanguageCount();
    // The cycle runs over languages 1 to n - 1, so it needs two of them to choose between.
    if (count < 2)
        return;
    const int language = NextLanguage(Ovix::Options::GetLanguage(), step, count);
    Ovix::Options::SetLanguage(language);
    Show(language);
}

void TextLanguageCycle::Show(int language)
{
    const Ref<Ovix::RuntimeLanguages> languages = Ovix::VaraZirizev::GetRuntimeLanguages();
    // An index out of range keeps the old label. Language 0 passes, so it is shown if the options
    // hold it.
    if (!languages || language < 0 || language >= static_cast<int>(languages->Languages().size()))
        return;
    SetLabel(languages->Languages()[language]);
}

void TextLanguageCycle::Describe(TypeBuilder<TextLanguageCycle>& type)
{
    type.Base<CycleButton>();
}
ENGINE_REGISTER(TextLanguageCycle);

} // namespace Kestrum
