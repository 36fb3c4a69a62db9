#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Engine
{

class Image;
class RectTransform;
class Toggle;
class UiText;

/// A selectable that shows the chosen one of its options and, when clicked, a list of them all made from its
/// template, over everything else; a click on an option chooses it, a click beside the list closes it.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler
{
public:
    struct OptionData
    {
        std::string text;
        Ref<Sprite> image;

        static void Describe(TypeBuilder<OptionData>& type);
    };

    /// The list, inactive: a copy of it is shown. It holds one item with a Toggle, which is copied for each option.
    Ref<RectTransform> templateRect;
    /// Show the chosen option's text and image.
    Ref<UiText> captionText;
    Ref<Image> captionImage;
    /// Within the template's item: show each option's text and image.
    Ref<UiText> itemText;
    Ref<Image> itemImage;
    std::vector<OptionData> options;
    /// Seconds of real time that the list takes to fade in and out.
    float alphaFadeSpeed = 0.15f;
    UiEvent<int> onValueChanged;

    int Value() const { return value; }
    /// Within the options; raises onValueChanged when it changes.
    void SetValue(int index);
    /// Changes the value and the caption, and raises nothing.
    void SetValueWithoutNotify(int index);
    /// Shows the chosen option in the caption again, after the options changed.
    void RefreshShownValue();

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& added);
    void ClearOptions();

    bool IsExpanded() const { return static_cast<bool>(list); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Dropdown>& type);

private:
    /// Why the template cannot make a list; empty when it can.
    std::string TemplateFault() const;
    Ref<GameObject> MakeBlocker(Ref<GameObject> canvasObject);
    void MakeItems(GameObject& shown);
    void Choose(int index);
    void Set(int index, bool sendCallback);
    Task FadeIn(Ref<GameObject> shown);
    Task FadeOutAndDestroy(Ref<GameObject> shown, Ref<GameObject> covering);

    int value = 0;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
    TaskHandle fade;
};

} // namespace Engine
