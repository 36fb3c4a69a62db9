#pragma once

#include "porting/ui/CycleButton.h"

namespace Kestrum
{

/// The text language, stepping over the runtime languages 1 to n - 1; language 0 is never chosen.
class TextLanguageCycle final : public CycleButton
{
public:
    void OnNextValue() override;
    void OnPreviousValue() override;

    void OnEnable() override;

    /// The language a step of +1 or -1 leads to from `current` among `count` languages.
    static int NextLanguage(int current, int step, int count);

    static void Describe(TypeBuilder<TextLanguageCycle>& type);

private:
    void Step(int step);
    void Show(int language);
};

} // namespace Kestrum
