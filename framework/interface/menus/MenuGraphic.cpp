#include "framework/interface/menus/MenuGraphic.h"

#include "engine/gui/Gui.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/characters/Char.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Speech.h"

namespace Ovix
{

void MenuGraphic::Declare()
{
    MenuElement::Declare();
    isClickable = false;
    numSlots = 1;
    SetSize({10, 10});
    graphicType = Ovix_GraphicType::Normal;
    uiImageType = UIImageType::Image;
}

std::shared_ptr<MenuElement> MenuGraphic::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuGraphic>();
}

void MenuGraphic::LoadEngineUI(std::shared_ptr<Menu> /*menu*/, Ref<Engine::Canvas> canvas)
{
    if (uiImageType == UIImageType::RawImage)
        uiRawImage = LinkUIElement<Engine::RawImage>(canvas);
    else
        uiImage = LinkUIElement<Engine::Image>(canvas);
}

Ref<Engine::RectTransform> MenuGraphic::GetRectTransform(int /*slot*/)
{
    if (uiRawImage)
        return RectTransformOf(uiRawImage.Get());
    return RectTransformOf(uiImage.Get());
}

void MenuGraphic::SetSpeech(std::shared_ptr<Speech> value)
{
    speech = std::move(value);
}

void MenuGraphic::ClearSpeech()
{
    speechIsAnimating = false;
    if (graphicType == Ovix_GraphicType::DialoguePortrait)
        ShowTexture({});
}

void MenuGraphic::ClearCache()
{
    sprite = {};
    localTexture = {};
    shownTexture = {};
    SetUIGraphic();
}

void MenuGraphic::SetNormalGraphicTexture(Ref<Engine::Texture> texture)
{
    graphic.texture = texture;
}

void MenuGraphic::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    MenuElement::OnMenuTurnOn(std::move(menu));
    UpdateGraphic();
}

void MenuGraphic::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/)
{
    UpdateGraphic();
}

void MenuGraphic::UpdateGraphic()
{
    switch (graphicType)
    {
    case Ovix_GraphicType::Normal: ShowTexture(graphic.texture); break;
    case Ovix_GraphicType::DialoguePortrait:
    {
        const std::shared_ptr<Speech> line = LinkedSpeech(speech);
        speechIsAnimating = line && line->isAlive && line->IsScrolling();
        // TODO(Char): ShowTexture of the portrait icon of portraitCharacterOverride, else of the line's speaker,
        // animated while speechIsAnimating.
        break;
    }
    case Ovix_GraphicType::DocumentTexture:
    {
        const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
        const std::shared_ptr<Document> document = documents ? documents->ActiveDocument() : nullptr;
        ShowTexture(document ? document->texture : Ref<Engine::Texture>());
        break;
    }
    case Ovix_GraphicType::ObjectiveTexture:
    {
        const Ref<RuntimeObjectives> objectives = VaraZirizev::GetRuntimeObjectives();
        const std::shared_ptr<ObjectiveInstance> selected = objectives ? objectives->SelectedObjective() : nullptr;
        const std::shared_ptr<Objective> objective = selected ? selected->GetObjective() : nullptr;
        ShowTexture(objective ? objective->texture : Ref<Engine::Texture>());
        break;
    }
    }
}

void MenuGraphic::ShowTexture(Ref<Engine::Texture> texture)
{
    if (texture == shownTexture && (sprite || !texture))
    {
        SetUIGraphic();
        return;
    }
    shownTexture = texture;
    localTexture = texture;
    sprite = texture
                 ? Engine::Sprite::Create(
                       texture, Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
                       {0.5f, 0.5f})
                 : Ref<Engine::Sprite>();
    SetUIGraphic();
}

void MenuGraphic::SetUIGraphic()
{
    if (uiRawImage && uiRawImage->texture != localTexture)
        uiRawImage->texture = localTexture;
    if (uiImage && uiImage->sprite != sprite)
        uiImage->sprite = sprite;
}

void MenuGraphic::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    if (localTexture)
        Engine::Gui::DrawTexture(SlotScreenRect(slot, zoom), localTexture, Engine::ScaleMode::ScaleToFit);
}

void MenuGraphic::Describe(TypeBuilder<MenuGraphic>& type)
{
    type.Base<MenuElement>()
        .Field("graphicType", &MenuGraphic::graphicType)
        .Field("graphic", &MenuGraphic::graphic)
        .Field("uiImageType", &MenuGraphic::uiImageType)
        .Field("portraitCharacterOverride", &MenuGraphic::portraitCharacterOverride);
}
ENGINE_REGISTER(MenuGraphic);

} // namespace Ovix
