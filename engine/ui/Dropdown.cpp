/*
 * Keeps the index of the chosen option, mirrors it in the caption and opens a list of options
 * copied from a template. Show checks the template, lays a blocker over the root canvas, raises a
 * copy of the template above it, fills in the items and fades the list in. A click on an item goes
 * through Choose, one on the blocker straight to Hide. The `list` reference is the open state:
 * Show does nothing while it is set, and Hide empties it before the fade out begins.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine
{

namespace
{

/// The list shows over every canvas, and the blocker just under it.
constexpr int listSortingOrder = 30000;
constexpr int blockerSortingOrder = listSortingOrder - 1;

/// Sibling indices from `root` down to `descendant`; false when it does not lie under `root`.
bool PathTo(const Transform& root, const Transform& descendant, std::vector<int>& path)
{
    path.clear();
    for (const Transform* at = &descendant; at != &root; at = at->Parent().Get())
    {
        // The top was reached without meeting `root`; returning here keeps `at` from becoming
        // null. When `descendant` is `root` itself the loop does not run, and the empty path
        // counts as found.
        if (!at->Parent())
            return false;
        path.push_back(at->SiblingIndex());
    }
    // Gathered from the bottom up, so the third child of root's first child reads 2, 0 until it is
    // turned to 0, 2.
    std::reverse(path.begin(), path.end());
    return true;
}

/// What lies in `copy` where `original` lies in the tree that `copy` was copied from.
template <class T>
Ref<T> Counterpart(const Transform& originalRoot, Ref<T> original, const Transform& copyRoot)
{
    // Sibling indices lead to the same place in both trees only while the copy keeps the
    // original's order of children.
    std::vector<int> path;
    if (!original || !PathTo(originalRoot, *original->GetTransform(), path))
        return {};
    const Transform* at = &copyRoot;
    for (const int index : path)
    {
        if (index >= static_cast<int>(at->Children().size()))
            return {};
        at = at->Children()[index].Get();
    }
    return at->template GetComponent<T>();
}

/// An overlay of its own on top of the root canvas, which the pointer can hit.
void RaiseAbove(GameObject& object, int sortingOrder)
{
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    object.GetOrAddComponent<GraphicRaycaster>();
}

} // namespace

void Dropdown::SetValue(int index)
{
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    Set(index, false);
}

void Dropdown::Set(int index, bool sendCallback)
{
    // With three options 7 becomes 2 and -1 becomes 0. No options is a case of its own, as
    // std::clamp needs an upper bound not below the lower.
    const int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value)
        return;
    // Value and caption are both current before the listeners run.
    value = clamped;
    RefreshShownValue();
    if (sendCallback)
        onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue()
{
    // The options are a public field and can shrink under the value, in which case the caption is
    // emptied.
    const OptionData* shown = value >= 0 && value < static_cast<int>(options.size()) ? &options[value] : nullptr;
    if (captionText)
        captionText->text = shown ? shown->text : "";
    if (captionImage)
    {
        captionImage->sprite = shown ? shown->image : Ref<Sprite>();
        captionImage->SetEnabled(static_cast<bool>(captionImage->sprite));
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added)
{
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options.clear();
    // Set directly, so onValueChanged is not raised.
    value = 0;
    RefreshShownValue();
}

std::string Dropdown::TemplateFault() const
{
    if (!templateRect)
        return "it has no template";
    const Ref<Toggle> item = templateRect->GetComponentInChildren<Toggle>(true);
    if (!item)
        return "its template has no item with a Toggle";
    // The copies are placed under the item's parent, which for the template's root would lie
    // outside the list.
    if (item->GetTransform() == templateRect->GetTransform())
        return "its template is itself the item";
    // The item is below the template by now, so it has a parent.
    if (!item->GetTransform()->Parent()->GetComponent<RectTransform>())
        return "its template's item lies in no rectangle";
    // Both parts are optional, but one that is set must lie within the item, since Counterpart
    // finds it in each copy by its path from there.
    std::vector<int> path;
    for (const Ref<Component> part : {Ref<Component>(itemText.Get()), Ref<Component>(itemImage.Get())})
        if (part && !PathTo(*item->GetTransform(), *part->GetTransform(), path) &&
            part->GetTransform() != item->GetTransform())
            return "its item text or image lies outside its template's item";
    return {};
}

void Dropdown::Show()
{
    if (!IsActiveAndEnabled() || !IsInteractable() || list)
        return;
    if (const std::string fault = TemplateFault(); !fault.empty())
    {
        Log::Warning(fmt::format("{}: the dropdown cannot show its options: {}", Name(), fault), this);
        return;
    }
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<Canvas> root = canvas ? canvas->RootCanvas() : Ref<Canvas>();
    if (!root)
    {
        Log::Warning(fmt::format("{}: the dropdown lies under no canvas", Name()), this);
        return;
    }

    // Placed under the root canvas rather than the nearest one, so that it covers the whole of it.
    blocker = MakeBlocker(root->GetGameObject());
    const Ref<GameObject> original = templateRect->GetGameObject();
    list = Instantiate(original, {.parent = original->GetTransform()->Parent(), .beforeWake = [](GameObject& copy) {
                                      copy.SetName("Dropdown List");
                                      RaiseAbove(copy, listSortingOrder);
                                  }});
    // Start leaves the template inactive, so its copy has to be switched on.
    list->SetActive(true);
    MakeItems(*list);
    RestartTask(fade, FadeIn(list));
}

Ref<GameObject> Dropdown::MakeBlocker(Ref<GameObject> canvasObject)
{
    const Ref<GameObject> made = GameObject::Create("Blocker", canvasObject->GetTransform());
    const Ref<RectTransform> rect = made->AddComponent<RectTransform>();
    // Anchored to the parent's corners with no size of its own added, the rectangle fills the
    // canvas.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    RaiseAbove(*made, blockerSortingOrder);
    // Invisible, yet it gives the button a graphic for the pointer to hit.
    made->AddComponent<Image>()->color = Color::clear;
    made->AddComponent<Button>()->onClick.AddListener(this, &Dropdown::Hide);
    return made;
}

void Dropdown::MakeItems(GameObject& shown)
{
    const Transform& templateRoot = *templateRect->GetTransform();
    // The item is looked up in the shown copy, so that the template itself stays unchanged for the
    // next time. This comes before any item is added, while the paths in both trees still agree.
    const Ref<Toggle> templateItem =
        Counterpart(templateRoot, templateRect->GetComponentInChildren<Toggle>(true), *shown.GetTransform());
    if (!templateItem)
        return;
    const Ref<RectTransform> itemRect = templateItem->GetComponent<RectTransform>();
    const Ref<RectTransform> content = itemRect ? itemRect->ParentRect() : Ref<RectTransform>();
    const Ref<Toggle> originalItem = templateRect->GetComponentInChildren<Toggle>(true);
    const float itemHeight = itemRect ? itemRect->GetRect().height : 0;

    for (int index = 0; index < static_cast<int>(options.size()); ++index)
    {
        const Ref<Toggle> item = Instantiate(templateItem, {.parent = templateItem->GetTransform()->Parent()});
        item->GetGameObject()->SetName(fmt::format("Item {}: {}", index, options[index].text));
        const Transform& itemTransform = *item->GetTransform();
        // itemText and itemImage point into the template, so the path is measured there and
        // followed in the new item.
        if (const Ref<UiText> text = Counterpart(*originalItem->GetTransform(), itemText, itemTransform))
            text->text = options[index].text;
        if (const Ref<Image> image = Counterpart(*originalItem->GetTransform(), itemImage, itemTransform))
        {
            image->sprite = options[index].image;
            image->SetEnabled(static_cast<bool>(image->sprite));
        }
        if (const Ref<RectTransform> rect = item->GetComponent<RectTransform>())
        {
            // With the first item at -10 and a height of 20, index 2 lies at -50.
            rect->anchoredPosition.y = itemRect->anchoredPosition.y - itemHeight * static_cast<float>(index);
            rect->Refresh();
        }
        // Marked silently and before the listener is added, or opening the list would choose the
        // option and close it again.
        item->SetIsOnWithoutNotify(index == value);
        // A click on the chosen item turns its toggle off: it is chosen all the same.
        item->onValueChanged.AddListener(this, [this, index] { Choose(index); });
        item->GetGameObject()->SetActive(true);
        // Selecting the chosen item lets navigation start from it.
        if (index == value)
            if (const Ref<EventSystem> eventSystem = EventSystem::Current())
                eventSystem->SetSelectedGameObject(item->GetGameObject());
    }
    // It was only the pattern for the copies; with no options the list is left without items.
    templateItem->GetGameObject()->SetActive(false);

    // The content grows to hold every item below the first.
    if (content && itemHeight > 0 && !options.empty())
    {
        // The template's content already has room for one item, so five options of height 20 add
        // 80.
        content->sizeDelta.y += itemHeight * static_cast<float>(options.size() - 1);
        content->Refresh();
    }
}

// Set returns early when the value stays the same, so closing is left to Hide and happens either
// way.
void Dropdown::Choose(int index)
{
    SetValue(index);
    Hide();
}

void Dropdown::Hide()
{
    if (!list)
        return;
    // Emptied first, so that IsExpanded turns false at once and a second Hide during the fade
    // returns early.
    const Ref<GameObject> shown = std::exchange(list, {});
    const Ref<GameObject> covering = std::exchange(blocker, {});
    // A dropdown that is inactive or disabled starts no fade and takes no selection: both objects
    // go at once.
    if (IsActiveAndEnabled())
    {
        RestartTask(fade, FadeOutAndDestroy(shown, covering));
        // Brings the selection back from the item, which is about to go.
        Select();
        return;
    }
    Destroy(shown);
    Destroy(covering);
}

// Unscaled time keeps the fade running while game time stands still. With alphaFadeSpeed at 0.15,
// alpha is 0.4 after 0.06 seconds; at 0 the loop is skipped and the list shows in full. `shown` is
// tested again after each wait, since the list may be destroyed meanwhile.
Task Dropdown::FadeIn(Ref<GameObject> shown)
{
    const Ref<CanvasGroup> group = shown->GetOrAddComponent<CanvasGroup>();
    const float start = Time::UnscaledTime();
    for (float elapsed = 0; shown && elapsed < alphaFadeSpeed; elapsed = Time::UnscaledTime() - start)
    {
        group->alpha = elapsed / alphaFadeSpeed;
        co_await NextFrame();
    }
    if (shown)
        group->alpha = 1;
}

Task Dropdown::FadeOutAndDestroy(Ref<GameObject> shown, Ref<GameObject> covering)
{
    // The blocker goes at once, so that the next tap reaches what lies under it.
    Destroy(covering);
    if (shown)
    {
        const Ref<CanvasGroup> group = shown->GetOrAddComponent<CanvasGroup>();
        // A list on its way out takes no more clicks.
        group->blocksRaycasts = false;
        // Starts from the alpha reached so far, so closing during the fade in does not jump: from
        // 0.5, half the time later it is 0.25.
        const float from = group->alpha;
        const float start = Time::UnscaledTime();
        for (float elapsed = 0; shown && elapsed < alphaFadeSpeed; elapsed = Time::UnscaledTime() - start)
        {
            group->alpha = from * (1 - elapsed / alphaFadeSpeed);
            co_await NextFrame();
        }
    }
    Destroy(shown);
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
        Show();
}

void Dropdown::OnSubmit(BaseEventData&)
{
    Show();
}

void Dropdown::OnCancel(BaseEventData&)
{
    Hide();
}

void Dropdown::Start()
{
    if (templateRect)
        templateRect->GetGameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable()
{
    // The blocker hangs under the root canvas, so disabling the dropdown's own object would not
    // take it away.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OptionData::Describe(TypeBuilder<OptionData>& type)
{
    type.Field("text", &OptionData::text).Field("image", &OptionData::image);
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type)
{
    // `template` is a C++ keyword, so this field's name differs from its member's.
    type.Base<Selectable>()
        .Field("template", &Dropdown::templateRect)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("value", &Dropdown::value)
        .Field("options", &Dropdown::options)
        .Field("alphaFadeSpeed", &Dropdown::alphaFadeSpeed)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}
ENGINE_REGISTER(Dropdown);

} // namespace Engine
